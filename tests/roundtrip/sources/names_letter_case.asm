;	Names gpasm tells apart by letter case alone (and one behind the 32nd
;	character): each must keep its own value through VASK, where names are
;	upper case, in every place a name stands.
	LIST	P=16C57
	RADIX	DEC
RELEASE	EQU	D'25'
	CBLOCK	0x10
release
Count
count:2
	ENDC
#define	LOAD	movlw	release
#define	Twice(x)	((x)*2)
#define	DOUT	7
mac	MACRO	reg
	LOCAL	Again, again
Again	movwf	reg
again	movwf	REG
	goto	Again
	goto	again
	ENDM
Mac	MACRO	reg
	movwf	reg+1
	ENDM
REG	EQU	9
Var	SET	1
VAR	SET	2
	CONSTANT	Konst=3
	CONSTANT	KONST=4
	ORG	0
Reset	goto	reset
reset:	movlw	RELEASE
	movwf	release
	LOAD
	movlw	Twice(Var)+VAR
	movlw	Konst+KONST*2
	movlw	high release + low RELEASE
	mac	Count
	Mac	count
	movf	count+1,w
	incf	Count,f
	movwf	DOUT
	call	dout
	goto	Reset
dout:	retlw	DOUT
Very_long_name_that_goes_beyond_32_chars_A	nop
Very_long_name_that_goes_beyond_32_chars_B	nop
	goto	Very_long_name_that_goes_beyond_32_chars_A
	goto	Very_long_name_that_goes_beyond_32_chars_B
loop:	nop
LOOP:	nop
	goto	loop
	goto	LOOP
Var	SET	Var+VAR
	retlw	Var
	END
