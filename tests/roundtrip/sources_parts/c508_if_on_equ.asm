; part 12c508
; The part chosen by IF on an EQU: gpasm skips the other branch, its
; processor line, its header and the names defined there.
P509    EQU     0
        IF      P509
        list    p=12c509
        include "p12c509.inc"
Loop    equ     0x10
        ELSE
        list    p=12c508
        include "p12c508.inc"
LOOP    equ     0x11
        ENDIF
        __CONFIG _MCLRE_OFF & _CP_OFF & _WDT_OFF
start   movlw   5
        movwf   GPIO
        bsf     STATUS, PA0
        IF      P509 == 0
        movlw   LOOP
        ELSE
        movlw   Loop
        ENDIF
        tris    GPIO
        goto    start
        end
