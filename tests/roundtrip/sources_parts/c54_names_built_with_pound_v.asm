; part 16c54
; Names that gpasm builds with #v(): labels made in a WHILE loop and in macros,
; and an assignment, each used by the name it builds.
	list	p=16c54
MakLab	macro	Num
Label#v(Num)
	data	Num
	endm
I = 3
	while I > 0
	MakLab	I
I--
	endw
I = 3
	while I > 0
	goto	Label#V(I)
I--
	endw
pad	macro	label, num, dat
label#v(num)	movlw	dat	; a statement behind the name
label#v(num)a	retlw	dat
	endm
	pad	AA, 1, 1
	pad	BB, 2, 2
v1 = 5
item_#v(v1) equ 6
item_#v( ( v1 + 1 ) )_x	movlw	item_5	; the blanks in the parentheses stay
	goto	item_6_x
	goto	AA1a
	goto	BB2
	movlw	item_#v(v1)
	end
