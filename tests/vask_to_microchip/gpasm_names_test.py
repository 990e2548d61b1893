#!/usr/bin/env python3
"""VASK_C5X /G for a part named by its name: the special registers and STATUS
bits by the header's names where gpasm reads that header, the numbers where
the source rules the names out; gpasm assembles each output without -p into
the words the source means.

usage: gpasm_names_test.py VASK_C5X GPASM GOLDEN_DIR

For each golden case below (tests/golden/VASK_C5X/<case>): its in/ folder is
copied into a temporary folder, VASK_C5X runs there on the parameters of its
cmd file, gpasm assembles what VASK_C5X wrote, and every word of that image is
compared with the expected words: written by hand from the VASK source, or,
for a disassembly, the words of the image it was made of. The inputs must be
unchanged afterwards.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from gpasm_switch_test import snapshot, words_of_hex

GOLDEN = None  # the golden folder, from the command line

CASES = {
    # names, the header included behind LIST P= (PIC12F509, two pages)
    "gpasm_names_own_source": {
        0x000: 0x025,  # MOVE W,OSCCAL: MOVWF 5
        0x001: 0xC08,  # MOVLW 0x08
        0x002: 0x006,  # TRIS 6
        0x003: 0x061,  # CLR RTCC: CLRF 1
        0x004: 0x060,  # CLR {FSR}: CLRF 0
        0x005: 0x024,  # MOVWF 4
        0x006: 0x1E2,  # ADD W,PCL: ADDWF 2,F
        0x007: 0x766,  # LOOP: BTFSS 6,3
        0x008: 0x643,  # JUMP,ZS: BTFSC 3,2
        0x009: 0xA07,  #   GOTO LOOP
        0x00A: 0x703,  # SKIP,CS: BTFSS 3,0
        0x00B: 0x403,  # CLRC: BCF 3,0
        0x00C: 0x543,  # SETZ: BSF 3,2
        0x00D: 0x403,  # SL COUNT: BCF 3,0
        0x00E: 0x367,  #   RLF 7,F
        0x00F: 0x643,  # DEC,ZS COUNT: BTFSC 3,2
        0x010: 0x0E7,  #   DECF 7,F
        0x011: 0x6E3,  # TESTSKIP,BC F:#7: BTFSC 3,7
        0x012: 0x5A3,  # PAGEJUMP FAR: BSF 3,5
        0x013: 0xA00,  #   GOTO 0x200
        0x200: 0x4A3,  # FAR: PAGEJUMP START: BCF 3,5
        0x201: 0xA00,  #   GOTO 0
        0xFFF: 0xFEA,  # .CONFIG 16'FEA
    },
    # names, the header the source includes itself (PIC12F508)
    "gpasm_names_header_included": {
        0x000: 0x025,  # MOVWF 5
        0x001: 0x406,  # CLR GPIO:#GP0: BCF 6,0
        0x002: 0x643,  # LOOP: TESTSKIP,BC F:#Z: BTFSC 3,2
        0x003: 0xA02,  # GOTO LOOP
        0xFFF: 0xFEA,  # _IntRC_OSC & _WDT_OFF & _CP_OFF & _MCLRE_OFF
    },
    # numbers: C defined with another value than the header's
    "gpasm_names_defined_otherwise": {
        0x000: 0x026,  # MOVWF 6
        0x001: 0x703,  # SKIP,CS: BTFSS 3,0
        0x002: 0xC05,  # MOVLW C, C = 5
    },
    # numbers: an insert that is not read here (it defines Z as 5)
    "gpasm_names_unread_insert": {
        0x000: 0x026,  # MOVWF 6
        0x001: 0x443,  # CLRZ: BCF 3,2
    },
    # DIS_C5X's VASK output of a part named by its name: the image again
    "gpasm_names_disassembly_12f508": "DIS_C5X/part_12f508_calibration_config_ids/in/A508.HEX",
    "gpasm_names_disassembly_four_pages": "DIS_C5X/part_pagejump_four_pages/in/P57.HEX",
}


def run_case(vask, gpasm, name, expected):
    case = os.path.join(GOLDEN, "VASK_C5X", name)
    if isinstance(expected, str):
        expected = words_of_hex(os.path.join(GOLDEN, expected))
    if not expected:
        return ["no words expected"]
    with open(os.path.join(case, "cmd")) as f:
        params = f.read().splitlines()
    failures = []
    with tempfile.TemporaryDirectory(prefix="c5x_gpasm_names_") as work:
        for entry in os.listdir(os.path.join(case, "in")):
            shutil.copy(os.path.join(case, "in", entry), work)
        before = snapshot(work)
        run = subprocess.run([vask] + params, cwd=work, stdin=subprocess.DEVNULL, capture_output=True)
        if run.returncode != 0 or run.stderr or not run.stdout.endswith(b"Errors: 0\n"):
            return ["VASK_C5X ended with status %d: %s" % (
                run.returncode, (run.stderr or run.stdout).decode(errors="replace"))]
        after = snapshot(work)
        failures += ["the input %s changed" % n for n, data in before.items() if after.get(n) != data]
        asm = subprocess.run([gpasm, "-o", "prog.hex", params[1]], cwd=work,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True)
        if asm.returncode != 0 or "Error" in asm.stdout + asm.stderr:
            return failures + ["gpasm failed (status %d):\n%s%s" % (asm.returncode, asm.stdout, asm.stderr)]
        words = words_of_hex(os.path.join(work, "prog.hex"))
        for at in sorted(set(words) | set(expected)):
            got, want = words.get(at), expected.get(at)
            if got != want:
                failures.append("address %03X: %s, want %s" % (
                    at, "no word" if got is None else "%03X" % got, "no word" if want is None else "%03X" % want))
    return failures


def main():
    global GOLDEN
    vask, gpasm, GOLDEN = sys.argv[1:4]
    failed = 0
    for name, expected in CASES.items():
        failures = run_case(vask, gpasm, name, expected)
        for f in failures:
            print("FAIL %s: %s" % (name, f))
        failed += bool(failures)
        if not failures:
            print("ok   %s" % name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
