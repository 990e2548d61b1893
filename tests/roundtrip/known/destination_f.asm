;	A destination other than 0, 1 or W: C5X_VASK marks it for a check, and the
;	round trip cannot keep it.
; expect-known: check-mark
F	EQU	1
W	EQU	0
	ORG	0
	DECFSZ	0x0C,F
	ADDWF	0x0D,F
	MOVF	0x0E,F
	INCF	0x0F,W
	END
