;	A label on an ORG line names the address behind the ORG, with or without
;	a colon.
	ORG	0
	GOTO	THERE
	GOTO	AGAIN
THERE	ORG	0x10
	NOP
AGAIN	org	$+3
	GOTO	THERE
	END
