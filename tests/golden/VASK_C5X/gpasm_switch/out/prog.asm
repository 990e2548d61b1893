;	VASK_C5X   1.0   20-XII-1993
	LIST	R=D
;	A VASK program as the disassembler and the translator write it, for
;	gpasm and MPASM with /G.
;	PROC	PIC16C5X
	LIST	P=16C57
;	PROCSET	C57,DATASIZE
	LIST	R=D
	INCLUDE	"defs.inc"
	__CONFIG	0xFF9
	__IDLOCS	0x1234
I_41	EQU	'A'
QUOTE	EQU	'\''
	ORG	0x0
START
	MOVLW	QUOTE	; an apostrophe
	MOVLW	'\"'	; a double quote
	MOVLW	'\\'
	MOVLW	25	; decimal, as VASK reads it
	MOVLW	LIMIT || 0 && !1
	banksel	V_0C	; kept as written
	BTFSS	V_08,0
	GOTO	START
	DATA	'i','t','\'','s',' ','\\'
	FILL	0,3
	FILL	0xFFF,COUNT
	RES	2
TABLE	ORG	0x40
	RETLW	I_41
TWICE	MACRO	OP
	OP
	OP
	ENDM
	TWICE	NOP
COUNT	EQU	2

	ORG	0x8
V_08
	ORG	$+(1)
V_09
	ORG	$+(1)
	ORG	0xC
V_0C
	ORG	$+(1)

	ORG	0x230
A_0230
	END
;Lines/Symbols: 31/9
