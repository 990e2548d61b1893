;	Directives: INCLUDE, LIST options, TITLE, SUBTITL, PAGE, EQU and SET,
;	IF/ELSE/ENDIF (nested), macros (with LOCAL and EXITM), DATA lists and
;	character lists, RES, ORG and END.
	LIST	P=16C57, R=HEX, N=60
	TITLE	"Directives for the round trip"
	SUBTITL	"Definitions"
	INCLUDE	"defs.inc"
SIZE	EQU	4
MODE	equ	SIZE+1
COUNTER	SET	1
COUNTER	SET	COUNTER+1
VAR1	EQU	0x10
;	a macro without parameters, with a local label and an early exit
WAIT	MACRO
	LOCAL	AGAIN
AGAIN	DECFSZ	VAR1,1
	GOTO	AGAIN
	EXITM
	NOP
	ENDM
CLEAR	macro
	CLRF	FSR
	CLRW
	endm
	PAGE
	ORG	0x000
MAIN	WAIT
	CLEAR
	WAIT
	IF	SIZE == 4
	MOVLW	SIZE
	IF	MODE > 6
	MOVLW	0x66
	ELSE
	MOVLW	0x55
	ENDIF
	ELSE
	MOVLW	0
	ENDIF
	IF	COUNTER != 2
	NOP
	ENDIF
	MOVLW	COUNTER
	RES	3
TEXT	DATA	'H','i',';',' ','a'
	DATA	'T','e','x','t'
	DATA	1,2, 3 ,4	; the blanks stay
	DATA	0
	ORG	$+2
	RES	SIZE*2-7
	ORG	0x80
TABLE	ADDWF	2,1
	RETLW	'A'
	RETLW	'B'
	GOTO	MAIN
	END
	;	lines behind END are still translated, but not assembled
	NOP
