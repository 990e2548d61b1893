; part 10f202
; The shape of MPLAB X's template for a PIC10F202, with unnamed data
; and code sections as many projects write them.
#include "p10f202.inc"

; CONFIG
; __config 0xFFB
 __CONFIG _WDTE_OFF & _CP_OFF & _MCLRE_OFF

    udata
counter     res 1
buffer      res 4
pointer     res 1

RES_VECT  CODE    0x0000            ; processor reset vector
    movwf   OSCCAL
    GOTO    START                   ; go to beginning of program

MAIN_PROG CODE                      ; let linker place main program

START
    movlw   buffer
    movwf   FSR
    movlw   4
    movwf   counter
fill_loop
    clrf    INDF
    incf    FSR, f
    decfsz  counter, f
    goto    fill_loop
    movf    buffer+3, w
    movwf   pointer
    GOTO $                          ; loop forever

    END
