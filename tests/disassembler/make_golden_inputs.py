#!/usr/bin/env python3
"""Write the inputs (cmd, stdin, in/*.BIN) of the DIS_C5X golden cases.

The expected files of each case (stdout, status, out/) are kept beside them
and are not written here. Run from anywhere:
    python3 tests/disassembler/make_golden_inputs.py
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'golden', 'DIS_C5X')


def words(*ws):
    return b''.join(struct.pack('<H', w) for w in ws)


SMALL = words(0x0C3F, 0x0026, 0x0A00)  # MOVLW 3F; MOVWF 6; GOTO 0

# One word of every decode entry, in table order, two data words at the end.
DECODE_ENTRIES = words(
    0x01EA, 0x0E3F, 0x0165, 0x0466, 0x0565, 0x06F0, 0x07F0, 0x0905, 0x006A, 0x0040,
    0x0004, 0x024A, 0x00EA, 0x02EC, 0x0B01, 0x0284, 0x03EC, 0x0D01, 0x0107, 0x020E,
    0x0C3F, 0x0026, 0x0000, 0x0002, 0x0800, 0x036C, 0x030C, 0x0003, 0x00A9, 0x03A3,
    0x0005, 0x0006, 0x0007, 0x0F80, 0x01A0, 0x0041, 0xF00F)

# Every macro row and its fall-back.
MACROS = words(
    0x0403, 0x032C,          # SR
    0x0403, 0x034C,          # SL
    0x0403, 0x0000,          # CLRC, NOP
    0x0423, 0x0443,          # CLRD, CLRZ
    0x04A3, 0x04C3, 0x0923,  # PAGECALL page 0
    0x04A3, 0x05C3, 0x0923,  # PAGECALL page 2
    0x04A3, 0x0000,          # CLR F:#B_05, NOP
    0x0503, 0x0523, 0x0543,  # SETC, SETD, SETZ
    0x05A3, 0x04C3, 0x0930,  # PAGECALL page 1
    0x05A3, 0x05C3, 0x0923,  # PAGECALL page 3
    0x05A3, 0x04C3, 0x0A05,  # BSF, BCF, GOTO: no PAGEJUMP on the PIC16C54
    0x0603, 0x02AD,          # INC,CS
    0x0623, 0x00CD,          # DEC,DS with W
    0x0643, 0x0A00,          # JUMP,ZS
    0x0603, 0x0000,          # SKIP,CC, NOP
    0x0703, 0x0A00,          # JUMP,CC
    0x0723, 0x0000,          # SKIP,DS, NOP
    0x0743, 0x0A00,          # JUMP,ZC
    0x0703, 0x02AD,          # SKIP,CS, INC
    0x0663,                  # TESTSKIP on STATUS bit 3
    0x026E, 0x02AE,          # NEG
    0x026E, 0x0000,          # NOT, NOP
    0x022E, 0x020E,          # TEST, MOVE with W
    0x0107, 0x0007,          # register 7 and TRIS 7 on a PIC16C54
    0x026E)                  # COMF at the end: the look-ahead reads 0

AREA_EXAMPLE = words(0x0A03, 0x0FFF, 0x0FFF, 0x0906, 0x0A04, 0x0FFF, 0x0800, 0x0FFF, 0x0FFF)

# GOTO 4; three zero words; MOVLW 'A'; GOTO 5; two data words
LISTING = words(0x0A04, 0x0000, 0x0000, 0x0000, 0x0C41, 0x0A05, 0x0C3F, 0x0A05)

# bits 3 and 7, literals 0 and 3F, registers 8, 9 and C, a PAGECALL to 230
SYMBOL_LIST = words(0x0568, 0x04E9, 0x0C3F, 0x002C, 0x0800, 0x05A3, 0x04C3, 0x0930, 0x0A00)

# GOTO 3; BSF 3,5; BCF 3,6; CALL 23; GOTO 4: the area at 3 starts on the
# CALL, which the GOTO names: no PAGECALL takes it in
NEW_SYMBOL = words(0x0A03, 0x05A3, 0x04C3, 0x0923, 0x0A04)

# the same with an erased word in front of the page select: the words in
# front of the CALL stay data
NEW_SYMBOL_ERASED = words(0x0A04, 0x0FFF, 0x05A3, 0x04C3, 0x0923, 0x0A05)

# code that nothing reaches between code: a word behind a GOTO, a routine
# no CALL names, jump-table entries; data there: a RETLW table, a fill of 16
# NOPs and erased words behind the last code
UNREACHED = words(
    0x0A02, 0x0CFF,                  # GOTO main; MOVLW FF that the GOTO skips
    0x0070, 0x02B0, 0x0A0F,          # main: CLRF 10; loop: INCF 10,F; GOTO 0F
    0x0210, 0x0E0F, 0x0031, 0x0800,  # a routine no CALL names, up to its RETLW
    0x083F, 0x0806, 0x085B, 0x084F,  # a RETLW table
    0x0A03, 0x0A02,                  # jump-table entries
    0x0A03,                          # 0F: GOTO loop
    *([0x0000] * 16), 0x0FFF, 0x0FFF)  # a fill and erased words behind the code

# every word calls the next one: the 61st nested target is too deep
NESTING = words(*[0x0900 + i for i in range(1, 63)])

# SR (two words), a GOTO to its second word, a PAGECALL and a GOTO to one
# address: the label at the RRF splits the SR
LABELS = words(0x0403, 0x032C, 0x0A01, 0x04A3, 0x04C3, 0x0907, 0x0A07, 0x0000)

ODD = bytes([0x3F, 0x0C, 0x41])  # MOVLW 3F and a lone byte

# GOTO 1 and a lone byte: the label line of the lone byte defines A_01 once
ODD_TARGET = bytes([0x01, 0x0A, 0x00])

# BSF 3,5; BCF 3,6; CALL 23; BCF 3,5; GOTO 2: pass 1 reads a PAGECALL before
# it meets the GOTO to its CALL; pass 2 knows the label and splits it
LABEL_IN_PASS_2 = words(0x05A3, 0x04C3, 0x0923, 0x04A3, 0x0A02)

# COMF and INCF make NEG only for COMF f,1 and INCF of the same f
NEG_PAIRS = words(
    0x0260, 0x02A4,          # COMF INDF,1; INCF FSR,1: two statements
    0x026E, 0x028E,          # COMF 0E,1; INCF 0E,0: NEG V_0E,W
    0x024E, 0x02AE,          # COMF 0E,0; INCF 0E,1: two statements
    0x026E, 0x02AF,          # COMF 0E,1; INCF 0F,1: two statements
    0x026F, 0x02AF)          # COMF 0F,1; INCF 0F,1: NEG V_0F

# Targets that no label line defines, with area detection: 3 lies in a data
# area (first referenced by the data word at 1), 240 lies outside the image;
# 6 and 9, the second word of an SR and the third word of a PAGECALL in pass
# 1, stand on statements of their own in pass 2 (new symbols there).
UNDEFINED_TARGETS = words(
    0x0A05,                  # 0: GOTO 5
    0x0A03, 0x0041, 0x0042,  # 1: data words, the first reads as GOTO 3
    0x0FFF,                  # 4: data
    0x0403, 0x032C,          # 5: SR 0C
    0x05A3, 0x04C3, 0x0940,  # 7: PAGECALL 240
    0x0909,                  # 10: CALL 9
    0x0906,                  # 11: CALL 6
    0x0A03)                  # 12: GOTO 3

# a 16F527 program whose interrupt routine no jump names: GOTO 8; erased
# words; 4: INCF 10,F; RETFIE (the interrupt vector); erased words; CLRF 10;
# GOTO 9
INTERRUPT = words(0x0A08, 0x0FFF, 0x0FFF, 0x0FFF, 0x02B0, 0x001F, 0x0FFF, 0x0FFF, 0x0070, 0x0A09)


def image_of(length, fill, pieces):
    """An image of length words of fill with the words of each piece at its address."""
    image = [fill] * length
    for address, piece in pieces:
        image[address:address + len(piece)] = piece
    return words(*image)


# A 12F508 program with a table of each kind, erased words between:
TABLES = image_of(0x102, 0x0FFF, [
    (0x000, [0x0A20]),                                   # GOTO main
    (0x001, [0x01E2] + [0x0800 | ord(c) for c in "Hello"] + [0x0800]),  # ADDWF PCL,F; a text
    (0x008, [0x0022]),                                   # MOVWF PCL: W is a base and an index
    (0x010, [0x0A30, 0x0A32, 0x0A34]),                   # the GOTO table MOVLW 10; ADDWF 10,W; CALL 8 enters
    (0x020, [0x0C00, 0x0901, 0x0C10, 0x01D0, 0x0908, 0x093A, 0x09FD, 0x0A20]),  # main
    (0x030, [0x0071, 0x0800, 0x02B1, 0x0800, 0x00F1, 0x0800]),  # three routines
    (0x036, [0x083F, 0x0806, 0x085B, 0x084F]),          # a table right behind a routine that nothing enters
    (0x03A, [0x0C3D, 0x01D2, 0x0022, 0x0801, 0x0802, 0x0804]),  # MOVLW 3D; ADDWF 12,W; MOVWF PCL; a table
    (0x0FD, [0x01E2, 0x0A30, 0x0A32, 0x0BF0, 0x0000]),  # a jump table that ends at 16'100: GOTO 1F0 is none of it
])

# A names file's TABLE range makes a table of one RETLW (no table found),
# its DATA and CODE ranges win over two tables found; the third is written
# as a TABLE line.
NAMED_TABLES = words(0x0A00, 0x0841, 0x0FFF, 0x0801, 0x0802, 0x0FFF, 0x0803, 0x0804, 0x0FFF, 0x0805, 0x0806)
NAMED_TABLES_NAMES = b"TABLE 1 1\r\nDATA 3 4\r\nCODE 6 7\r\n"

CASES = {
    # name: (parameters, stdin, {file: bytes})
    'cmdline_no_parameter': ([], None, {}),
    'cmdline_name': (['PROG'], None, {'PROG.BIN': SMALL}),
    'cmdline_extension_ignored': (['prog.xyz'], None, {'prog.bin': SMALL}),
    'cmdline_listing': (['PROG/L'], None, {'PROG.BIN': SMALL}),
    'cmdline_other_output': (['PROG', 'OUT/O'], None, {'PROG.BIN': SMALL}),
    'cmdline_debug_listing': (['PROG/D/L'], None, {'PROG.BIN': SMALL}),
    'cmdline_missing_image': (['PROG'], None, {}),
    'entries_all_six': (['PROG', '/C:54,Y,N,100,N,Y'], None, {'PROG.BIN': SMALL}),
    'entries_empty_to_keyboard': (['PROG', '/C:54,,N'], 'Y\n\n\n\n', {'PROG.BIN': SMALL}),
    'entries_help_example': (['PROG', '/C:71,N,N,0,Y'], '57\n\n\n\n\n', {'PROG.BIN': SMALL}),
    'dialogue_invalid_answers': (['PROG'], '71\n5\n\nyes\ny\nNO\n\n1G\n00000010\nYES\n', {'PROG.BIN': SMALL}),
    'decode_every_entry': (['ENTRIES', '/C:57,N,Y,0,N,N'], None, {'ENTRIES.BIN': DECODE_ENTRIES}),
    'macros_every_row': (['MACROS', '/C:54,N,N,0,N,N'], None, {'MACROS.BIN': MACROS}),
    'macros_without_suffixes': (['MACROS', '/C:54,Y,N,0,N,N'], None, {'MACROS.BIN': MACROS}),
    'areas_example': (['AREAS', '/C:57,N,N,0,N,Y'], None, {'AREAS.BIN': AREA_EXAMPLE}),
    'areas_listing_fill': (['PROG/L', '/C:57,N,N,0,N,Y'], None, {'PROG.BIN': LISTING}),
    'areas_too_deep': (['DEEP', '/C:57,N,N,0,N,Y'], None, {'DEEP.BIN': NESTING}),
    'areas_new_symbol_in_pass_2': (['PAGE', '/C:57,N,N,0,N,Y'], None, {'PAGE.BIN': NEW_SYMBOL}),
    'areas_new_symbol_behind_erased_word': (['PAGE', '/C:57,N,N,0,N,Y'], None, {'PAGE.BIN': NEW_SYMBOL_ERASED}),
    'areas_unreached_code': (['PROG', '/C:16F54,N,N,0,N,Y'], None, {'PROG.BIN': UNREACHED}),
    'areas_unreached_code_listing': (['PROG/L', '/C:16F54,N,N,0,N,Y'], None, {'PROG.BIN': UNREACHED}),
    'areas_interrupt_vector': (['IRQ', '/C:16F527,N,N,0,N,Y'], None, {'IRQ.BIN': INTERRUPT}),
    'mchip_interrupt_vector': (['IRQ', '/C:16F527,N,N,0,N,Y', '/G'], None, {'IRQ.BIN': INTERRUPT}),
    'tables_every_kind': (['TBL', '/C:12F508,N,N,0,N,Y'], None, {'TBL.BIN': TABLES}),
    'mchip_tables_every_kind': (['TBL', '/C:12F508,N,N,0,N,Y', '/G'], None, {'TBL.BIN': TABLES}),
    'names_tables': (['TBL', '/C:12F508,N,N,0,N,Y', '/W:GEN.NAM'], None,
                     {'TBL.BIN': NAMED_TABLES, 'TBL.NAM': NAMED_TABLES_NAMES}),
    'empty_image': (['EMPTY', '/C:57,N,N,0,N,Y'], None, {'EMPTY.BIN': b''}),
    'odd_length_without_areas': (['ODD', '/C:57,N,N,0,N,N'], None, {'ODD.BIN': ODD}),
    'odd_length_with_areas': (['ODD', '/C:57,N,N,0,N,Y'], None, {'ODD.BIN': ODD}),
    'one_pass': (['PROG', '/C:57,N,N,0,Y'], None, {'PROG.BIN': words(0x0C3F, 0x0026, 0x06F0, 0x0BFF)}),
    'one_pass_listing': (['PROG/L', '/C:57,N,N,10,Y'], None, {'PROG.BIN': words(0x0C3F, 0x0403, 0x032C)}),
    'labels_in_macro_and_shared': (['LABELS/L', '/C:57,N,N,0,N,N'], None, {'LABELS.BIN': LABELS}),
    'labels_defined_in_symbol_list': (['UNDEF', '/C:57,N,N,0,N,Y'], None, {'UNDEF.BIN': UNDEFINED_TARGETS}),
    'labels_known_in_pass_2_split_pagecall': (['LATE', '/C:57,N,N,0,N,N'], None, {'LATE.BIN': LABEL_IN_PASS_2}),
    'odd_length_target_on_last_byte': (['ODD', '/C:57,N,N,0,N,N'], None, {'ODD.BIN': ODD_TARGET}),
    'macros_neg_two_registers': (['NEG/L', '/C:57,N,N,0,N,N'], None, {'NEG.BIN': NEG_PAIRS}),
    'symbol_list_example': (['SYMS', '/C:57,N,N,0,N,N'], None, {'SYMS.BIN': SYMBOL_LIST}),
    'progress_stars': (['NOPS'], None, {'NOPS.BIN': words(*[0] * 250)}),
    'start_address_wraps': (['WRAP', '/C:57,N,N,FFFFFFFF,N,N'], None, {'WRAP.BIN': words(0x0A00, 0x0A00)}),
}


def main():
    for name, (params, stdin, files) in CASES.items():
        case = os.path.join(ROOT, name)
        os.makedirs(case, exist_ok=True)
        if params:
            with open(os.path.join(case, 'cmd'), 'w') as f:
                f.write(''.join(p + '\n' for p in params))
        if stdin is not None:
            with open(os.path.join(case, 'stdin'), 'w') as f:
                f.write(stdin)
        for file, data in files.items():
            os.makedirs(os.path.join(case, 'in'), exist_ok=True)
            with open(os.path.join(case, 'in', file), 'wb') as f:
                f.write(data)


if __name__ == '__main__':
    main()
