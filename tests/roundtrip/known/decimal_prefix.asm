;	A decimal number written with the prefix D.
; expect-known: decimal-prefix
	ORG	0
	MOVLW	D'25'
	END
