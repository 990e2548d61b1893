#!/usr/bin/env python3
"""VASK_C5X /G writes Microchip source that gpasm assembles as it stands, into
the words the VASK source means.

usage: gpasm_switch_test.py VASK_C5X GPASM CASE

CASE is the golden case tests/golden/VASK_C5X/gpasm_switch: its in/ folder is
copied into a temporary folder, VASK_C5X runs there on the parameters of its
cmd file, gpasm assembles what VASK_C5X wrote, and every word of the image
gpasm made is compared with the words below, written by hand from the VASK
source (in/prog.vsk). The inputs must be unchanged afterwards.
"""
import os
import shutil
import subprocess
import sys
import tempfile

# address: word, what the VASK source (and defs.inc) means, in program order
EXPECTED = {
    0x000: 0xC27,  # MOVE #quote,W: MOVLW 0x27, an apostrophe
    0x001: 0xC22,  # MOVE #"""",W: MOVLW 0x22
    0x002: 0xC5C,  # MOVE #"\",W: MOVLW 0x5C
    0x003: 0xC19,  # MOVE #25,W: decimal 25
    0x004: 0xC01,  # MOVE #LIMIT .LOR. 0 .LAND. .LNOT.1,W: 20 || (0 && 0) = 1
    0x005: 0x4A4,  # .MCHIP banksel V_0C: BCF FSR,5 (bank 0 of the PIC16C57)
    0x006: 0x4C4,  #   and BCF FSR,6
    0x007: 0x708,  # TESTSKIP,BS v_08:#0: BTFSS 8,0
    0x008: 0xA00,  # JUMP start: GOTO 0
    0x009: 0x069,  # .ASCII "it's \": i t ' s blank backslash
    0x00A: 0x074,
    0x00B: 0x027,
    0x00C: 0x073,
    0x00D: 0x020,
    0x00E: 0x05C,
    0x00F: 0x000,  # .FILL.16 3,0
    0x010: 0x000,
    0x011: 0x000,
    0x012: 0xFFF,  # .FILL.16 count,16'FFF with count = 2
    0x013: 0xFFF,
    0x014: 0xFFF,  # .BLK.16 2: erased words
    0x015: 0xFFF,
    0x040: 0x841,  # table: RETMOVE #i_41,W: RETLW 0x41
    0x041: 0x000,  # twice NOP: the macro gives NOP, NOP
    0x042: 0x000,
    0x800: 0x001,  # .IDLOCS 16'1234: one digit a word
    0x801: 0x002,
    0x802: 0x003,
    0x803: 0x004,
    0xFFF: 0xFF9,  # .CONFIG 16'FF9
}


def words_of_hex(path):
    """The words of an Intel HEX file (byte address / 2, low byte first)."""
    data, upper = {}, 0
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            rec = bytes.fromhex(line[1:])
            if line[0] != ":" or sum(rec) & 0xFF or len(rec) != rec[0] + 5:
                sys.exit("%s: a faulty record: %s" % (path, line))
            kind, at = rec[3], upper + (rec[1] << 8 | rec[2])
            if kind == 0:
                for i, b in enumerate(rec[4:-1]):
                    data[at + i] = b
            elif kind == 4:
                upper = (rec[4] << 8 | rec[5]) << 16
            elif kind == 1:
                break
    words = {}
    for at in sorted(data):
        if at % 2 == 0:
            if at + 1 not in data:
                sys.exit("%s: half a word at byte %X" % (path, at))
            words[at // 2] = data[at] | data[at + 1] << 8
    return words


def snapshot(folder):
    files = {}
    for root, _, names in os.walk(folder):
        for n in names:
            p = os.path.join(root, n)
            with open(p, "rb") as f:
                files[os.path.relpath(p, folder)] = f.read()
    return files


def main():
    vask, gpasm, case = sys.argv[1:4]
    with open(os.path.join(case, "cmd")) as f:
        params = f.read().splitlines()
    failures = []
    with tempfile.TemporaryDirectory(prefix="c5x_gpasm_switch_") as work:
        shutil.copytree(os.path.join(case, "in"), work, dirs_exist_ok=True)
        before = snapshot(work)
        run = subprocess.run([vask] + params, cwd=work, stdin=subprocess.DEVNULL, capture_output=True)
        if run.returncode != 0 or run.stderr:
            sys.exit("VASK_C5X ended with status %d: %s" % (run.returncode, run.stderr.decode(errors="replace")))
        if not run.stdout.endswith(b"Errors: 0\n"):
            sys.exit("VASK_C5X reported errors:\n" + run.stdout.decode(errors="replace"))
        after = snapshot(work)
        for name, data in before.items():
            if after.get(name) != data:
                failures.append("the input %s changed" % name)
        output = params[1]
        if not os.path.isfile(os.path.join(work, output)):
            sys.exit("VASK_C5X wrote no %s" % output)
        asm = subprocess.run([gpasm, "-p", "16c57", "-o", "prog.hex", output], cwd=work,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True)
        if asm.returncode != 0 or "Error" in asm.stdout + asm.stderr:
            sys.exit("gpasm failed on the output of VASK_C5X (status %d):\n%s%s"
                     % (asm.returncode, asm.stdout, asm.stderr))
        words = words_of_hex(os.path.join(work, "prog.hex"))
        for at in sorted(set(words) | set(EXPECTED)):
            got, want = words.get(at), EXPECTED.get(at)
            if got != want:
                failures.append("address %03X: %s, want %s" % (
                    at, "no word" if got is None else "%03X" % got, "no word" if want is None else "%03X" % want))
    for f in failures:
        print("FAIL " + f)
    if failures:
        return 1
    print("%d words as expected" % len(EXPECTED))
    return 0


if __name__ == "__main__":
    sys.exit(main())
