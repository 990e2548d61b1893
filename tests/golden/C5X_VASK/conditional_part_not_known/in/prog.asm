; The part left to the project (gpasm -p): a block per part, none known ahead.
	ifdef __10F200
	include "p10F200.inc"
	list p=10F200
	__CONFIG _MCLRE_OFF & _CP_OFF & _WDT_OFF
	endif
	ifdef __10F222
	include "p10F222.inc"
	list p=10F222
	__CONFIG _MCLRE_OFF & _CP_OFF & _WDT_OFF & _MCPU_OFF & _IOFSCS_4MHZ
	endif
	ifdef __12F510
	include "p12F510.inc"
	list p=12F510
	__CONFIG _MCLRE_OFF & _CP_OFF & _WDT_OFF & _IntRC_OSC
	endif
start	movlw	5
	movwf	GPIO
	tris	GPIO
	movlw	'\r'
	goto	start
	end
