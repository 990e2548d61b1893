; part 12c509
; The part chosen by IF on an EQU read in the radix that LIST R= sets: 10 is
; 0x0A in decimal, so gpasm takes the first branch.
        list    r=dec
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
