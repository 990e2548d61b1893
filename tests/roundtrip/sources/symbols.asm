;	Symbols: letters, digits, "_" and "?", names longer than 32 characters,
;	labels alone and in front of statements, mnemonics in any letter case.
_X	EQU	3
A?B	EQU	4
lower	equ	5
THIS_LABEL_IS_LONGER_THAN_THIRTY_TWO_CHARACTERS	EQU	6
	ORG	0
START
LOOP_1	MovLw	_X
	movlw	A?B	; a comment
?WAIT	MOVLW	lower
THIS_ADDRESS_IS_LONGER_THAN_THIRTY_TWO_CHARACTERS
	MOVLW	THIS_LABEL_IS_LONGER_THAN_THIRTY_TWO_CHARACTERS
	GOTO	THIS_ADDRESS_IS_LONGER_THAN_THIRTY_TWO_CHARACTERS
	GOTO	?WAIT
	CALL	LOOP_1
END_OF	; a label and a comment
	GOTO	START
	END
