	NOP	CLRW
	SLEEP

; last	junk after the end
