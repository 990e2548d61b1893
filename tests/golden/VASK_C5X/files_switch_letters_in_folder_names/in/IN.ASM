; in
.INS DEFS
	NOP
