	LIST	P=16C58		; gpasm knows only the 16C58A and 16C58B
	processor 16c71		; a 14-bit part without /7
	MOVLB	1		; an instruction of the enhanced core only
	retfie
	nop
	end
