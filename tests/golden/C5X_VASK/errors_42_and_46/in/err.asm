	BCF	3
loop	BTFSC	FLAG		; missing bit
  	BSF	 	6 ; c
	NOP	X
	END	start
	SUBTITL	plain
	XORLW	0x1F , 3
	MOVLW	1 2
25	nop
	CLRW	X
