; part 12f510
;	gpasm's LGOTO and LCALL on a part of two pages named by its name: VASK's
;	PAGEJUMP and PAGECALL, which set PA0 alone as gpasm does
	list	p=12f510
	#include <p12f510.inc>
	org	0
start	lgoto	far
	lcall	far
	lgoto	start
	org	0x200
far	lcall	start
	lgoto	far
	retlw	0
	end
