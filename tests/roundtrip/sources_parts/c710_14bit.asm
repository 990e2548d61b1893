; part 16c710 /7
	processor 16c710
	org	0
	movwf	9
	addlw	2
	end
