;	The number, character and operator forms of the Microchip notation, first
;	with radix 16 in force, then with radix 10 and radix 8.
	LIST	P=16C57
K	EQU	0x21
SH	EQU	2
	ORG	0
	MOVLW	1F		; plain, radix 16
	MOVLW	0x1F
	MOVLW	0X1f
	MOVLW	H'1F'
	MOVLW	h'7f'
	MOVLW	1FH
	MOVLW	0FFH
	MOVLW	00FH
	MOVLW	0H
	MOVLW	1BH
	MOVLW	B'0101'
	MOVLW	b'11111111'
	MOVLW	O'17'
	MOVLW	Q'377'
	MOVLW	17O
	MOVLW	17Q
	MOVLW	.25
	MOVLW	.0
	MOVLW	D'25'
	MOVLW	d'255'
	MOVLW	'A'
	MOVLW	'a'
	MOVLW	'z'
	MOVLW	' '
	MOVLW	';'
	MOVLW	','
	MOVLW	A'x'
	MOVLW	A'Q'
	MOVLW	"A"
	MOVLW	"b"
	MOVLW	'a'+1
	MOVLW	K+1
	MOVLW	K-1
	MOVLW	K*2
	MOVLW	K/2
	MOVLW	K%5
	MOVLW	K<<1
	MOVLW	K >> SH
	MOVLW	K&0x0F
	MOVLW	K|0x40
	MOVLW	K^0xFF
	MOVLW	~K&0xFF
	MOVLW	(K+1)*2
	MOVLW	-1
	MOVLW	K==0x21
	MOVLW	K!=0x21
	MOVLW	K<=0x21
	MOVLW	K>=0x22
	MOVLW	K<0x21
	MOVLW	K>0x20
	MOVLW	( K + 2 ) & 0x0F	; blanks inside the expression
	GOTO	$+1
	DATA	0x123,H'FFF',B'1',O'7777',Q'1',.4095,7FFH,1BH,'x','y'
	DATA	K,K+1, K*3 ,$
	DATA	B'101','a',H'7F','b',Q'7',O'1','c'	; quoted numbers before characters
	LIST	R=DEC
	MOVLW	25		; plain, radix 10
	MOVLW	0101B
	MOVLW	11111111B
	MOVLW	0x1F
	MOVLW	17O
	MOVLW	255
	DATA	4095,1000,99,D'77'
	LIST	R=OCT
	MOVLW	17		; plain, radix 8
	MOVLW	377
	MOVLW	101B
	DATA	7777,10
	LIST	R=HEX
	MOVLW	10
	END
