; part 12f508
; The header alone names the part, as MPLAB projects do.
	#include <p12f508.inc>
	__CONFIG _MCLRE_OFF & _CP_OFF & _WDT_OFF & _IntRC_OSC
	org	0
	movwf	OSCCAL
	movlw	~(1<<GP2)
	tris	GPIO
	bsf	GPIO,GP2
	bcf	STATUS,GPWUF
	movwf	6
	sleep
	end
