; part 12c508
; Settings of the part's header in its own mixed case: gpasm needs that spelling.
	list	p=12c508
	include	"p12c508.inc"
	__config _MCLRE_OFF & _CP_OFF & _WDT_OFF & _IntRC_OSC
_my_value equ 3
start	movlw	_IntRC_OSC & 0xFF
	movlw	_my_value
	data	_IntRC_OSC, _ExtRC_OSC, _LP_OSC
	retlw	low _ExtRC_OSC	; a comment with _Mixed_Case
	goto	start
	end
