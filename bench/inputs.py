"""Inputs of the benchmark, made at fixed seeds so that every run and every
machine times the same bytes.

- VASK source: every mnemonic in each of its operand forms, with and without
  condition and data-size suffix, labels, local labels, assignments, data
  pseudo-instructions, conditional blocks and comments, in a fixed random mix.
- Microchip source: every machine instruction and special mnemonic, the
  directives, the number forms, labels and comments.
- Images: random 12-bit words, and the example image repeated (tiled).
"""
import random

SEED = 1993

REGS = ["PORTA", "PORTB", "PORTC", "STATUS", "FSR", "RTCC", "PCL", "{FSR}",
        "COUNT", "TEMP$", "5^H'1F", "5^10", "BUF+1", "F"]
CONDS = ["CC", "CS", "DC", "DS", "ZC", "ZS"]
SIZES = ["", ".8", ".4", ".6"]
NUMBERS = ["12", "H'3F", "B'1010", "O'17", "D'200", "\"A\"", "8^\"z\"", "COUNT+1",
           "(LIMIT-1).AND.H'0F", ".NOT.MASK", "LIMIT*2/3", "H'FF.XOR.MASK"]


def comment_line(n):
    return ["; comment line %d, nothing to translate" % n]


def mixed(rnd, out, count, rows, forms):
    """Fills out to count lines. Each step draws a number; the first row whose
    limit lies above it gives the lines (from the line number), else a statement
    of forms follows, four in ten with a comment."""
    n = len(out)
    while n < count:
        r = rnd.random()
        row = next((lines for limit, lines in rows if r < limit), None)
        if row:
            added = row(n)
        else:
            text = "\t" + rnd.choice(forms)()
            if rnd.random() < 0.4:
                text += "\t\t; the comment of line %d" % n
            added = [text]
        out += added
        n += len(added)
    return out[:count]


def vask_lines(count, seed=SEED):
    rnd = random.Random(seed)
    reg = lambda: rnd.choice(REGS)
    num = lambda: rnd.choice(NUMBERS)
    bit = lambda: str(rnd.randrange(8))
    size = lambda: rnd.choice(SIZES)
    cond = lambda: rnd.choice(CONDS)
    label = lambda: "L%d" % rnd.randrange(1000)
    forms = [
        lambda: "ADD%s\t%s,W" % (size(), reg()),
        lambda: "ADD\tW,%s" % reg(),
        lambda: "AND%s\t#%s,W" % (size(), num()),
        lambda: "OR\tW,%s" % reg(),
        lambda: "XOR\t#%s,W" % num(),
        lambda: "SUB\t%s,W" % reg(),
        lambda: "NOT\t%s,W" % reg(),
        lambda: "RLC\t%s" % reg(),
        lambda: "RRC\t%s,W" % reg(),
        lambda: "SWAP\t%s" % reg(),
        lambda: "NEG\t%s,W" % reg(),
        lambda: "SL\t%s,W" % reg(),
        lambda: "SR\t%s" % reg(),
        lambda: "TEST%s\t%s" % (size(), reg()),
        lambda: "CLR\tW",
        lambda: "CLR\t%s" % reg(),
        lambda: "CLR\t%s:#%s" % (reg(), bit()),
        lambda: "SET\t%s:#3^%s" % (reg(), bit()),
        lambda: "MOVE%s\t#%s,W" % (size(), num()),
        lambda: "MOVE\t%s,W" % reg(),
        lambda: "MOVE\tW,%s" % reg(),
        lambda: "MOVE\t%s,%s" % ((reg(),) * 2),
        lambda: "MOVE\tW,OPTION",
        lambda: "MOVE\tW,TRIS%s" % rnd.choice("ABC"),
        lambda: "RETMOVE\t#%s,W" % num(),
        lambda: "JUMP\t%s" % label(),
        lambda: "JUMP,%s\t%s" % (cond(), label()),
        lambda: "CALL\t%s" % label(),
        lambda: "CALL,%s\t9^%s" % (cond(), label()),
        lambda: "SKIP,%s" % cond(),
        lambda: "TESTSKIP,B%s\t%s:#%s" % (rnd.choice("CS"), reg(), bit()),
        lambda: "TS,B%s\t%s:#%s" % (rnd.choice("CS"), reg(), bit()),
        lambda: "DECSKIP,EQ\t%s" % reg(),
        lambda: "INCSKIP,ZS\t%s,W" % reg(),
        lambda: "DS,EQ\t%s" % reg(),
        lambda: "IS,EQ\t5^%s,W" % reg(),
        lambda: "INC,%s\t%s" % (rnd.choice(["CS", "DS", "ZS"]), reg()),
        lambda: "DEC\t%s,W" % reg(),
        lambda: "INC\t%s" % reg(),
        lambda: "PAGECALL\t11^%s" % label(),
        lambda: rnd.choice(["NOP", "RET", "RETI", "SLEEP", "CLRWDT", "CLRC", "CLRD",
                            "CLRZ", "SETC", "SETD", "SETZ", "NOP.8"]),
        lambda: "SAVE\t%s,%s" % (reg(), num()),
    ]
    pseudo = [
        lambda: ".DATA.16\t%s,%s,%s" % (num(), num(), num()),
        lambda: ".DATA.16\tH'%03X,%s" % (rnd.randrange(4096), num()),
        lambda: ".ASCII\t\"Text, %d; more\"" % rnd.randrange(100),
        lambda: ".ASCIZ\t\"Zero ended\"",
        lambda: ".BLK.16\t%d" % rnd.randrange(1, 4),
        lambda: ".FILL.16\t%d,%s" % (rnd.randrange(1, 4), num()),
        lambda: ".LOC\t.+%d" % rnd.randrange(4),
        lambda: ".PAGE",
        lambda: ".EVEN",
        lambda: ".ODD",
    ]
    out = [".PROCSET C57", ".TITLE Benchmark", ".BASE 10",
           "COUNT = H'10", "BUF = H'11", "MASK = B'1111", "LIMIT == 100"]
    return mixed(rnd, out, count, [
        (0.06, lambda n: ["L%d:" % rnd.randrange(1000)]),
        (0.09, lambda n: ["TEMP$:\tINC\tCOUNT"]),
        (0.12, lambda n: ["V%d = %s" % (rnd.randrange(100), num())]),
        (0.16, comment_line),
        (0.18, lambda n: [""]),
        (0.21, lambda n: ["\t" + rnd.choice(pseudo)()]),
        (0.215, lambda n: ["\t.IF LIMIT > 10", "\tNOP", "\t.ELSE", "\tSLEEP", "\t.ENDIF"]),
    ], forms)


MCHIP_REGS = ["0", "1", "2", "3", "4", "5", "6", "7", "0x1F", "COUNT", "TEMP",
              "STATUS", "PORTB", "BUF+1", "H'0C'", ".12"]
MCHIP_NUMBERS = ["12", "0x3F", "H'3F'", "3Fh", "B'1010'", "O'17'", "Q'7'", "17o",
                 ".200", "D'200'", "'A'", "A'z'", "COUNT+1", "(LIMIT-1)&0x0F",
                 "~MASK", "LIMIT*2/3", "0xFF^MASK", "LIMIT<<1", "MASK|3"]


def mchip_lines(count, seed=SEED):
    rnd = random.Random(seed)
    reg = lambda: rnd.choice(MCHIP_REGS)
    num = lambda: rnd.choice(MCHIP_NUMBERS)
    dest = lambda: rnd.choice(["0", "1", "W"])
    label = lambda: "L%d" % rnd.randrange(1000)
    case = lambda s: s.lower() if rnd.random() < 0.3 else s
    forms = []
    for m in ["ADDWF", "ANDWF", "IORWF", "SUBWF", "XORWF", "COMF", "DECF", "DECFSZ",
              "INCF", "INCFSZ", "MOVF", "RLF", "RRF", "SWAPF"]:
        forms.append(lambda m=m: "%s\t%s,%s" % (case(m), reg(), dest()))
    for m in ["ANDLW", "IORLW", "MOVLW", "RETLW", "XORLW"]:
        forms.append(lambda m=m: "%s\t%s" % (case(m), num()))
    for m in ["BCF", "BSF", "BTFSC", "BTFSS"]:
        forms.append(lambda m=m: "%s\t%s,%d" % (case(m), reg(), rnd.randrange(8)))
    for m in ["CALL", "GOTO", "B", "BC", "BDC", "BNC", "BNDC", "BNZ", "BZ", "LCALL"]:
        forms.append(lambda m=m: "%s\t%s" % (case(m), label()))
    for m in ["CLRF", "MOVWF", "MOVFW", "TSTF"]:
        forms.append(lambda m=m: "%s\t%s" % (case(m), reg()))
    for m in ["ADDCF", "ADDDCF", "SUBCF", "SUBDCF", "NEGF"]:
        forms.append(lambda m=m: "%s\t%s,%s" % (case(m), reg(), dest()))
    forms.append(lambda: "TRIS\t%d" % rnd.randrange(5, 8))
    forms.append(lambda: rnd.choice(["CLRW", "CLRWDT", "NOP", "OPTION", "SLEEP", "CLRC",
                                     "CLRDC", "CLRZ", "SETC", "SETDC", "SETZ", "SKPC",
                                     "SKPDC", "SKPNC", "SKPNDC", "SKPNZ", "SKPZ"]))
    directives = [
        lambda: "DATA\t%s,%s,%s" % (num(), num(), num()),
        lambda: "DATA\t\"Text, %d; more\"" % rnd.randrange(100),
        lambda: "RES\t%d" % rnd.randrange(1, 4),
        lambda: "ZERO\t%d" % rnd.randrange(1, 4),
        lambda: "ORG\t$+%d" % rnd.randrange(4),
        lambda: "PAGE",
        lambda: "SUBTITL\t\"Part %d\"" % rnd.randrange(10),
    ]
    out = ["\tLIST\tP=16C57, R=HEX", "\tTITLE\t\"Benchmark\"", "COUNT\tEQU\t0x10",
           "TEMP\tEQU\t0x11", "BUF\tEQU\t0x12", "MASK\tEQU\tB'1111'", "LIMIT\tSET\t.100"]
    return mixed(rnd, out, count, [
        (0.06, lambda n: ["L%d" % rnd.randrange(1000)]),
        (0.09, lambda n: ["L%d\t%s" % (rnd.randrange(1000), rnd.choice(forms)())]),
        (0.12, lambda n: ["V%d\tEQU\t%s" % (rnd.randrange(100), num())]),
        (0.16, comment_line),
        (0.18, lambda n: [""]),
        (0.21, lambda n: ["\t" + rnd.choice(directives)()]),
        (0.215, lambda n: ["\tIF\tLIMIT > 10", "\tNOP", "\tELSE", "\tSLEEP", "\tENDIF"]),
    ], forms)


def write_source(path, lines):
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines))
        f.write("\r\n")


def random_image(words, seed=SEED):
    rnd = random.Random(seed)
    data = bytearray(rnd.randbytes(words * 2))
    data[1::2] = bytes(b & 0x0F for b in data[1::2])
    return bytes(data)


def tiled_image(words, tile):
    tile = tile[: len(tile) & ~1]
    reps = words * 2 // len(tile) + 1
    return (tile * reps)[: words * 2]


def intel_hex(image):
    """The image as Intel HEX (INHX32: byte addresses, extended linear address records)."""
    lines = []
    upper = -1
    for at in range(0, len(image), 16):
        if at >> 16 != upper:
            upper = at >> 16
            rec = bytes([2, 0, 0, 4, upper >> 8, upper & 0xFF])
            lines.append(":" + rec.hex().upper() + "%02X" % (-sum(rec) & 0xFF))
        chunk = image[at:at + 16]
        rec = bytes([len(chunk), at >> 8 & 0xFF, at & 0xFF, 0]) + chunk
        lines.append(":" + rec.hex().upper() + "%02X" % (-sum(rec) & 0xFF))
    lines.append(":00000001FF")
    return "\n".join(lines) + "\n"
