; Double-quote constants, and quoted numbers in front of character constants
	LIST	P=16C57
QUOTE	EQU	'"'
NEXT	EQU	A'"'+1 ; the character behind the quote
MASK	EQU	H'1f'&'a'
	ORG	0
start	MOVLW	'"'
	MOVLW	'"'+1
	RETLW	A'"'
	IORLW	'"'|0x80
	XORLW	'a'-'"'
	MOVLW	H'1f'+'a'
	MOVLW	B'11'|'x'
	BSF	H'06','a'-'a'+1
	MOVLW	'x'
	MOVLW	h'a'
	MOVLW	QUOTE+NEXT+MASK
	DATA	'"',A'"'+1,1
	DATA	B'101','a'
	DATA	O'17','c',Q'7','d'
	DATA	H'1f','e', h'a' , 'f'
	DATA	'a','b','"'
	GOTO	start
; forms that gpasm does not read
	DATA	"say ""hi"""
	DATA	1,"""",A"""",""",A"""+1
	DATA	b"0110","b",Q"17","c"
	END
