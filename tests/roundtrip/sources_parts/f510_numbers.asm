; part 12f510
; Registers by their numbers: 7 is CM1CON0, 8 ADCON0 and 9 ADRES on this part.
	list	p=12f510
	org	0
	movwf	7
	movwf	8
	movf	9,w
	clrf	6
	end
