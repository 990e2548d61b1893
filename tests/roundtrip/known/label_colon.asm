;	A label written with a colon in front of a statement: the statement is
;	lost (the last one here, so that no other word moves).
; expect-known: label-colon
	ORG	0
	NOP
	MOVLW	1
START:	GOTO	START
	END
