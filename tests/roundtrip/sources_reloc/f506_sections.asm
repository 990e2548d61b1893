; part 16f506
; One module of an MPLAB project for the PIC16F506: named and unnamed
; sections of code and data, registers in every bank and in the shared
; ones, overlaid registers, RES of expressions, BANKSEL, BANKISEL, PAGESEL
; and PAGESELW, a configuration word and ID locations, the bytes of
; addresses the linker gives (HIGH, LOW, UPPER), in instructions, data and
; the arguments of a macro.
	list	p=16f506
#include "p16f506.inc"

	__CONFIG _OSC_IntRC_RB4EN & _WDT_OFF & _CP_OFF & _MCLRE_OFF & _IOSCFS_ON
	__IDLOCS 0x1234

COUNT	equ	3

load	macro	value
	movlw	value
	endm

;***** variables
GPR_VAR		UDATA
delay1		RES	1		; a register of the first free bank
delay2		RES	COUNT - 1
table
		RES	2 * COUNT
last	res	1

SHARED	UDATA_SHR
flags	RES	1			; in every bank
swap	RES	2

BANK1	udata	0x30
b1_a	res	1
b1_b	res	0x03
BANK3	UDATA	0x70
b3_a	RES	d'2'
b3_b	RES	1

OVL_A	UDATA_OVR
scratch	RES	2
OVL_B	UDATA_OVR
other	RES	3
OVL_A	UDATA_OVR
scratch_hi	RES	1		; overlays scratch
scratch_lo
	RES	1

	udata
anon1	res	1
anon2	res	2

;***** code
RES_VECT  CODE    0x0000            ; processor reset vector
	PAGESEL	START
	GOTO    START                   ; go to beginning of program

MAIN_PROG CODE                      ; let linker place main program

START
	movlw	b'01111111'
	option
	clrf	delay1
	movwf	delay2
	movf	table+1,w
	movwf	table+5
	incf	last,f
	bsf	flags,0
	movf	swap+1,w
	banksel	b1_a
	movwf	b1_a
	decf	b1_b+2,f
	banksel	b3_a
	clrf	b3_a
	clrf	b3_a+1
	comf	b3_b,w
	bankisel	b3_b
	movlw	b3_b
	movwf	FSR
	clrf	INDF
	banksel	scratch
	movf	scratch,w
	movf	scratch_hi,w
	movf	scratch_lo,w
	addwf	other+2,f
	movlw	low anon1
	movwf	anon2
	movf	anon2+1,w
	pagesel	far_away
	call	far_away
	pageselw	far_away
	movlw	high START
	load	low (table + 3)
	load	COUNT
	goto	START
addresses
	dw	low START, high far_away, 5
	data	upper b3_b
lab	retlw	low far_away

far	code	0x200
far_away
	movlw	low (table + 2)
	retlw	0

	END
