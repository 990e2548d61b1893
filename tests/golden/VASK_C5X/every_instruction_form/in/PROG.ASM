; every instruction form and condition word
count	=	8
flag == 2'1

start:	NOP
	ret
	RETI
	SLEEP
	CLRWDT ; dog
	CLRC
	CLRD
	CLRZ
	SETC
	SETD
	SETZ
	ADD W,PORTB
	AND PORTB,W
	OR #H'0F,W
	SUB W,count
	XOR #"a",W	; letter
	NOT count
	NOT count,W
	RLC count
	RRC count,W
	SWAP STATUS
	NEG count,W
	SL count
	SR count,W
	TEST FSR
	CLR W
	CLR count
	CLR STATUS:#2
	SET PORTA:#3^1
	SET count
	MOVE #16'1F,W
	MOVE.8 count,W
	MOVE W,count
	MOVE count,count
	MOVE.6 W,OPTION
	MOVE W,TRISA
	MOVE W,TRISB
	MOVE W,TRISC
	MOVE W,TRIS^6
	MOVE W,{FSR}
	MOVE RTCC,W
	MOVE PCL,W
	MOVE.4 $PORTA,W
	RETMOVE #0,W
loop$:	DECSKIP,EQ count
	JUMP loop$
	JUMP start
	JUMP,CC start
	JUMP,CS start
	JUMP,DC start
	JUMP,DS start
	JUMP,ZC start
	JUMP,ZS next$ ; wait
next$:	CALL sub
	CALL,CS 8^sub
	SKIP,CC
	SKIP,CS
	SKIP,DC
	SKIP,DS
	SKIP,ZC
	SKIP,ZS
	TESTSKIP,BC PORTB:#7
	TS,BS F:#0
	DS,ZS count,W
	INCSKIP,ZS count,W
	IS,EQ count
	INC count
	INC,CS count
	DEC,DS count,W
	DEC,ZS count
	PAGECALL 11^sub
	MOVE #APC.AND.H'FF,W
	bank 1, "x"
sub:	RET		; back
\	LIST	ST=OFF ; kept as it is
  ^ not for the Microchip side
    ; indented comment
