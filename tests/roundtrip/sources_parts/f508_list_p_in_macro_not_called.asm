; part 12f508
; A LIST P= in the body of a macro that is never called names no part:
; gpasm takes the part of the LIST behind it.
setup   macro
        list    p=12f509
        endm
        list    p=12f508
        include "p12f508.inc"
start   movlw   5
        movwf   GPIO
        goto    start
        end
