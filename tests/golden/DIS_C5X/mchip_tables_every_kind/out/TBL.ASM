; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	LIST	P=12F508
#include <p12f508.inc>
V_10	EQU	0x10
V_11	EQU	0x11
V_12	EQU	0x12

	ORG	0x000
	GOTO	A_20
A_01	ADDWF	PCL,F	; into the table A_02
A_02	DT	"Hello", 0x00
A_08	MOVWF	PCL
; erased: 7 words of 0xFFF
	DW	0xFFF, 0xFFF, 0xFFF, 0xFFF, 0xFFF, 0xFFF, 0xFFF
	GOTO	A_30
	GOTO	A_32
	GOTO	A_34
; erased: 13 words of 0xFFF
	FILL	0xFFF, 0xD
A_20	MOVLW	0x00
	CALL	A_01
	MOVLW	0x10
	ADDWF	V_10,W
	CALL	A_08
	CALL	A_3A
	CALL	A_FD
	GOTO	A_20
; erased: 8 words of 0xFFF
	FILL	0xFFF, 0x8
A_30	CLRF	V_11
	RETLW	0x00
A_32	INCF	V_11,F
	RETLW	0x00
A_34	DECF	V_11,F
	RETLW	0x00
A_36	DT	0x3F, 0x06, 0x5B, 0x4F
A_3A	MOVLW	0x3D
	ADDWF	V_12,W
	MOVWF	PCL	; into the table A_3D
A_3D	DT	0x01, 0x02, 0x04
; erased: 189 words of 0xFFF
	FILL	0xFFF, 0xBD
A_FD	ADDWF	PCL,F
	GOTO	A_30
	GOTO	A_32
; data: 2 words that no path reaches
	DW	0xBF0, 0x000

	END
