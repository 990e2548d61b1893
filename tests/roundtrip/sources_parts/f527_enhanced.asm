; part 16f527
; The instructions the enhanced 12-bit core adds: MOVLB, RETURN, RETFIE.
	list	p=16f527
	#include <p16f527.inc>
	org	0
	goto	main
	org	4
	retfie
main	movlb	1
	movwf	EEDATA
	movlb	0
	call	sub
	movwf	ADCON0
	movwf	INTCON
	goto	main
sub	return
	end
