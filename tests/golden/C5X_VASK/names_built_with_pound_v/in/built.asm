; Names gpasm builds with #v(): in column 1 a label, as a backslash line.
	list	p=16c54
#define	Label2	Second
MakLab	macro	Num
Label#v(Num)
	data	Num
	endm
I = 3
	while I > 0
	MakLab	I
I--
	endw
	goto	Label#V(1)
	goto	Second
pad	macro	label, num, dat
label#v(num)	movlw	dat	; a statement behind the name
label#v(num)a	retlw	dat
	endm
item_#v( ( I + 1 ) )_x equ 6
   indented#v(I)	nop	; read as a macro call: a .MCHIP line
	end
