; part 16c56a
	list	P=16C56A
	include	"p16c5x.inc"
	__config _WDT_ON & _CP_ON & _RC_OSC
	org	0
	call	sub
	goto	0x200
sub	retlw	1
	org	0x200
	clrwdt
	goto	0x200
	end
