start	movlw	0x10	; hi
	END
