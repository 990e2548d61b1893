;	A macro with parameters: its header gets the check mark, and a call with
;	arguments becomes a label (the last statement here, so that no other
;	word moves).
; expect-known: macro-parameters, macro-call-arguments
W	EQU	0
LOADW	MACRO	VALUE
	MOVLW	VALUE
	ENDM
	ORG	0
	NOP
	LOADW	5
	END
