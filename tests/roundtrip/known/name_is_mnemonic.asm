;	A symbol named like a directive stays a symbol.
ZERO	EQU	2
	ORG	0
	BTFSS	3,ZERO
	NOP
	END
