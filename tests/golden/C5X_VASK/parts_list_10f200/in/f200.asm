	list	p=10f200, r=dec	; the processor line is a .PROCSET
	__idlocs 0x1234
	movwf	5		; OSCCAL
	tris	6		; GPIO
	movwf	6
	movwf	7		; no register of the part: a number
	end
