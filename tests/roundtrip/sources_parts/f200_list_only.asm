; part 10f200
; LIST P= alone names the part, no header: registers by their numbers, the ID
; locations behind the 256 words of program memory (16'100), the configuration
; word at 16'FFF.
	list	p=10f200
	__config 0xFEB
	__idlocs 0x1234
	org	0
	movwf	5		; OSCCAL
	movlw	0x0F
	tris	6		; GPIO
	clrf	6
	bsf	6,1
	movf	6,w
	retlw	0
	org	0xFF
	movlw	0x24		; the calibration value
	end
