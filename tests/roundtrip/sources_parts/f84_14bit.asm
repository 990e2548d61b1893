; part 16f84 /8
	processor 16f84
	__CONFIG 0x3FF1
	org	0
	movwf	8
	sublw	3
	end
