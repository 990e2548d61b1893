;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
;	Every form whose result goes back into the register: with /G each
;	names its destination, so that gpasm takes no default (Message 305).
;	PROC	PIC16C5X
	LIST	P=16C57
;	PROCSET	C57
X	EQU	0x08
	ORG	0
	INCF	X,F
	DECF	X,F
	ADDWF	X,F
	ANDWF	X,F
	IORWF	X,F
	SUBWF	X,F
	XORWF	X,F
	COMF	X,F
	RLF	X,F
	RRF	X,F
	SWAPF	X,F
	COMF	X,F
	INCF	X,F
	BCF	3,0
	RLF	X,F
	BCF	3,0
	RRF	X,F
	DECFSZ	X,F
	INCFSZ	X,F
	BTFSC	3,0
	INCF	X,F
	BTFSC	3,0
	DECF	X,F
	INCF	X,W	; to W as before
	MOVF	X,1
	END
