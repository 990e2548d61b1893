"""Seeded random Microchip programs for the source round trip: instructions
with random operands written in random number forms, destinations 0, 1 and
W, labels with forward references, jump tables, data, conditional assembly,
assignments, a macro, and calls across program-memory pages.

The programs keep to the forms that both translators promise to carry over:
no destination F, no label with a colon, no logical operators, no macro
arguments."""

RADIXES = {"hex": 16, "dec": 10, "oct": 8}
# characters of character constants: gpasm reads the apostrophe, the double
# quote and the backslash only with C escapes
CHARS = "ABCXYZabcxyz0129 ,;:+-*/()#$%&?@[]_<>=!~^|{}`"
TEXT_CHARS = "Hello, World; 0123 abcXYZ:+-#$%&()<>=?@[]_{}|~"


class Program:
    def __init__(self, rng):
        self.rng = rng
        self.radix = 16
        self.lines = []
        self.labels = []          # every label, defined somewhere in the program
        self.symbols = {}         # constant name -> value
        self.registers = []       # register symbols
        self.bits = []            # bit symbols
        self.page_subs = []       # subroutines in the other pages
        self.macro = None

    # ---- numbers -------------------------------------------------------------

    def digits(self, value, radix):
        out = ""
        while True:
            out = "0123456789ABCDEF"[value % radix] + out
            value //= radix
            if value == 0:
                return out

    def plain(self, value):
        """value in the radix in force, as a number without prefix or suffix."""
        d = self.digits(value, self.radix)
        if self.radix == 16 and d[-1] == "B" and set(d[:-1]) <= set("01"):
            return "0x" + d     # 1B would read as binary 1 with the suffix B
        return ("0" + d) if not d[0].isdigit() else d

    def case(self, text):
        return text.lower() if self.rng.random() < 0.3 else text

    def number(self, value):
        """value (0 to 255) in one of the Microchip number forms."""
        rng = self.rng
        forms = ["plain", "0x", "H'", "Hsuffix", "B'", "O'", "Q'", "Osuffix", ".dec", "D'"]
        if self.radix != 16:
            forms.append("Bsuffix")
        form = rng.choice(forms)
        if form == "plain":
            return self.plain(value)
        if form == "0x":
            return rng.choice(["0x", "0X"]) + self.case(self.digits(value, 16))
        if form == "H'":
            return self.case("H'%s'" % self.digits(value, 16))
        if form == "Hsuffix":
            d = self.digits(value, 16)
            return self.case(("0" + d if not d[0].isdigit() or rng.random() < 0.3 else d) + "H")
        if form == "B'":
            return self.case("B'%s'" % self.digits(value, 2))
        if form == "Bsuffix":
            return self.case(self.digits(value, 2) + "B")
        if form in ("O'", "Q'"):
            return self.case("%s'%s'" % (form[0], self.digits(value, 8)))
        if form == "Osuffix":
            return self.case(self.digits(value, 8) + rng.choice("OQ"))
        if form == "D'":
            return self.case("D'%d'" % value)
        return "." + str(value)

    def literal(self):
        rng = self.rng
        r = rng.random()
        if r < 0.55:
            return self.number(rng.randrange(256))
        if r < 0.7:
            c = rng.choice(CHARS)
            return ("A'%s'" if rng.random() < 0.2 else "'%s'") % c
        if r < 0.85 and self.symbols:
            name = rng.choice(list(self.symbols))
            op = rng.choice(["+", "-", "&", "|", "^", "<<", ">>", "*", "/", "%"])
            arg = self.number(rng.randrange(1, 4))
            blank = rng.choice(["", " "])
            expr = name + blank + op + blank + arg
            return "(%s)&0xFF" % expr if op in ("-", "<<", "*") else expr
        if r < 0.89:
            return self.high_low()
        if r < 0.92:
            return "~%s&0xFF" % self.number(rng.randrange(256))
        return "(%s+%s)" % (self.number(rng.randrange(100)), self.number(rng.randrange(100)))

    def high_low(self):
        """HIGH or LOW of a label (an address of up to 11 bits), of a constant or
        of a sum of numbers."""
        rng = self.rng
        word = self.case(rng.choice(["HIGH", "LOW"]))
        r = rng.random()
        if r < 0.5 and self.labels:
            arg = rng.choice(self.labels)
        elif r < 0.7 and self.symbols:
            arg = "(%s+%s)" % (rng.choice(list(self.symbols)), self.number(rng.randrange(256)))
        else:
            arg = "(%s*%s)" % (self.number(rng.randrange(1, 256)), self.number(rng.randrange(1, 256)))
        return word + rng.choice([" ", "\t", "  "]) + arg

    def cblock(self):
        """Register names reserved one after the other by CBLOCK, some of more
        than one byte; a second block goes on where the first ended."""
        rng = self.rng
        at = rng.randrange(8, 24)
        for block in range(rng.randrange(1, 3)):
            start = self.number(at) if block == 0 else ""
            self.lines.append(self.sep() + self.case("CBLOCK") + (self.sep() + start if start else ""))
            for _ in range(rng.randrange(1, 4)):
                if at > 30:
                    break
                name = "R%d" % at
                size = rng.choice([1, 1, 1, 2, 3])
                self.lines.append(self.sep() + name + (":%s" % self.number(size) if size > 1 or
                                                       rng.random() < 0.2 else "") + self.comment())
                self.registers.append(name)
                at += size
            self.lines.append(self.sep() + self.case("ENDC"))

    def register(self):
        rng = self.rng
        r = rng.random()
        if r < 0.4:
            v = rng.randrange(32)
            if v == 0 and rng.random() < 0.3:
                return "00"
            return self.number(v) if rng.random() < 0.5 else self.plain(v)
        if r < 0.8 and self.registers:
            return rng.choice(self.registers)
        if self.registers and rng.random() < 0.5:
            return "%s+%s" % (rng.choice(self.registers), self.number(rng.randrange(1, 3)))
        return self.number(rng.randrange(8, 32))

    def bit(self):
        if self.bits and self.rng.random() < 0.3:
            return self.rng.choice(self.bits)
        return self.number(self.rng.randrange(8))

    def dest(self):
        return self.rng.choice(["", ",0", ",1", ",W", " , 0", ", W"])

    # ---- statements ----------------------------------------------------------

    def sep(self):
        return self.rng.choice(["\t", " ", "  ", "\t\t"])

    def comment(self):
        r = self.rng.random()
        if r < 0.15:
            return self.sep() + "; " + self.rng.choice(["loop", "x = y", "note: 'quote'", "a;b", "W,F"])
        return ""

    def emit(self, mnemonic, operands="", label="", keep_case=False):
        m = mnemonic if keep_case else self.case(mnemonic)
        text = label + self.sep() + m + ((self.sep() + operands) if operands else "")
        self.lines.append(text + self.comment())

    def target(self):
        rng = self.rng
        if rng.random() < 0.08:
            return rng.choice(["$", "$+1", "$-1"])
        return rng.choice(self.labels)

    def instruction(self, label=""):
        rng = self.rng
        kind = rng.randrange(24)
        f = self.register
        if kind < 5:
            self.emit(rng.choice(["ADDWF", "ANDWF", "IORWF", "SUBWF", "XORWF", "COMF", "DECF",
                                  "DECFSZ", "INCF", "INCFSZ", "MOVF", "RLF", "RRF", "SWAPF"]),
                      f() + self.dest(), label)
        elif kind < 8:
            self.emit(rng.choice(["ANDLW", "IORLW", "MOVLW", "RETLW", "XORLW"]), self.literal(), label)
        elif kind < 11:
            self.emit(rng.choice(["BCF", "BSF", "BTFSC", "BTFSS"]),
                      f() + rng.choice([",", ", ", " ,"]) + self.bit(), label)
        elif kind < 13:
            self.emit(rng.choice(["GOTO", "CALL"]), self.target(), label)
        elif kind < 14:
            self.emit(rng.choice(["MOVWF", "CLRF"]), f(), label)
        elif kind < 15:
            self.emit(rng.choice(["CLRW", "CLRWDT", "NOP", "OPTION", "SLEEP"]), "", label)
        elif kind < 16:
            self.emit("TRIS", rng.choice(["5", "6", "7", "05", "0x6", "PORTB"]), label)
        elif kind < 18:
            self.emit(rng.choice(["ADDCF", "ADDDCF", "SUBCF", "SUBDCF", "NEGF"]), f() + self.dest(), label)
        elif kind < 19:
            self.emit(rng.choice(["MOVFW", "TSTF"]), f(), label)
        elif kind < 20:
            self.emit(rng.choice(["B", "BC", "BDC", "BNC", "BNDC", "BNZ", "BZ"]), self.target(), label)
        elif kind < 21:
            self.emit(rng.choice(["CLRC", "CLRDC", "CLRZ", "SETC", "SETDC", "SETZ", "SKPC", "SKPDC",
                                  "SKPNC", "SKPNDC", "SKPNZ", "SKPZ"]), "", label)
        elif kind < 22 and self.page_subs:
            self.emit("LCALL", rng.choice(self.page_subs), label)
        elif kind < 23:
            self.data(label)
        else:
            self.emit(rng.choice(["MOVLW", "ADDWF"]), self.literal() if rng.random() < 0.5 else f(), label)

    def data(self, label=""):
        rng = self.rng
        if rng.random() < 0.4:
            # a text, a word for each character
            text = "".join(rng.choice(TEXT_CHARS) for _ in range(rng.randrange(1, 12)))
            self.emit("DATA", ",".join("'%s'" % c for c in text), label)
        else:
            items = [self.number(rng.randrange(256)) if rng.random() < 0.7 else "'%s'" % rng.choice(CHARS)
                     for _ in range(rng.randrange(1, 6))]
            text = items[0]
            for item in items[1:]:
                text += rng.choice([",", ", "]) + item
            self.emit("DATA", text, label)

    def table(self, name):
        """A computed jump into a table of RETLW."""
        self.lines.append(name + self.sep() + self.case("ADDWF") + self.sep() + "2" + self.comment())
        for _ in range(self.rng.randrange(2, 6)):
            self.emit("RETLW", self.literal())

    def conditional(self):
        rng = self.rng
        name = rng.choice(list(self.symbols))
        op = rng.choice(["==", "!=", "<", ">", "<=", ">="])
        self.emit("IF", "%s %s %s" % (name, op, self.number(rng.randrange(256))))
        for _ in range(rng.randrange(1, 3)):
            self.instruction()
        if rng.random() < 0.6:
            self.emit("ELSE")
            for _ in range(rng.randrange(1, 3)):
                self.instruction()
        self.emit("ENDIF")


def program(rng):
    p = Program(rng)
    radix_word = rng.choice(["", "hex", "dec", "dec", "oct"])
    head = [";\trandom program for the round trip", "\tLIST\tP=16C57" + (
        rng.choice([", R=", ",R="]) + radix_word.upper() if radix_word else "")]
    if radix_word:
        p.radix = RADIXES[radix_word]
    if rng.random() < 0.3:
        head.append("\tTITLE\t\"Random %d\"" % rng.randrange(1000))
    head += ["W\tEQU\t0", "STATUS\tEQU\t3", "PORTB\tEQU\t6"]
    p.lines += head
    for i in range(rng.randrange(2, 6)):
        name = "REG%d" % i
        p.lines.append("%s%s%s%s%s" % (name, p.sep(), p.case("EQU"), p.sep(), p.number(rng.randrange(8, 32))))
        p.registers.append(name)
    if rng.random() < 0.5:
        p.cblock()
    p.registers.append("STATUS")
    for i, (name, v) in enumerate([("C_BIT", 0), ("Z_BIT", 2)]):
        p.lines.append("%s\tEQU\t%s" % (name, p.number(v)))
        p.bits.append(name)
    for i in range(rng.randrange(1, 4)):
        name = "K%d" % i
        v = rng.randrange(1, 200)
        p.symbols[name] = v
        p.lines.append("%s%s%s%s%s" % (name, p.sep(), p.case("EQU"), p.sep(), p.number(v)))
    if rng.random() < 0.5:
        p.lines.append("CNT\tSET\t%s" % p.number(rng.randrange(10)))
        p.lines.append("CNT\tSET\tCNT+%s" % p.number(1))
        p.symbols["CNT"] = 0
    count = rng.randrange(5, 120)
    labels = ["L%d" % i if rng.random() < 0.7 else "loop%d" % i for i in range(max(1, count // 4))]
    p.labels = list(labels)
    pages = rng.random() < 0.5
    if pages:
        p.page_subs = ["SUB%d" % i for i in range(rng.randrange(1, 3))]
    if rng.random() < 0.4:
        p.macro = "MAC%d" % rng.randrange(10)
        # the body is read in the radix in force at each call: a number that reads the same in all
        p.lines += ["%s\t%s" % (p.macro, p.case("MACRO")), "\tNOP",
                    "\tMOVLW\t0x%02X" % rng.randrange(256), "\t%s" % p.case("ENDM")]
    if rng.random() < 0.5:
        value = rng.randrange(0x1000)
        p.lines.append(p.sep() + p.case("__CONFIG") + p.sep() + rng.choice(["0x%03X", "H'%03X'", "0%03Xh"]) % value)
    p.lines.append("\tORG\t%s" % p.number(0))
    # place the labels at random statements; the ones left over go to the end
    positions = sorted(rng.sample(range(count + 1), len(labels)))
    pending = dict(zip(positions, labels))
    for i in range(count):
        label = pending.get(i, "")
        r = rng.random()
        if label and r < 0.25:
            p.lines.append(label + p.comment())
            label = ""
        if label and r < 0.35:
            p.table(label)
        elif r < 0.05 and p.symbols:
            p.conditional()
            if label:
                p.emit("NOP", "", label)
        elif r < 0.08 and p.macro:
            if label:
                p.lines.append(label)
            p.emit(p.macro, keep_case=True)
        elif r < 0.10:
            if label:
                p.lines.append(label)
            p.emit("RES", p.number(rng.randrange(1, 4)))
        elif r < 0.12:
            if label:
                p.lines.append(label)
            word = rng.choice(list(RADIXES))
            p.emit("LIST", "R=" + word.upper())
            p.radix = RADIXES[word]
        else:
            p.instruction(label)
        if rng.random() < 0.08:
            p.lines.append(rng.choice(["", "  \t", "; a comment line", "\t; an indented comment"]))
    for label in labels[len([x for x in positions if x < count]):]:
        p.lines.append(label)
    p.emit("NOP")
    for n, sub in enumerate(p.page_subs):
        address = 0x200 * (n + 1) + rng.choice([0, rng.randrange(0x100)])    # one page each
        p.lines.append("\tORG\t%s" % rng.choice(["0x%X" % address, "H'%X'" % address]))
        p.lines.append(sub + p.sep() + p.case("MOVLW") + p.sep() + p.literal())
        p.emit("RETLW", p.number(rng.randrange(256)))
    p.emit("END")
    return "\n".join(p.lines) + "\n"
