;**********************************************************************
;  DEMO.ASM   Kitchen timer for the PIC16C57
;
;  A four-digit seven-segment display counts minutes and seconds down.
;  Port B drives the segments (active high), port A selects one of the
;  four digits (active low), port C reads three keys (active low):
;     RC0  START/STOP     RC1  MINUTE +1     RC2  CLEAR
;  A buzzer on RC7 sounds when the time has run out.
;
;  The real-time clock counter runs from the 4 MHz crystal through a
;  prescaler of 1:32; every 125 counts (4 ms) the display moves on to
;  the next digit, and every 250 such steps one second has passed.
;
;  Written in the Microchip notation; C5X_VASK translates it into VASK.
;**********************************************************************

	LIST	P=16C57, R=HEX
	TITLE	"Kitchen timer"

;----------------------------------------------------------------------
;  Build options
;----------------------------------------------------------------------
DEBUG		EQU	0		; 1: run one second every 40 ms
BEEPS		EQU	.3		; beeps at the end of the time
BEEP_MS		EQU	.200		; length of a beep and of a pause

;----------------------------------------------------------------------
;  Bits of the status register (file register 3)
;----------------------------------------------------------------------
CARRY		EQU	0
DCARRY		EQU	1
ZERO_F		EQU	2
PA0		EQU	5		; page select bits
PA1		EQU	6

;----------------------------------------------------------------------
;  Ports
;----------------------------------------------------------------------
KEY_START	EQU	0		; port C inputs
KEY_MIN		EQU	1
KEY_CLEAR	EQU	2
BUZZER		EQU	7		; port C output
KEY_MASK	EQU	B'00000111'
DIGIT_OFF	EQU	0x0F		; all digit drivers off
PORTC_DIR	EQU	b'01111111'	; RC7 out, the rest in

;----------------------------------------------------------------------
;  Timing
;----------------------------------------------------------------------
	IF	DEBUG == 1
STEPS_PER_SEC	EQU	.10
	ELSE
STEPS_PER_SEC	EQU	.250
	ENDIF
RTCC_STEP	EQU	.125		; counts of 32 us per display step
OPTION_VAL	EQU	B'00000100'	; internal clock, prescaler 1:32

;----------------------------------------------------------------------
;  Variables in the general purpose registers
;----------------------------------------------------------------------
SECONDS		EQU	0x08		; 0..59
MINUTES		EQU	0x09		; 0..99
STEPS		EQU	0x0A		; display steps of this second
DIGIT		EQU	0x0B		; digit being shown, 0..3
DIGITS		EQU	0x0C		; 0C..0F: the four digits, 0..9 each
KEYS		EQU	0x10		; keys now (1 = pressed)
KEYS_OLD	EQU	0x11		; keys of the last step
FLAGS		EQU	0x12
TEMP		EQU	0x13
DLY_HI		EQU	0x14
DLY_LO		EQU	0x15
BEEP_COUNT	EQU	0x16
NEXT_RTCC	EQU	0x17

RUNNING		EQU	0		; bits of FLAGS
EXPIRED		EQU	1

;----------------------------------------------------------------------
;  Macros
;----------------------------------------------------------------------
; Calls and jumps into page 0.
PAGE0	MACRO
	bcf	3,PA0
	bcf	3,PA1
	ENDM

; Calls and jumps into page 1.
PAGE1	MACRO
	bsf	3,PA0
	bcf	3,PA1
	ENDM

; Busy wait of count milliseconds.
WAITMS	MACRO	count
	LOCAL	outer, inner
	movlw	count
	movwf	DLY_HI
outer	movlw	.249
	movwf	DLY_LO
inner	nop
	decfsz	DLY_LO,1
	goto	inner
	decfsz	DLY_HI,1
	goto	outer
	ENDM

;----------------------------------------------------------------------
;  Page 0: tables (they must lie in the first 256 words of the page)
;----------------------------------------------------------------------
	ORG	0

; Segment pattern of a digit; W holds the digit 0..9.
SEGMENTS
	addwf	2,1			; jump into the table
	retlw	b'00111111'		; 0
	retlw	b'00000110'		; 1
	retlw	b'01011011'		; 2
	retlw	b'01001111'		; 3
	retlw	b'01100110'		; 4
	retlw	b'01101101'		; 5
	retlw	b'01111101'		; 6
	retlw	b'00000111'		; 7
	retlw	b'01111111'		; 8
	retlw	b'01101111'		; 9

; Port A pattern that switches on one digit; W holds 0..3.
DIGIT_SELECT
	andlw	3
	addwf	2,1
	retlw	~1 & DIGIT_OFF		; digit 0 (tens of minutes)
	retlw	~2 & DIGIT_OFF
	retlw	~4 & DIGIT_OFF
	retlw	~8 & DIGIT_OFF		; digit 3 (seconds)

; The greeting, shown as a scrolling text in the debug build.
GREETING
	DATA	'H', 'E', 'L', 'L', 'O'
	DATA	0

;----------------------------------------------------------------------
;  Start
;----------------------------------------------------------------------
START
	movlw	OPTION_VAL
	OPTION
	movlw	DIGIT_OFF
	movwf	5			; all digits off
	clrf	6			; all segments off
	clrw
	tris	5			; port A: outputs
	tris	6			; port B: outputs
	movlw	PORTC_DIR
	tris	7
	bcf	7,BUZZER
	clrf	SECONDS
	clrf	MINUTES
	clrf	STEPS
	clrf	DIGIT
	clrf	KEYS_OLD
	clrf	FLAGS
	movf	1,0
	movwf	NEXT_RTCC

;----------------------------------------------------------------------
;  Main loop: one pass per display step
;----------------------------------------------------------------------
MAIN
	movlw	RTCC_STEP		; time of the next step
	addwf	NEXT_RTCC,1
WAIT_STEP
	movf	NEXT_RTCC,0
	subwf	1,0			; RTCC - NEXT_RTCC
	andlw	0x80
	bnz	WAIT_STEP		; not yet

	PAGE1
	call	SHOW_DIGIT		; next digit on the display
	call	READ_KEYS
	PAGE0

	incf	STEPS,1
	movf	STEPS,0
	xorlw	STEPS_PER_SEC
	skpz
	goto	MAIN
	clrf	STEPS

	btfss	FLAGS,RUNNING
	goto	MAIN
	lcall	COUNT_DOWN		; one second has passed
	PAGE0				; lcall left page 1 selected
	btfss	FLAGS,EXPIRED
	goto	MAIN

	call	ALARM
	goto	MAIN

;----------------------------------------------------------------------
;  The alarm: BEEPS beeps of 200 ms each
;----------------------------------------------------------------------
ALARM
	movlw	BEEPS
	movwf	BEEP_COUNT
ALARM_LOOP
	bsf	7,BUZZER
	WAITMS	BEEP_MS
	bcf	7,BUZZER
	WAITMS	BEEP_MS
	decfsz	BEEP_COUNT,1
	goto	ALARM_LOOP
	bcf	FLAGS,EXPIRED
	bcf	FLAGS,RUNNING
	retlw	0

;----------------------------------------------------------------------
;  Page 1: display, keys and time
;----------------------------------------------------------------------
	ORG	0x200

; Show the next digit: switch all off, set the segments, switch it on.
SHOW_DIGIT
	movlw	DIGIT_OFF
	movwf	5
	incf	DIGIT,0
	andlw	3
	movwf	DIGIT
	movlw	DIGITS
	addwf	DIGIT,0
	movwf	4			; FSR points to the digit
	movf	0,0			; the digit through the FSR
	PAGE0
	call	SEGMENTS
	movwf	6
	movf	DIGIT,0
	call	DIGIT_SELECT
	PAGE1
	movwf	5
	retlw	0

; Read the keys and act on those newly pressed.
READ_KEYS
	comf	7,0			; pressed keys as ones
	andlw	KEY_MASK
	movwf	KEYS
	xorwf	KEYS_OLD,0		; changed keys
	andwf	KEYS,0			; ... that are now pressed
	movwf	TEMP
	movf	KEYS,0
	movwf	KEYS_OLD

	btfsc	TEMP,KEY_CLEAR
	goto	KEY_CLEAR_PRESSED
	btfsc	TEMP,KEY_MIN
	goto	KEY_MIN_PRESSED
	btfss	TEMP,KEY_START
	retlw	0
	movlw	1 << RUNNING		; START/STOP toggles the run
	xorwf	FLAGS,1
	retlw	0

KEY_CLEAR_PRESSED
	clrf	SECONDS
	clrf	MINUTES
	bcf	FLAGS,RUNNING
	goto	TO_DIGITS

KEY_MIN_PRESSED
	incf	MINUTES,1
	movf	MINUTES,0
	xorlw	.100
	skpnz
	clrf	MINUTES			; 99 wraps to 0
	goto	TO_DIGITS

; One second less; at 00:00 the time has run out.
COUNT_DOWN
	movf	SECONDS,0
	iorwf	MINUTES,0
	bz	TIME_OUT
	tstf	SECONDS
	bnz	DEC_SECONDS
	movlw	.60
	movwf	SECONDS
	decf	MINUTES,1
DEC_SECONDS
	decf	SECONDS,1
	movf	SECONDS,0
	iorwf	MINUTES,0
	skpnz
TIME_OUT
	bsf	FLAGS,EXPIRED
	goto	TO_DIGITS

; Split MINUTES and SECONDS into the four display digits.
TO_DIGITS
	movf	MINUTES,0
	movwf	TEMP
	clrf	DIGITS
TENS_MIN
	movlw	.10
	subwf	TEMP,0
	skpc
	goto	ONES_MIN
	movwf	TEMP
	incf	DIGITS,1
	goto	TENS_MIN
ONES_MIN
	movf	TEMP,0
	movwf	DIGITS+1
	movf	SECONDS,0
	movwf	TEMP
	clrf	DIGITS+2
TENS_SEC
	movlw	.10
	subwf	TEMP,0
	btfss	3,CARRY
	goto	ONES_SEC
	movwf	TEMP
	incf	DIGITS+2,1
	goto	TENS_SEC
ONES_SEC
	movf	TEMP,0
	movwf	DIGITS+3
	retlw	0

;----------------------------------------------------------------------
;  Reset vector
;----------------------------------------------------------------------
	ORG	0x7FF
	goto	START

	END
