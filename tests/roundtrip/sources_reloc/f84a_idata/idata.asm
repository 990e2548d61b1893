; part 16f84a /8
; IDATA on a 14-bit part: initialised registers (DB, DW and RES), their
; copies in program memory made by gplink, a shared register, BANKSEL.
	list	p=16f84a
#include <p16f84a.inc>
	__CONFIG _CP_OFF & _WDT_OFF & _XT_OSC

INIT_VALUES	IDATA
greeting	DB	1, 2, 3
word		DW	0x1234
spare		RES	1

SHARED	UDATA_SHR
flag	RES	1

VARS	UDATA
count	RES	2

RESET_VECTOR	CODE	0x0000
	goto	start

MAIN	CODE
start
	banksel	greeting
	movf	greeting+2,w
	movwf	count
	bankisel	word
	movlw	word
	movwf	FSR
	movf	INDF,w
	movwf	count+1
	movf	spare,w
	movwf	flag
	goto	start
	END
