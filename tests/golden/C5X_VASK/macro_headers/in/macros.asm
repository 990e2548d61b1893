MYMAC MACRO
MYMAC MACRO A,B
delay	macro	count	; wait
	local	again
again	decfsz	count,1
	goto	again
	endm
SHORT	MACRO	; a comment counts as parameters
	ENDM
MIDDLE_SIZED_NAME MACRO P
A_VERY_LONG_MACRO_NAME_OF_40_CHARACTERS_ MACRO
A_VERY_LONG_MACRO_NAME_OF_40_CHARACTERS_ MACRO X,Y
	delay	10
	MYMAC	FIRST
