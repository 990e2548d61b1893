; part 16f526
; The registers of the PIC16F526 by their names and by their numbers: ADCON0
; is at 9 there, ADRES at 16'A, EEDATA and EEADR in bank 1, no INTCON.
	list	p=16f526
	#include <p16f526.inc>
	__CONFIG _IntRC_OSC_RB4 & _WDTE_OFF & _CP_OFF & _MCLRE_OFF
	__IDLOCS 0x1234
	org	0
	movwf	OSCCAL
	movlw	b'10110001'
	movwf	ADCON0
	bsf	ADCON0,GO
wait	btfsc	ADCON0,NOT_DONE
	goto	wait
	movf	ADRES,w
	movwf	9		; ADCON0 by its number
	movwf	8		; CM1CON0
	movwf	CM2CON0
	movwf	VRCON
	bsf	FSR,5		; bank 1
	movwf	EEDATA
	movf	EEADR,w
	bsf	EECON,RD
	movwf	PORTB
	movwf	PORTC
	movwf	7
	movwf	6
	movwf	5
	end
