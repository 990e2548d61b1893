;	A macro with parameters and calls with arguments come back as they were.
W	EQU	0
LOADW	MACRO	VALUE
	MOVLW	VALUE
	ENDM
	ORG	0
	NOP
	LOADW	5
	END
