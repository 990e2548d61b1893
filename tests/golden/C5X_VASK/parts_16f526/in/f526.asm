; ADCON0 is at 9 on the PIC16F526, ADRES at 16'A, EEDATA and EEADR in bank 1
	list	p=16f526
	#include <p16f526.inc>
	__CONFIG _IntRC_OSC_RB4 & _WDTE_OFF
	__CONFIG _CP_OFF & _MCLRE_OFF
COUNT	equ	0x10
INTCON	equ	0x11		; a register of the file: the 16F526 has no INTCON
	movwf	ADCON0
	movf	ADRES,w
	movwf	EEDATA
	movwf	EEADR
	movwf	INTCON
	movwf	9		; ADCON0
	movwf	5		; OSCCAL
	movwf	6		; PORTB
	movwf	7		; PORTC
	movwf	8		; CM1CON0
	clrf	COUNT
	end
