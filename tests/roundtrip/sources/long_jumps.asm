;	gpasm's LGOTO and LCALL on a part of two pages under its old processor
;	number: gpasm sets PA0 alone, so they stay gpasm's lines
	list	p=16c56
	org	0
start	lgoto	far
	lcall	far
	lgoto	start
	org	0x200
far	lcall	start
	lgoto	far
	retlw	0
	end
