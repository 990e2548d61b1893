	NOP
loop:
