;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
; The same processor by its old operand: the old names from there on, the numbers stay
	LIST	P=16C57
;	PROCSET	PIC16C57
	MOVWF	6
;	PROCSET	C57
	MOVWF	7
	END
