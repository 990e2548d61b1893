; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	LIST	P=16F527
#include <p16f527.inc>
V_10	EQU	0x10

	ORG	0x000
	GOTO	A_08
; erased: 3 words of 0xFFF
	DW	0xFFF, 0xFFF, 0xFFF
	INCF	V_10,F
	RETFIE
; erased: 2 words of 0xFFF
	DW	0xFFF, 0xFFF
A_08	CLRF	V_10
A_09	GOTO	A_09

	END
