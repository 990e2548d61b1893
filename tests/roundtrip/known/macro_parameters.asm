;	A macro with parameters: its header gets the check mark, and a call with
;	arguments becomes a label.
; expect-known: macro-parameters, macro-call-arguments
W	EQU	0
LOADW	MACRO	VALUE
	MOVLW	VALUE
	ENDM
	ORG	0
	LOADW	5
	NOP
	END
