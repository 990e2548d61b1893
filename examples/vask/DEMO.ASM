; DEMO.ASM - four-digit event counter with serial report, PIC16C57
;
; Counts pulses on RTCC, shows the count on a multiplexed four-digit
; seven-segment display (segments on port B, digit drivers on port C,
; bits 4 to 7), reads two keys on port C, bits 0 and 1, and sends the
; count as text over a bit-banged serial line (port A, bit 3) when the
; SEND key is pressed.  The serial routines live in the second page and
; are reached with PAGECALL.
;
; Translate with:  VASK_C5X DEMO.ASM
; then assemble:   gpasm -p 16c57 DEMO.OUT

.PROCSET C57
.TITLE Event counter with serial report
.LAYOUT LENGTH 60
.START main
.BASE 10			; plain numbers are decimal on both sides

;--------------------------------------------------------------------
; Build options
;--------------------------------------------------------------------
debug = 0			; 1: fixed count, no key scan
baud_delay = 41			; loop count of one bit time at 4 MHz
digits = 4

;--------------------------------------------------------------------
; Register variables (bank 0, 08 to 0F and 10 to 1F)
;--------------------------------------------------------------------
count_lo = H'08			; pulse count, binary, 16 bits
count_hi = H'09
last_rtcc = H'0A		; RTCC value at the previous scan
digit_ptr = H'0B		; digit being shown, 0 to 3
temp = H'0C
bit_count = H'0D
tx_byte = H'0E
keys = H'0F			; key state of the previous scan
bcd = H'10			; four BCD digits, one per register
delay_cnt = H'14
msg_index = H'15
flags = H'16
rem_lo = H'17			; remainder of the decimal conversion
rem_hi = H'18
sub_lo = H'19			; power of ten being taken off
sub_hi = H'1A
new_lo = H'1B

; bits of flags
f_send = 0			; SEND key pressed, report wanted
f_clear = 1			; CLEAR key pressed

; port bits
tx_bit = 3			; serial output on port A
key_send = 0			; keys on port C, low active
key_clear = 1

;--------------------------------------------------------------------
; Macros
;--------------------------------------------------------------------

; Load a register with a literal.
.MACRO movlf, reg, value
	MOVE #value,W
	MOVE W,reg
.ENDMACRO

; Wait n times three cycles (n 1 to 255).
.MACRO pause, n
.LOCALMACRO PAUSE_LOOP
	MOVE #n,W
	MOVE W,delay_cnt
PAUSE_LOOP:
	DECSKIP,EQ delay_cnt
	JUMP PAUSE_LOOP
.ENDMACRO

; Add the working register to a 16-bit counter.
.MACRO add16, lo, hi
	ADD W,lo
	INC,CS hi
.ENDMACRO

; Serial line high, written directly in Microchip notation.
\BSF_TX	MACRO
\	BSF	5,3
\	ENDM

;--------------------------------------------------------------------
.CHAP Reset and main loop
;--------------------------------------------------------------------
.LOC 0
vector:	JUMP main

; Segment patterns of the digits 0 to 9 (bit 7 is the decimal point).
; Called with the digit in W; must stay in the first 256 words.
segments:
	ADD W,PCL
	RETMOVE #2'00111111,W	; 0
	RETMOVE #2'00000110,W	; 1
	RETMOVE #2'01011011,W	; 2
	RETMOVE #2'01001111,W	; 3
	RETMOVE #2'01100110,W	; 4
	RETMOVE #2'01101101,W	; 5
	RETMOVE #2'01111101,W	; 6
	RETMOVE #2'00000111,W	; 7
	RETMOVE #2'01111111,W	; 8
	RETMOVE #2'01101111,W	; 9

; Digit driver bit (port C) for the digit number in W.
drivers:
	ADD W,PCL
	RETMOVE #H'10,W
	RETMOVE #H'20,W
	RETMOVE #H'40,W
	RETMOVE #H'80,W

main:
	CLR count_lo
	CLR count_hi
	CLR flags
	CLR digit_ptr
	MOVE #H'FF,W
	MOVE W,keys
	; RTCC counts pulses on its pin, rising edge, no prescaler
	MOVE #2'00101000,W
	MOVE W,OPTION
	MOVE #0,W
	MOVE W,TRISA		; all of port A drives
	MOVE W,TRISB		; all of port B drives
	MOVE #H'0F,W
	MOVE W,TRISC		; port C: keys in, digit drivers out
	BSF_TX			; serial line idle high
	MOVE RTCC,W
	MOVE W,last_rtcc

.IF debug.EQ.1
	movlf count_lo, D'57
	movlf count_hi, 0
.ENDIF

loop:	CLRWDT
	CALL count_pulses
.IF debug.EQ.0
	CALL scan_keys
.ENDIF
	CALL to_bcd
	CALL show_digit
	TESTSKIP,BC flags:#f_send
	CALL report
	TESTSKIP,BC flags:#f_clear
	CALL clear_count
	pause 200
	JUMP loop

;--------------------------------------------------------------------
.CHAP Counting
;--------------------------------------------------------------------

; Add the pulses seen since the last call to the 16-bit count.
count_pulses:
	MOVE RTCC,W
	MOVE W,temp
	MOVE last_rtcc,W
	SUB W,temp		; temp := new - old
	MOVE temp,W
	add16 count_lo, count_hi
	MOVE RTCC,W
	MOVE W,last_rtcc
	; the display has four digits: start again at 9984 (2700h)
	MOVE #H'27,W
	SUB count_hi,W		; W := count_hi - 27h
	JUMP,CC in_range$
	CLR count_lo
	CLR count_hi
in_range$:
	RET

clear_count:
	CLR count_lo
	CLR count_hi
	CLR flags:#f_clear
	RET

; Read the keys; a key counts when it went from high to low.
scan_keys:
	MOVE PORTC,W
	MOVE W,temp
	NOT temp,W		; pressed keys as ones
	AND keys,W		; ... that were up before
	MOVE W,bit_count
	TESTSKIP,BC bit_count:#key_send
	SET flags:#f_send
	TESTSKIP,BC bit_count:#key_clear
	SET flags:#f_clear
	MOVE temp,W
	MOVE W,keys
	RET

; Binary count to four BCD digits.
to_bcd:
	MOVE count_lo,W
	MOVE W,rem_lo
	MOVE count_hi,W
	MOVE W,rem_hi
	movlf sub_hi, 1000.SR.8
	movlf sub_lo, 1000.AND.H'FF
	CALL digit16
	MOVE W,bcd
	CLR sub_hi
	movlf sub_lo, 100
	CALL digit16
	MOVE W,bcd+1
	movlf sub_lo, 10
	CALL digit16
	MOVE W,bcd+2
	MOVE rem_lo,W
	MOVE W,bcd+3
	RET

; One decimal digit: how often sub_hi:sub_lo goes into rem_hi:rem_lo.
; The remainder is left in rem_hi:rem_lo, the digit in W.
digit16:
	CLR temp
again$:	MOVE sub_lo,W
	SUB rem_lo,W		; W := rem_lo - sub_lo
	MOVE W,new_lo
	MOVE sub_hi,W
	SKIP,CS			; a borrow from the low byte:
	INC sub_hi,W		; take one more from the high byte
	SUB rem_hi,W		; W := rem_hi - W
	JUMP,CC done$		; below zero: the digit is complete
	MOVE W,rem_hi
	MOVE new_lo,W
	MOVE W,rem_lo
	INC temp
	JUMP again$
done$:	MOVE temp,W
	RET

; Show the next digit of the display.
show_digit:
	MOVE #H'0F,W
	AND W,PORTC		; all digit drivers off
	INC digit_ptr
	MOVE #digits,W
	SUB digit_ptr,W		; W := digit_ptr - digits
	SKIP,CC
	CLR digit_ptr
	MOVE #bcd,W
	ADD digit_ptr,W
	MOVE W,FSR
	MOVE {FSR},W
	CALL segments
	MOVE W,PORTB
	MOVE digit_ptr,W
	CALL drivers
	OR W,PORTC		; this digit's driver on
	RET

;--------------------------------------------------------------------
.CHAP Serial report
;--------------------------------------------------------------------

; Send "COUNT=" and the four digits, then CR LF.
report:
	CLR flags:#f_send
	CLR msg_index
next_char$:
	MOVE msg_index,W
	CALL message
	MOVE W,temp
	TEST temp
	JUMP,ZS digits_out$
	MOVE temp,W
	PAGECALL 11^send_byte
	CLR STATUS:#5		; back to page 0
	CLR STATUS:#6
	INC msg_index
	JUMP next_char$
digits_out$:
	CLR digit_ptr
digit_loop$:
	MOVE #bcd,W
	ADD digit_ptr,W
	MOVE W,FSR
	MOVE #"0",W
	ADD {FSR},W
	PAGECALL send_byte
	CLR STATUS:#5
	CLR STATUS:#6
	INC digit_ptr
	MOVE #digits,W
	SUB digit_ptr,W
	JUMP,ZC digit_loop$
	MOVE #H'0D,W
	PAGECALL send_byte
	MOVE #H'0A,W
	PAGECALL send_byte
	CLR STATUS:#5
	CLR STATUS:#6
	CLR digit_ptr
	RET

; Characters of the report text, 0 at the end.
message:
	ADD W,PCL
	RETMOVE #"C",W
	RETMOVE #"O",W
	RETMOVE #"U",W
	RETMOVE #"N",W
	RETMOVE #"T",W
	RETMOVE #"=",W
	RETMOVE #0,W

;--------------------------------------------------------------------
.CHAP Tables kept for the service tools
;--------------------------------------------------------------------
.EVEN
version:
.STRING "Event counter 1.2"
copyright:
.ASCIZ "(c) 1994"
.ALIGN 4
limits:
.DATA.16 1000, H'3E8, 2'1111101000, Q'1750
.16 APC, limits+3
calib:
.BLK.16 2
.FILL.16 3,H'0FFF
.LIST 0
.ASCIZE "unused area"
.ENDLIST

;--------------------------------------------------------------------
.CHAP Serial output (page 1)
;--------------------------------------------------------------------
.LOC 16'200

; Send the byte in W: start bit, eight data bits, stop bit.
send_byte:
	MOVE W,tx_byte
	MOVE #8,W
	MOVE W,bit_count
	CLR PORTA:#tx_bit	; start bit
	CALL bit_wait
bit$:	SR tx_byte		; next bit into carry
	SKIP,CS
	CLR PORTA:#tx_bit
	SKIP,CC
	SET PORTA:#tx_bit
	CALL bit_wait
	DECSKIP,EQ bit_count
	JUMP bit$
	SET PORTA:#tx_bit	; stop bit
	CALL bit_wait
	RET

; One bit time.
bit_wait:
	MOVE #baud_delay,W
	MOVE W,delay_cnt
wait$:	NOP
	DECSKIP,ZS delay_cnt
	JUMP wait$
	RET

.BASE 16
mask = 0F0
.BASE 10'10
mask_count = mask.SR.4 + 1

	SLEEP			; never reached
.END
