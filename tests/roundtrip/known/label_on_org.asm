;	A label on an ORG line names the address behind the ORG, and keeps it.
	ORG	0
	GOTO	THERE
THERE	ORG	0x10
	NOP
	END
