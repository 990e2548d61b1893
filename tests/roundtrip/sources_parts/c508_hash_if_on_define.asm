; part 12c508
; The part chosen by #if on a #define with a value.
#define PART 508
#if PART == 509
	list p=12c509
	include "p12c509.inc"
#else
	processor 12c508
	include "p12c508.inc"
#endif
start	movlw	PART & 0xFF
	movwf	GPIO
	goto	start
	end
