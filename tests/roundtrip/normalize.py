"""Rewrites a real-world Microchip source into the forms that C5X_VASK reads,
for trying the programs on sources written for later assemblers (the survey
with --normalize). It only moves the source towards the notation the
programs know; the machine code of the source stays the same:

- "#include" becomes INCLUDE, "#define NAME text" is substituted in the
  lines that follow it, "processor" and "radix" become LIST options, "cblock"
  blocks become EQU lines, and "__config", "__idlocs" and "errorlevel" lines
  become comments;
- a colon behind a label is dropped;
- the destination F (the register itself) is written 1.
"""

import re

from assembler import _split_comment

SYMBOL = r"[A-Za-z_?][\w?]*"
DEST_MNEMONICS = r"(?:ADDWF|ANDWF|COMF|DECF|DECFSZ|INCF|INCFSZ|IORWF|MOVF|RLF|RRF|SUBWF|SWAPF|XORWF" \
                 r"|ADDCF|ADDDCF|NEGF|SUBCF|SUBDCF|RLCF|RRCF)"


def normalize(lines):
    out = []
    defines = {}
    cblock = None
    for line in lines:
        code, comment = _split_comment(line)
        for name, text in defines.items():
            code = re.sub(r"(?<![\w?])%s(?![\w?])" % re.escape(name), text, code)
        stripped = code.strip()
        low = stripped.lower()
        m = re.match(r"#define\s+(%s)\s*(.*)$" % SYMBOL, stripped, re.I)
        if m:
            defines[m.group(1)] = m.group(2).strip()
            out.append(";" + line)
            continue
        m = re.match(r"#include\s+[<\"]?([^>\"\s]+)", stripped, re.I)
        if m:
            out.append('\tINCLUDE\t"%s"%s' % (m.group(1), comment))
            continue
        if cblock is not None:
            out.append(";" + line)
            if low.startswith("endc"):
                cblock = None
                continue
            for item in [i.strip() for i in stripped.split(",") if i.strip()]:
                m = re.match(r"(%s)\s*(?::\s*(\w+))?$" % SYMBOL, item)
                if m:
                    out.append("%s\tEQU\t%s" % (m.group(1), cblock))
                    cblock = "(%s)+%s" % (cblock, m.group(2) or "1")
            continue
        m = re.match(r"cblock\b\s*(.*)$", stripped, re.I)
        if m:
            cblock = m.group(1).strip() or "0"
            out.append(";" + line)
            continue
        first = low.split()[0].rstrip(":") if low else ""
        if first in ("__config", "__idlocs", "errorlevel", "__maxram", "__badram", "__fuses"):
            out.append(";" + line)
            continue
        if first == "processor":
            out.append("\tLIST\tP=%s%s" % (stripped.split()[1], comment))
            continue
        if first == "radix":
            out.append("\tLIST\tR=%s%s" % (stripped.split()[1].upper()[:3], comment))
            continue
        # a label with a colon
        code = re.sub(r"^(\s*%s):" % SYMBOL, r"\1", code)
        # the destination F
        code = re.sub(r"(?i)(\b%s\s+[^,;]+,\s*)f\b" % DEST_MNEMONICS, r"\g<1>1", code)
        out.append(code + comment)
    return out
