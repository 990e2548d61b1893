; main
.INS prog.asm
	NOP
