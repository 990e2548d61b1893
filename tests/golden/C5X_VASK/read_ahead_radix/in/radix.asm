        radix   dec
P509    EQU     10
        IF      P509 == 0x0A
        list    p=12c509
        include "p12c509.inc"
        ELSE
        list    p=12c508
        include "p12c508.inc"
        ENDIF
start   movlw   5
        movwf   GPIO
        goto    start
        end
