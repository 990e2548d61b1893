; part 16c54
; An END inside blocks that gpasm skips: the program goes on behind them.
	list	p=16c54
SHORT	equ	0
	movlw	1
	if	SHORT
	end
	else
	movlw	2
	endif
	ifdef	NOT_DEFINED
	end
	endif
	movlw	3
	end
