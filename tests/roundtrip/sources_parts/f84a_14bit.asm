; part 16f84a /8
; A 14-bit part keeps its own name through /8.
	LIST	P=16F84A
	#include <p16f84a.inc>
	__CONFIG _CP_OFF & _WDT_OFF & _XT_OSC
	org	0
	goto	main
	org	4
	retfie
main	movlw	0x55
	movwf	EEDATA
	movwf	9
	bsf	STATUS,RP0
	bsf	EECON1,WR
	addlw	1
	end
