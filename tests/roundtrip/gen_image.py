"""Seeded random program images: well-formed 12-bit words, mostly
instructions, with the instruction sequences that DIS_C5X writes as macro
instructions, jumps and calls into the image and out of it, and plain data."""

LENGTHS = [1, 2, 3, 5, 8, 16, 33, 64, 100, 180, 256, 400, 700, 1024]

REGISTER_OPS = [0x1C0, 0x140, 0x240, 0x0C0, 0x2C0, 0x280, 0x3C0, 0x100, 0x200,
                0x340, 0x300, 0x080, 0x380, 0x180]            # op6 << 6 of the register forms
LITERAL_OPS = [0xE00, 0xD00, 0xC00, 0x800, 0xF00]              # ANDLW IORLW MOVLW RETLW XORLW
BIT_OPS = [0x400, 0x500, 0x600, 0x700]                         # BCF BSF BTFSC BTFSS
FIXED = [0x000, 0x002, 0x003, 0x004, 0x005, 0x006, 0x007, 0x040]


def _reg(rng):
    return rng.choice([rng.randrange(8), rng.randrange(32), 3, 7, 0x1F])


def _target(rng, length, bits):
    if rng.random() < 0.85 and length > 0:
        return rng.randrange(min(length, 1 << bits))
    return rng.randrange(1 << bits)


def instruction(rng, length):
    kind = rng.random()
    if kind < 0.35:
        return [rng.choice(REGISTER_OPS) | (rng.randrange(2) << 5) | _reg(rng)]
    if kind < 0.5:
        return [rng.choice(LITERAL_OPS) | rng.randrange(256)]
    if kind < 0.62:
        return [rng.choice(BIT_OPS) | (rng.randrange(8) << 5) | _reg(rng)]
    if kind < 0.68:
        return [0x900 | _target(rng, length, 8)]                  # CALL
    if kind < 0.76:
        return [0xA00 | _target(rng, length, 9)]                  # GOTO
    if kind < 0.82:
        return [0x020 | _reg(rng)] if rng.random() < 0.6 else [0x060 | _reg(rng)]
    if kind < 0.88:
        return [rng.choice(FIXED)]
    return [rng.randrange(0x1000)]                                # anything, data words too


def macro_sequence(rng, length):
    """Word sequences that DIS_C5X reads as one macro instruction (or nearly)."""
    flag = rng.randrange(3) << 5
    f = _reg(rng)
    d = rng.randrange(2) << 5
    choice = rng.randrange(12)
    if choice == 0:                                               # SR / SL
        return [0x403, rng.choice([0x300, 0x340]) | d | f]
    if choice == 1:                                               # CLRC and the others alone
        return [rng.choice([0x403, 0x423, 0x443, 0x503, 0x523, 0x543])]
    if choice == 2:                                               # INC,cc / DEC,cc
        return [0x603 | flag, rng.choice([0x280, 0x0C0]) | d | f]
    if choice == 3:                                               # JUMP,cc
        return [rng.choice([0x603, 0x703]) | flag, 0xA00 | _target(rng, length, 9)]
    if choice == 4:                                               # SKIP,cc
        return [rng.choice([0x603, 0x703]) | flag]
    if choice == 5:                                               # NEG
        return [0x240 | 0x20 | f, 0x280 | d | f]
    if choice == 6:                                               # COMF and INCF that differ
        return [0x240 | rng.randrange(2) << 5 | _reg(rng), 0x280 | d | _reg(rng)]
    if choice == 7:                                               # TEST
        return [0x220 | f]
    if choice in (8, 9):                                          # PAGECALL
        return [rng.choice([0x4A3, 0x5A3]), rng.choice([0x4C3, 0x5C3]), 0x900 | rng.randrange(256)]
    if choice == 10:                                              # PAGEJUMP, or a page select and no branch
        if rng.random() < 0.3:                                    # the select of a part of two pages
            return [rng.choice([0x4A3, 0x5A3]), rng.choice([0xA00 | rng.randrange(512), 0x900 | rng.randrange(256)])]
        return [rng.choice([0x4A3, 0x5A3]), rng.choice([0x4C3, 0x5C3, 0x000]), 0xA00 | rng.randrange(512)]
    return [0x4A3, 0x000]                                         # page bit alone


TEXTS = ["Hello", "STEALTH BY", "0123456789", "a\"b\\c;d'e", "line\r\n"]


def table_sequence(rng, length):
    """A computed jump and the table it enters: RETLW text, RETLW numbers or
    GOTO words, behind an ADDWF PCL,F, a MOVWF PCL, or MOVLW base, ADDWF i,W
    and MOVWF PCL."""
    kind = rng.randrange(3)
    if kind == 0:
        entries = [0x800 | ord(c) for c in rng.choice(TEXTS)] + [0x800]
    elif kind == 1:
        entries = [0x800 | rng.randrange(256) for _ in range(rng.randint(2, 12))]
    else:
        entries = [0xA00 | _target(rng, length, 9) for _ in range(rng.randint(2, 8))]
    jump = rng.choice([[0x1E2], [0x022], [0xC00 | rng.randrange(256), 0x1C0 | _reg(rng), 0x022]])
    return jump + entries


def image(rng):
    """One random image of a random length from LENGTHS."""
    length = rng.choice(LENGTHS)
    words = []
    while len(words) < length:
        r = rng.random()
        if r < 0.04:
            words += table_sequence(rng, length)
        elif r < 0.29:
            words += macro_sequence(rng, length)
        else:
            words += instruction(rng, length)
    return words[:length]


def start_address(rng, length):
    """Mostly 0; sometimes an address further up, as long as the image still
    fits the 2048 words of the PIC16C57."""
    if rng.random() < 0.75:
        return 0
    return rng.choice([a for a in (0x10, 0x100, 0x1F0, 0x200, 0x3FF, 0x600) if a + length <= 0x800] or [0])


def names_file(rng, length, start):
    """A random names file for an image of length words from start: labels,
    registers, bits and literals with names of their own, comments, and code
    and data ranges, each address and name used once."""
    lines = ["; random names"]
    addresses = rng.sample(range(start, start + length), min(length, rng.randint(1, 12)))
    for n, a in enumerate(addresses):
        kind = rng.random()
        if kind < 0.6:
            lines.append("LABEL 16'%X NAMED_L%d" % (a, n))
        else:
            lines.append("COMMENT 16'%X comment %d of the names file" % (a, n))
    for n, reg in enumerate(rng.sample(range(8, 32), rng.randint(0, 4))):
        lines.append("REG 16'%X NAMED_R%d" % (reg, n))
    for n, (reg, bit) in enumerate(rng.sample([(r, b) for r in range(3, 32) for b in range(8)], rng.randint(0, 4))):
        lines.append("BIT 16'%X %d NAMED_B%d" % (reg, bit, n))
    for n, value in enumerate(rng.sample(range(256), rng.randint(0, 4))):
        lines.append("LITERAL 16'%X NAMED_I%d" % (value, n))
    if length > 4 and rng.random() < 0.5:
        first = rng.randrange(start, start + length)
        last = rng.randrange(first, start + length)
        lines.append("%s 16'%X 16'%X" % (rng.choice(["CODE", "DATA"]), first, last))
    return "\r\n".join(lines) + "\r\n"
