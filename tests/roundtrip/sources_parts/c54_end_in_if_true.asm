; part 16c54
; An END inside an IF whose condition holds: the program ends there.
	list	p=16c54
SHORT	equ	1
	movlw	1
	if	SHORT
	end
	else
	movlw	2
	endif
	movlw	3
	end
