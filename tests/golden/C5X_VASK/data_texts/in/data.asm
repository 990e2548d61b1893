	DATA	"AB"
	data	"Hi, there; ok"	; keeps its case
	DATA	"a""b" ; c
	DATA	""
	DATA	"open
	DATA	"x", 5
	DATA	1, 0x20 ,'c'
	DATA	0x3FF,	H'10' , .10	; words
table	DATA	'A', A'b'
