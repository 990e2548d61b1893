;	Names told apart by letter case in conditions, loops, data and directives:
;	IF, #ifdef, IFDEF, WHILE, DW, DATA, RES, DT, TRIS, a label on ORG.
	list	p=16c57
	radix	dec
debug	equ	1
DEBUG	equ	0
#define Flag	1
#define FLAG	0
	if debug
	movlw	1
	else
	movlw	2
	endif
	if DEBUG
	movlw	3
	endif
#ifdef Flag
	movlw	Flag+FLAG
#endif
	ifdef	FLAG
	movlw	5
	endif
#ifndef Flag
	movlw	6
#endif
cnt	set	0
CNT	set	3
	while	cnt < CNT
	retlw	cnt
cnt	set	cnt+1
	endw
start	org	0x10
START	nop
	goto	start
	goto	START
	dw	start, START
	data	start+1
	res	debug
Tbl.1	dt	"ab", Tbl.1
	__idlocs	0x1234
	tris	debug+5
	end
