; MPLAB writes no LIST P=: the header names the part
	#include <p12f508.inc>
	__CONFIG _MCLRE_OFF & _CP_OFF & _WDT_OFF & _IntRC_OSC
	CONFIG	WDT = OFF
	#include "p12f508.inc"	; once more: no second .PROCSET
	movwf	GPIO
	movwf	6
	movwf	PORTB		; no register of the 12F508
	end
