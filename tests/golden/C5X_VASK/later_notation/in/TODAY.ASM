; A small program in the notation of today's Microchip assemblers.
	list	p=16c57, r=dec
	#include <p16c5x.inc>
	errorlevel -302
	__CONFIG _CP_OFF & _WDT_OFF & _RC_OSC

#define LED	PORTB,3		; the lamp
#define STEPS	10
#define FAST			; no text: asked for by #ifdef

	cblock	0x08
	  count			; loop counter
	  timer:2, flags
	endc

ZERO	equ	2		; a name spelt like a directive
dest	=	1
limit	set	0x1F
limit	+=	1

wait	macro	ticks, reg
	local	again
	movlw	ticks
	movwf	reg
again:	decfsz	reg,f
	goto	again
	endm

	org	0
start:	movlw	high table
	movwf	timer
	movlw	low(table+1)
	movwf	timer+1
B	clrf	count		; a label named like a mnemonic
	incf	count,0x01
	decf	count,dest
	movf	count,0
	bsf	LED
	btfss	STATUS,ZERO
	goto	B
	wait	STEPS, count
#ifdef FAST
	nop
#else
	wait	.200, count
#endif
	if STEPS > 5 && !(limit == 0)
	movlw	1010b
	else
	movlw	25d
	endif
	radix	hex
	movlw	10b
	banksel	count
	decf	flags,reg_dest	; a destination defined nowhere
	return
table	dt	"Hi", 0
far	org	0x100		; the label names the address behind the ORG
	goto	far
	end
