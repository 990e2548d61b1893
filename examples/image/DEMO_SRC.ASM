; DEMO_SRC.ASM - a small PIC16C57 program: count key presses on RA0 and
; show the count on port B, blink RC0 while waiting, and call a routine in
; program-memory page 1. Assemble with:  gpasm -p 16c57 DEMO_SRC.ASM
STATUS  EQU     3
PORTA   EQU     5
PORTB   EQU     6
PORTC   EQU     7
COUNT   EQU     8
DELAY1  EQU     9
DELAY2  EQU     0x0A
TEMP    EQU     0x0C
C       EQU     0
Z       EQU     2
PA0     EQU     5
PA1     EQU     6

        ORG     0
START   GOTO    MAIN

; a table of characters, read with RETLW
TABLE   ADDWF   2,1
        RETLW   'D'
        RETLW   'E'
        RETLW   'M'
        RETLW   'O'

MAIN    MOVLW   0x01
        TRIS    PORTA
        CLRW
        TRIS    PORTB
        TRIS    PORTC
        MOVLW   0x07
        OPTION
        CLRF    COUNT
        CLRF    PORTB
LOOP    BTFSC   PORTA,0
        GOTO    WAIT
        INCF    COUNT,1
        MOVF    COUNT,0
        MOVWF   PORTB
        BCF     STATUS,C
        RRF     COUNT,0
        MOVWF   TEMP
        MOVF    TEMP,1
        BTFSC   STATUS,Z
        GOTO    LOOP
        BCF     STATUS,PA0
        BSF     STATUS,PA1
        CALL    FAR
        BCF     STATUS,PA1
        MOVLW   0
        CALL    TABLE
        MOVWF   TEMP
        COMF    TEMP,1
        INCF    TEMP,1
WAIT    MOVLW   1
        XORWF   PORTC,1
        CALL    PAUSE
        GOTO    LOOP

PAUSE   MOVLW   0x40
        MOVWF   DELAY1
P1      CLRF    DELAY2
P2      DECFSZ  DELAY2,1
        GOTO    P2
        DECFSZ  DELAY1,1
        GOTO    P1
        CLRWDT
        RETLW   0

        ORG     0x400
FAR     SWAPF   TEMP,0
        ANDLW   0x0F
        IORWF   PORTB,1
        SLEEP
        RETLW   0

        END
