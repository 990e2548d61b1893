;	A label written with a colon in front of a statement keeps its statement.
	ORG	0
START:	NOP
	MOVLW	1
	GOTO	START
	END
