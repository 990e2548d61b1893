; part 16c57
; A text of one character is packed as a longer one is: gpasm puts it in the
; high byte of the word and cuts the word to twelve bits (0x800 for "x").
	list	p=16c57
	org	0
	data	"x", 5
	dw	"y"
	retlw	'x'
	end
