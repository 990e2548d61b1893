; two pages (PIC16C56): far jumps and calls selected with PA0, a table of
; RETLW behind ADDWF PCL,F, a jump table of GOTOs, and a jump where paths of
; both pages meet
        LIST    P=16C56
PCL     EQU     2
STATUS  EQU     3
PORTA   EQU     5
COUNT   EQU     8
PA0     EQU     5
        ORG     0
MAIN    MOVLW   2
        CALL    TABLE           ; a DT table on page 0
        BSF     STATUS,PA0
        CALL    FAR             ; to page 1
        GOTO    FAR2            ; RETLW left PA0 set: page 1
TABLE   ADDWF   PCL,F
        DT      "ABC"
BACK   MOVF    COUNT,W
        BCF     STATUS,PA0
        CALL    TABLE           ; W from a register: every entry of the table
        BTFSC   PORTA,0
        BSF     STATUS,PA0
        GOTO    MAIN            ; PA0 may be 0 or 1 here
        ORG     0x200
FAR     MOVWF   COUNT
        RETLW   0
FAR2    MOVF    COUNT,W
        ANDLW   1
        ADDWF   PCL,F
        GOTO    ONE             ; a jump table on page 1
        GOTO    TWO
ONE     BCF     STATUS,PA0
        GOTO    BACK           ; back to page 0
TWO     CALL    FAR
        GOTO    FAR2
        ORG     0x3FF
        GOTO    MAIN            ; the reset vector: PA0 is 0
        END
