; main
.INS prog.out
	NOP
