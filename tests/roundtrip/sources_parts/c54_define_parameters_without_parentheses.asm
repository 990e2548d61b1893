; part 16c54
; A #define with parameters, called with and without parentheses.
	list p=16c54
#define Subtract(x) movlw x
#define Put(r, v) movlw v
#define Pair(a, b) data a, b
	Subtract 2
	Subtract(3)
here	Subtract 4	; a comment
	Put 6, 7
	Pair 'a', ( 1 + 2 ) * 2
Sym .SET 5
	movlw Sym
	end
