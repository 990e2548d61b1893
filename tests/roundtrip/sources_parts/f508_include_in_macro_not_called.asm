; part 12f508
; An include of a part's header in the body of a macro that is never called
; names no part: the part is the one of the include behind it.
setup   macro
        include "p12f509.inc"
        endm
        include "p12f508.inc"
start   movlw   5
        movwf   GPIO
        goto    start
        end
