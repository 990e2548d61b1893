; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	LIST	P=16F527
#include <p16f527.inc>
	__CONFIG	_FOSC_XT & _WDTE_ON & _CP_OFF & _MCLRE_ON & _IOSCFS_8MHz & _CPSW_OFF & _BOREN_ON & _DRTEN_ON
V_10	EQU	0x10

	ORG	0x000
A_00	MOVLB	1
	CALL	A_05
	MOVLB	0
	RETFIE
	GOTO	A_00	; page not known: the label names page 0
A_05	MOVWF	V_10
	RETURN
	ORG	0x3FF
	MOVLW	0x50	; the factory oscillator calibration value (for OSCCAL)

	END
