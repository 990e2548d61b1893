;	The destinations F, 0x01, 01h and .1 name the register itself; the round
;	trip keeps them.
F	EQU	1
W	EQU	0
	ORG	0
	DECFSZ	0x0C,F
	ADDWF	0x0D,F
	MOVF	0x0E,F
	INCF	0x0F,W
	INCF	0x0F,0x01
	DECF	0x0F,01h
	RLF	0x0F,.1
	RRF	0x0F,0x00
	SWAPF	0x0F,f
	END
