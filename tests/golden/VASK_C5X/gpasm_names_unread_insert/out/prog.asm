;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
; An insert that the output includes (no /I): what it defines is not read
; here, so the numbers stay
	LIST	P=12F508
;	PROCSET	12F508
	INCLUDE	"DEFS.INC"
	MOVWF	6
	BCF	3,2
	END
