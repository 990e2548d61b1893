; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	.TITLE	A527.ASM
	.PROC	PIC16C5X
	.PROCSET 16F527,DATASIZE,MACINSTR
	.BASE	10'10
	.CONFIG	16'FF9

	.LOC	16'0

A_00:
	.MCHIP		MOVLB	0x1
	CALL		A_05
	.MCHIP		MOVLB	0x0
	RETI
	JUMP		A_00	; page not known: the label names page 0
A_05:
	MOVE.8		W,V_10
	RET

	.LOC	16'3FF

	MOVE.8		#I_50,W	; the factory oscillator calibration value (for OSCCAL)



I_50	=	16'50



	.LOC	16'10
V_10:
	.BLK.16		1

	.END
Lines/Symbols: 8/6
