; part 16c54
; A source that names its own processor: the translation names it once.
	LIST	P=16C54, R=DEC
	__CONFIG 0xFF9
	__IDLOCS 0x0A10
	ORG	0
start	MOVLW	10
	MOVWF	7		; a register of the file on the PIC16C54
	TRIS	6
	GOTO	start
	ORG	0x1FF
	GOTO	start
	END
