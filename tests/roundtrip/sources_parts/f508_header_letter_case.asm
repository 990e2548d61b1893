; part 12f508
; A label Reset beside #define RESET, #define names in two letter cases, and
; gpio beside the GPIO of the header: each its own symbol, as gpasm takes them.
	#include <p12f508.inc>
	__CONFIG _MCLRE_OFF & _CP_OFF & _WDT_OFF & _IntRC_OSC
#define RESET	GPIO,3
#define Led	GPIO,GP2
#define LED	GPIO,1
gpio	equ	0x07
	org	0
	goto	Reset
Reset	btfss	RESET
	goto	Reset
	bsf	Led
	bcf	LED
	clrf	gpio
	movwf	GPIO
	goto	reset
reset	sleep
	end
