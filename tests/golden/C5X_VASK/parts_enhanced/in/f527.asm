	processor 16f527
	movlb	1		; no VASK word: .MCHIP
	retfie
	return
	retlw	0
	movwf	6		; PORTA on the 16F527
	movwf	0x0B		; INTCON
	end
