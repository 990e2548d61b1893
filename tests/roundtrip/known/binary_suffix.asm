;	With radix 16 in force, 0101B is read as binary by C5X_VASK and as
;	hexadecimal by gpasm.
; expect-known: binary-suffix-in-radix-16
	LIST	R=HEX
	ORG	0
	MOVLW	0101B
	END
