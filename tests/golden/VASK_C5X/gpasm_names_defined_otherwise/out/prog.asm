;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
; C is a name of the part's header (the carry bit, 0): beside the header
; gpasm would stop on this value, so the numbers stay
	LIST	P=12F508
;	PROCSET	12F508
C	EQU	5
	MOVWF	6
	BTFSS	3,0
	MOVLW	C
	END
