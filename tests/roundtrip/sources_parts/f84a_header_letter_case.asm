; part 16f84a /8
; Names of the source that differ from the header's only in letter case are
; other symbols for gpasm: trisa is not the TRISA of p16f84a.inc.
	LIST	P=16F84A
	#include <p16f84a.inc>
	__CONFIG _CP_OFF & _WDT_OFF & _XT_OSC
trisa	equ	0x0D
status	equ	0x0C
z	equ	1
	org	0
	movlw	0xFF
	movwf	trisa
	bsf	STATUS,RP0
	movwf	TRISA
	bcf	STATUS,RP0
	movwf	status
	bsf	status,z
	btfsc	STATUS,Z
	incf	status,f
	movlw	trisa+TRISA
	end
