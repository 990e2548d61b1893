; Names gpasm tells apart that VASK would take for one
	list	p=12f508
	#include <p12f508.inc>
RELEASE	equ	d'25'
	cblock	0x10
release
	endc
#define RESET	GPIO,3
gpio	equ	0x07
PLAY_D#2	equ	0x0A
A.B	equ	5
	org	0
Reset	btfss	RESET		; the label is not the #define
	goto	Reset
	movlw	RELEASE
	movwf	release		; release: the CBLOCK name
	clrf	gpio
	movlw	PLAY_D#2+A.B
	goto	.x
.x	sleep
	end
