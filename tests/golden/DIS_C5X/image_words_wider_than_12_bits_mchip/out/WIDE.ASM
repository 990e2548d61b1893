; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	LIST	P=12F508
#include <p12f508.inc>

	ORG	0x000
A_00	MOVLW	0x0A
	DW	0x1FFF
	MOVWF	OSCCAL
	DW	0xF123
	GOTO	A_00
; data: 1 word that no path reaches
	DW	0x8FFF

	END
