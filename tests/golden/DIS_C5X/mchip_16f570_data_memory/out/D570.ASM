; PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993

	LIST	P=16F570
#include <p16f570.inc>
	ERRORLEVEL	-220	; words behind program memory: the ID locations and others
	ORG	0x800
	DB	0x61, 0x62, 0x63, 0x00, 0x7F
	ORG	0x828
	DB	0x01, 0x02
	ERRORLEVEL	+220

	ORG	0x000
	MOVLW	0x41
	RETURN

	END
