;	#define names that the assembler's own conditions ask for: an #ifdef of a
;	text, a value taken back by #undefine, and texts made in conditional blocks
	list	p=16c57
	#include <p16c57.inc>
#define LED	PORTB,2
#ifdef LED
	bsf	LED
#endif
	ifndef	LED
	bcf	LED
	endif
#define COUNT	5
	movlw	COUNT
#undefine COUNT
#ifndef COUNT
	movlw	6
#endif
#ifdef COUNT
	movlw	7
#endif
#define DEBUG
#ifdef DEBUG
#define PIN	PORTB,1
#else
#define PIN	PORTB,3
#endif
	ifdef	NODEBUG
#define SPEED	(3*2)
	else
#define SPEED	(4*2)
	endif
#define OTHER	PORTA,3
loop	bsf	PIN
	bcf	PIN
	movlw	SPEED
	btfss	OTHER
	goto	loop
#undefine PIN
#define PIN	PORTC,0
	bsf	PIN
	end
