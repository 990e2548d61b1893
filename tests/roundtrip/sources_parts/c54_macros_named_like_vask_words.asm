; part 16c54
; Macros and names that VASK would read as its own mnemonics.
	list p=16c54
test	macro	x
	movlw	x
	endm
Skip	macro
	nop
	endm
move	equ	7
jump	nop
	test	3
	Skip
	test	move
	goto	jump
	end
