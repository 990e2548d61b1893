	LIST	P=16F84A
	#include <p16f84a.inc>
	movwf	EEDATA
	movwf	8
	movwf	9
	retfie
	addlw	1
	end
