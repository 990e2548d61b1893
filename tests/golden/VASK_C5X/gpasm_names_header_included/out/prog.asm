;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
; A source that includes the header of its part: the names of the header
; are read by gpasm, and the output includes nothing more
	LIST	P=12F508
;	PROCSET	12F508
	#include <p12f508.inc>
	__CONFIG _IntRC_OSC & _WDT_OFF & _CP_OFF & _MCLRE_OFF
	ORG	0
	MOVWF	OSCCAL
	BCF	GPIO,GP0
LOOP
	BTFSC	STATUS,Z
	GOTO	LOOP
	END
