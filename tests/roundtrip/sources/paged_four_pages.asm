; four pages (PIC16C57): far calls and jumps selected with PA1:PA0 by BSF,
; BCF, a MOVWF STATUS of a known W and CLRF STATUS; a table of RETLW behind
; ADDWF PCL,F on page 3
        LIST    P=16C57
PCL     EQU     2
STATUS  EQU     3
PA0     EQU     5
PA1     EQU     6
        ORG     0
MAIN    BSF     STATUS,PA1
        BCF     STATUS,PA0
        CALL    SUB2            ; page 2
        BSF     STATUS,PA0
        BSF     STATUS,PA1
        CALL    SUB3            ; page 3
        CLRF    STATUS
        GOTO    MAIN
        ORG     0x400
SUB2    MOVLW   0x60
        MOVWF   STATUS          ; page 3
        GOTO    TAB3
DONE2   BCF     STATUS,PA1      ; page 0 for the caller
        RETLW   0
        ORG     0x600
TAB3    MOVLW   1
        CALL    GETCH
        MOVLW   0x40
        MOVWF   STATUS          ; page 2
        GOTO    DONE2
GETCH   ADDWF   PCL,F
        DT      "XY"
SUB3    RETLW   0
        ORG     0x7FF
        GOTO    MAIN
        END
