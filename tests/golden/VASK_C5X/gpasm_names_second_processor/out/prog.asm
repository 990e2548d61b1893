;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
; A second processor: the names of which part? The numbers stay
	LIST	P=12F508
;	PROCSET	12F508
	MOVWF	6
	BTFSC	3,2
	GOTO	0
	LIST	P=16C57
;	PROCSET	C57
	MOVWF	6
	BCF	3,0
	END
