	DATA	1, 0x20 ,'c'
	DATA	"AB"
	IF	X == 1
	ELSE	; other
	ENDIF
	ENDM
	EXITM
	INCLUDE	"p16c5x.inc"
	include	'My File.inc'	; quoted
	LIST	R=DEC
	LOCAL	a,b
	ORG	0x1FF
	PAGE
	RES	4
	SUBTITL	"Part two"
	TITLE	'Demo'
	ZERO	10
	end
	END
