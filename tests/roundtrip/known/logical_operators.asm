;	The logical operators become the bitwise ones.
; expect-known: logical-operator
K	EQU	2
	ORG	0
	MOVLW	K||1
	MOVLW	K&&1
	MOVLW	!K
	END
