"""Seeded random Microchip programs for one part: the program names its
processor (LIST P= or PROCESSOR), takes the part's register names (from its
gputils header, by #include or by EQU lines of its own), spreads code over
the pages of the part's program memory, and sets the configuration word and
the ID locations. The statements are those of the random programs for the
PIC16C57 (gen_source)."""

import gen_source
import part_maps


def program(rng, part):
    size, _, calibration = part_maps.MAPS[part]
    regs = part_maps.registers(part)
    p = gen_source.Program(rng)
    radix_word = rng.choice(["", "hex", "dec", "oct"])
    name = rng.choice([part, part.lower(), "PIC" + part, "p" + part.lower()])
    if rng.random() < 0.5:
        line = "\tLIST\tP=" + name + (", R=" + radix_word.upper() if radix_word else "")
    else:
        line = "\tPROCESSOR\t" + name + ("\n\tRADIX\t" + radix_word.upper() if radix_word else "")
    p.lines += ["; random program for the PIC" + part] + line.split("\n")
    if radix_word:
        p.radix = gen_source.RADIXES[radix_word]
    included = rng.random() < 0.5
    if included:
        p.lines.append("\t#include <p%s.inc>" % part.lower())
    else:
        p.lines += ["W\tEQU\t0"] + ["%s\tEQU\t%s" % (n, p.number(v)) for n, v in regs]
    if "PORTB" not in (n for n, _ in regs):
        p.lines.append("PORTB\tEQU\t6")        # the TRIS operand of the random statements
    p.registers += [n for n, _ in regs if n not in ("INDF", "PCL")]
    for i in range(rng.randrange(1, 4)):
        reg = "REG%d" % i
        p.lines.append("%s\tEQU\t%s" % (reg, p.number(rng.randrange(0x10, 0x20))))
        p.registers.append(reg)
    p.lines += ["C_BIT\tEQU\t0", "Z_BIT\tEQU\t2"]
    p.bits += ["C_BIT", "Z_BIT"]
    for i in range(rng.randrange(1, 3)):
        k = "K%d" % i
        p.symbols[k] = rng.randrange(1, 200)
        p.lines.append("%s\tEQU\t%s" % (k, p.number(p.symbols[k])))
    p.lines.append("\t__CONFIG\t" + rng.choice(["0x%03X", "H'%03X'"]) % rng.randrange(0x1000))
    if rng.random() < 0.8:
        p.lines.append("\t__IDLOCS\t0x%04X" % rng.randrange(0x10000))
    pages = size // 0x200
    count = rng.randrange(5, 25 if size <= 0x100 else 80)
    labels = ["L%d" % i for i in range(max(1, count // 4))]
    p.labels = list(labels)
    p.page_subs = ["SUB%d" % n for n in range(1, pages)]
    p.lines.append("\tORG\t0")
    positions = sorted(rng.sample(range(count), len(labels)))
    pending = dict(zip(positions, labels))
    for i in range(count):
        label = pending.get(i, "")
        if label and rng.random() < 0.2:
            p.table(label)
        else:
            p.instruction(label)
    p.emit("NOP")
    # a subroutine in each further page, and code at the top of program memory
    # (below the calibration word, where the part has one)
    for n, sub in enumerate(p.page_subs, 1):
        p.lines.append("\tORG\t0x%X" % (0x200 * n + rng.randrange(0x100)))
        p.lines.append(sub + "\tMOVLW\t" + p.literal())
        p.emit("RETLW", p.number(rng.randrange(256)))
    top = size - (1 if calibration else 0)
    p.lines.append("\tORG\t0x%X" % (top - 3))
    for _ in range(3):        # one word each
        p.emit(rng.choice(["MOVLW", "IORLW", "RETLW"]), p.number(rng.randrange(256)))
    if calibration and rng.random() < 0.5:
        p.lines.append("\tORG\t0x%X" % (size - 1))
        p.emit("MOVLW", p.number(rng.randrange(256)))
    p.emit("END")
    return "\n".join(p.lines) + "\n"
