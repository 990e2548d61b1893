;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
; A program of the PIC12F509: its registers and STATUS bits by the names
; of the part, which the output then includes
	LIST	P=12F509
#include <p12f509.inc>
;	PROCSET	12F509
	LIST	R=H
	__CONFIG	0xFEA
GP3	EQU	3	; the value the header gives GP3: no other name
COUNT	EQU	0x07
	ORG	0x0
START
	MOVWF	OSCCAL
	MOVLW	0x08
	TRIS	6
	CLRF	TMR0
	CLRF	INDF
	MOVWF	FSR
	ADDWF	PCL,F
LOOP
	BTFSS	GPIO,GP3
	BTFSC	STATUS,Z
	GOTO	LOOP	; a condition: a STATUS bit
	BTFSS	STATUS,C
	BCF	STATUS,C
	BSF	STATUS,Z
	BCF	STATUS,C
	RLF	COUNT,F
	BTFSC	STATUS,Z
	DECF	COUNT,F
	BTFSC	STATUS,7	; a bit by its number stays a number
	IF	((FAR)&0x200)==0
	BCF	STATUS,PA0
	ELSE
	BSF	STATUS,PA0
	ENDIF
	GOTO	FAR
	ORG	0x200
FAR
	IF	((START)&0x200)==0
	BCF	STATUS,PA0
	ELSE
	BSF	STATUS,PA0
	ENDIF
	GOTO	START
	END
