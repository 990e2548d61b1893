; part 16f57
; The other module: routines on a page of their own, registers of its own,
; an overlay it shares with nothing, what it gives the main module, and
; unnamed sections opened in column 1.
	LIST	P=16F57
	INCLUDE	"p16f57.inc"

	GLOBAL	blink, wait_ms, ms_count, led_state
	EXTERN	loops

lib_vars	UDATA
ms_count	RES	1
led_state	RES	1
inner	RES	1

tmp	UDATA_OVR
t0	RES	2

LIB	CODE	0x400
blink
	movlw	0x01
	xorwf	led_state,f
	movf	led_state,w
	movwf	PORTB
	movf	loops,w
	movwf	t0
	retlw	0
wait_ms
	clrf	inner
wait_inner
	decfsz	inner,f
	goto	wait_inner
	decfsz	ms_count,f
	goto	wait_ms
	movf	t0+1,w
	retlw	0

; section directives alone in column 1, as gpasm takes them
udata
unnamed	res	1
code
keep
	movwf	unnamed
	retlw	0
	END
