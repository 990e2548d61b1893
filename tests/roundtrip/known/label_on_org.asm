;	A label on an ORG line comes back on a line of its own in front of the ORG.
; expect-known: label-on-org
	ORG	0
	GOTO	THERE
THERE	ORG	0x10
	NOP
	END
