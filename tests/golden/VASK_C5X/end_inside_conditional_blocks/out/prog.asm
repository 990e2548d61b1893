;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
; An .END inside a conditional block ends the program only where the
; condition holds: the lines behind it are translated.
	LIST	P=16C54
;	PROCSET	C54
SHORT	EQU	0
	MOVLW	1
	IF	SHORT
	END
	ELSE
	MOVLW	2
	ENDIF
	IFDEF NOT_DEFINED
	END
	ENDIF
	#ifdef NOT_DEFINED
	END
	#endif
LABEL#V(1)	NOP	; a backslash line: column 1
	MOVLW	3
	END
;	MOVE.8	#4,W
