; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	.TITLE	TBL.ASM
	.PROC	PIC16C5X
	.PROCSET 12F508,DATASIZE,MACINSTR
	.BASE	10'10

	.LOC	16'0

A_00:
	JUMP		A_00
A_01:
	RETMOVE.8	#16'41,W
; data: 4 words that no path reaches
	.16		16'0FFF,16'0801,16'0802
	.16		16'0FFF
	RETMOVE.8	#I_03,W
	RETMOVE.8	#I_04,W
; data: 1 word that no path reaches
	.16		16'0FFF
A_09:
	RETMOVE.8	#16'5,W
	RETMOVE.8	#16'6,W



I_03	=	16'03
I_04	=	16'04




	.END
Lines/Symbols: 9/16
