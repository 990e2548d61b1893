; main
.INS PROG.OUT
	NOP
