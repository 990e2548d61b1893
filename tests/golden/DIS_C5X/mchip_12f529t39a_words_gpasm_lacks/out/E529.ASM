; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	LIST	P=12F529T39A
#include <p12f529t39a.inc>

	ORG	0x000
	MOVLB	2
	DW	0x01E	; RETURN (gpasm does not take it on this part)
	DW	0x01F	; RETFIE (gpasm does not take it on this part)

	END
