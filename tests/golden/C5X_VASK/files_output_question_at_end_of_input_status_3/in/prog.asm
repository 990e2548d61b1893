	NOP
	END
