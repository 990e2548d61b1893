; part 16c711 /7
	LIST	P=16C711
	#include <p16c711.inc>
	org	0
	movwf	ADCON0
	movf	ADRES,w
	movwf	8
	retfie
	end
