;	With radix 16 in force, 0101B is a hexadecimal number, as gpasm reads it;
;	the round trip keeps it.
	LIST	R=HEX
	ORG	0
	MOVLW	0101B
	END
