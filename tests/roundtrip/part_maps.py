"""The memory map of one part of each kind, for the round trips of every
memory map: words of program memory, where the ID locations start, whether
the last word of program memory holds the calibration MOVLW. The
configuration word is at 16'FFF on each. (Facts of the data sheets; gpasm
puts __IDLOCS and __CONFIG there, which the trips check by comparing.)"""

import os
import re

# part: (words of program memory, first ID location, calibration word in the last word)
MAPS = {
    "10F200": (0x100, 0x100, True),
    "10F202": (0x200, 0x200, True),
    "10F222": (0x200, 0x200, True),
    "12F508": (0x200, 0x200, True),
    "12F509": (0x400, 0x400, True),
    "12F510": (0x400, 0x400, True),
    "12F519": (0x400, 0x440, True),     # flash data memory at 16'400..16'43F
    "16F505": (0x400, 0x400, True),
    "16F506": (0x400, 0x400, True),
    "16F526": (0x400, 0x440, True),
    "16F527": (0x400, 0x440, True),
    "16F54": (0x200, 0x200, False),
    "16F57": (0x800, 0x800, False),
    "16F59": (0x800, 0x800, False),
    "16F570": (0x800, 0x840, True),
    "16C56A": (0x400, 0x400, False),
}
CONFIG_ADDRESS = 0xFFF
HEADER_DIR = "/usr/share/gputils/header"
SECTION = re.compile(r"^;-+\s*(.*?)\s*-*\s*$")
EQU_LINE = re.compile(r"^\s*([A-Za-z_]\w*)\s+EQU\s+H'([0-9A-Fa-f]+)'", re.I)


def header_path(part):
    return os.path.join(HEADER_DIR, "p%s.inc" % part.lower())


def registers(part):
    """(name, address) of the part's special registers in data bank 0 (the
    register files section of gputils' header), W and F left out."""
    found = []
    section = ""
    with open(header_path(part), encoding="latin-1") as f:
        for line in f:
            m = SECTION.match(line)
            if m:
                if not m.group(1).lower().startswith("bank"):    # a bank goes on in its section
                    section = m.group(1).lower()
                continue
            m = EQU_LINE.match(line)
            if m and section.startswith("register files"):
                name, value = m.group(1), int(m.group(2), 16)
                if name.upper() not in ("W", "F") and value < 0x20:
                    found.append((name, value))
    return found
