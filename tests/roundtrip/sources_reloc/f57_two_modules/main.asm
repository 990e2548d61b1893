; part 16f57
; The main module of a project of two for the PIC16F57: what it takes from
; the other module by EXTERN, what it gives by GLOBAL, calls across pages.
	list	p=16f57
	#include <p16f57.inc>
	__CONFIG _CP_OFF & _WDT_OFF & _XT_OSC

	extern	blink, wait_ms, ms_count
	extern	led_state
	global	loops, main_loop

main_vars	udata
loops	res	2
mode	res	1

bank2_vars	udata	0x50
saved	res	4

RST_VECTOR	code	0x7FF
	pagesel	start
	goto	start

MAIN	CODE	0x000
start
	clrf	loops
	clrf	loops+1
	movlw	3
	movwf	mode
main_loop
	banksel	ms_count
	movlw	0xFA
	movwf	ms_count
	pagesel	wait_ms
	call	wait_ms
	pagesel	blink
	call	blink
	banksel	saved
	movf	led_state,w
	movwf	saved+3
	banksel	loops
	incfsz	loops,f
	goto	main_loop
	incf	loops+1,f
	decfsz	mode,f
	goto	main_loop
	pagesel	start
	goto	start
	END
