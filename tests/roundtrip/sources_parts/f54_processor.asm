; part 16f54
	processor 16f54
	radix	dec
	__config 0xFFA
	org	0x1FF
	goto	0
	org	0
	movlw	255
	tris	5
	clrf	6
loop	incf	6,f
	goto	loop
	end
