;	The configuration word, register names reserved by CBLOCK, and HIGH,
;	LOW and UPPER of labels and constants, also under the radixes in which
;	a plain shift count reads otherwise (8 in octal, 16 in hexadecimal).
	LIST	P=16C57, R=HEX
	__CONFIG	0xFF2
	CBLOCK	0x08
	COUNT
	PAIR:2
	FLAGS
	ENDC
	CBLOCK
	MORE			; goes on behind FLAGS
	ENDC
	cblock	H'10'
	buf:3
	last
	endc
BIG	EQU	0x123456
	ORG	0
START	MOVLW	HIGH TABLE
	MOVWF	COUNT
	MOVLW	LOW TABLE
	MOVWF	PAIR+1
	MOVLW	LOW (BIG+5)
	MOVLW	HIGH BIG
	MOVLW	UPPER BIG	; 0x12: the shift is sixteen, not 0x16
	MOVWF	MORE
	BSF	FLAGS,3
	CLRF	buf+2
	MOVWF	last
	LIST	R=OCT
	MOVLW	HIGH TABLE	; the shift is eight, which no octal digit says
	MOVLW	high (BIG)
	MOVLW	UPPER BIG
	RETLW	LOW TABLE
	LIST	R=DEC
	MOVLW	HIGH BIG
	MOVLW	UPPER BIG
	GOTO	START
	ORG	0x123
TABLE	RETLW	LOW TABLE
	RETLW	HIGH TABLE
	RETLW	UPPER TABLE
	END
