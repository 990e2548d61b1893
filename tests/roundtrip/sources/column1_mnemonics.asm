;	Mnemonics in column 1 with their operands, as gpasm takes them (with a
;	warning): an operand that begins with a letter a mnemonic begins with
;	(the B of B'0101', the D of D'10', a label named like a mnemonic) stays
;	the operand.
	LIST	P=16C57
	ORG	0
MOVLW B'10000111'
MOVLW D'10'
MOVLW H'1F'
MOVLW O'17'
RETLW A'x'
GOTO BCLOOP
CALL BCLOOP
BCLOOP	NOP
ADDWF 7,W
BSF 6,3
BTFSC 3,2
DECFSZ 8,F
	END
