setup   macro
        list    p=12f509
        endm
        list    p=12f508
        include "p12f508.inc"
start   movlw   5
        movwf   GPIO
        goto    start
        end
