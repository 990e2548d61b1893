; part 10f202
; The configuration by its settings, CONFIG NAME = VALUE, as gpasm takes it
; for the 12-bit parts.
	#include "p10f202.inc"
	CONFIG	WDTE = OFF		; watchdog off
	CONFIG	CP = OFF
	CONFIG	MCLRE = OFF
	org	0
	movwf	OSCCAL
	clrf	GPIO
	goto	$
	end
