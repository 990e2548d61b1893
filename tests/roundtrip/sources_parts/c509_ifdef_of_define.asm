; part 12c509
; The part chosen by #ifdef of a #define without a text.
#define USE_509
#ifdef USE_509
	list p=12c509
	#include <p12c509.inc>
#else
	list p=12c508
	#include <p12c508.inc>
#endif
	ifndef USE_509
	 movlw 1
	else
	 movlw 2
	endif
start	movwf	GPIO
	goto	start
	end
