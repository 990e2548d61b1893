; part 12f508
	list	p=12f508
	include	"p12f508.inc"
#define	QUOTE	'\''
#define CR '\r'
BELL	equ	'\a'
start	movlw	'\r'
	movlw	'\n'
	movlw	'\t'
	movlw	'\0'
	movlw	'\\'
	movlw	'\''
	movlw	'\"'
	movlw	'\a'
	movlw	'\b'
	movlw	'\f'
	movlw	'\v'
	movlw	'\?'
	movlw	'\x41'
	movlw	'\x7e'
	movlw	'\xFF'
	movlw	"\r"
	movlw	"\\"
	movlw	'\r' + 1
	movlw	'\x30' | '\n'
	movlw	QUOTE
	movlw	CR
	movlw	BELL
	movlw	'a'
	retlw	'\t'
	retlw	'\"'
	data	'\n', '\\', 'x'
	data	'\"'
	data	"\r"
	dt	"a\r\n\t\\\"\'\x41\101\0", '\t', "x"
	dt	'\"'
	iorlw	'\f'
	xorlw	low '\r'
	goto	start
	end
