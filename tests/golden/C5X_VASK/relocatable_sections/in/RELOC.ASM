	list	p=16f57
#include <p16f57.inc>
	extern	sub1, sub2
load	macro	v
	movlw	v
	endm
	global	start
vars	udata
count	res	2
shr	udata_shr
flag	res	1
ov_a	udata_ovr
tmp	res	1
init	idata
pk	code_pack
acs	udata_acs
iacs	idata_acs
RES_VECT  CODE    0x0000  ; reset
	pagesel	start
	goto	start
MAIN_PROG CODE
start
	banksel	count
	bankisel	count
	movf	count+1,w
	pageselw	sub1
	call	sub1
	movlw	low count
hi	retlw	high start
	dw	upper start, 1
	load	low count
	movlw	count+1
	if high count > 0
	endif
	goto	start
	END
