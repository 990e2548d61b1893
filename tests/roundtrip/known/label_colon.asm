;	A label written with a colon in front of a statement keeps its statement.
	ORG	0
	NOP
	MOVLW	1
START:	GOTO	START
	END
