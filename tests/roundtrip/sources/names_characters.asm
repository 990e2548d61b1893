;	Names with the characters gpasm takes inside a symbol and VASK has not
;	(".", "#", "@"): each comes back under a name of its own, the words the same.
	LIST	P=16C57
PLAY_D#2	EQU	0x12
PLAY_D_2	EQU	0x13
A.B	EQU	5
@home	EQU	6
x@y	EQU	7
ok?	EQU	8
#define	NOTE.A	9
#define	BIT#3	PLAY_D#2,3
	CBLOCK	0x14
buf.0
buf.1:2
	ENDC
play#note	MACRO	n.a
	movlw	n.a
	movwf	PLAY_D#2
	ENDM
	ORG	0
start#1	movlw	PLAY_D#2
	movlw	PLAY_D_2+A.B
	movlw	@home+x@y+ok?
	movlw	NOTE.A
	bsf	BIT#3
	movwf	buf.0
	movwf	buf.1+1
	play#note	A.B
	call	sub.x
	goto	start#1
sub.x:	retlw	high A.B
	dt	A.B, @home
	END
