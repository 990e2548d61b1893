
   	 
; a comment line
		; an indented comment
start
loop2	goto	loop2	; c
  inner decf count,f
LOOP DECFSZ CNT,F
LABEL: NOP
NAME = 5
	MYMAC X
	MYMAC 5
	mymac	a, b
25 nop
.x	nop
#include <p16c5x.inc>
	__CONFIG	_CP_OFF & _WDT_ON
A_NAME_OF_MORE_THAN_THIRTY_TWO_CHARACTERS	NOP
end_of_it
