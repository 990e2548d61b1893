;	A symbol named like a directive is translated as that directive.
; expect-known: name-is-mnemonic
ZERO	EQU	2
	ORG	0
	BTFSS	3,ZERO
	NOP
	END
