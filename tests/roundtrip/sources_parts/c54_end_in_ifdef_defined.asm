; part 16c54
; An END inside an IFDEF of a name that is defined: the program ends there.
	list	p=16c54
#define	SHORT
	movlw	1
	ifdef	SHORT
	end
	endif
	movlw	3
	end
