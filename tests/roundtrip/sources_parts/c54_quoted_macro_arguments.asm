; part 16c54
; Quoted macro arguments keep their letters, blanks and quotes.
	list	p=16c54
msg	macro	t, n
	dt	t
	retlw	n
	endm
word	macro	w
	data	w
	endm
	msg	"Craig Franklin", 5
	msg	"a, b;c", 'x'
	msg	"x", 'A'	; a comment
	word	"x"
	word	'x'
	word	"Hi there"
	end
