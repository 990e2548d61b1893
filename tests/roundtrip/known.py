"""Differences that the translators make by their definition, not by a fault:
the harness recognises each of them, names it as known and goes on. Any other
difference is a failure."""

import re

import assembler
from assembler import code_part

# kind -> why the round trip differs there. Each is a fault of another
# program that is being mended; a difference of a kind is excused only in the
# source line that shows it, and only in the part of the word it explains.
KINDS = {
    "check-mark":
        "C5X_VASK keeps a destination that is neither 0, 1, W nor SAME (for example F) and marks "
        "it with \" *** check it *** \"; VASK_C5X keeps and reports it, and gpasm cannot read "
        "the mark (the mark alone is taken out so that the rest can be compared)",
    "macro-parameters":
        "C5X_VASK puts the check mark between the name and the parameters of a macro header "
        "(the mark alone is taken out so that the rest can be compared)",
    "macro-call-arguments":
        "C5X_VASK takes a macro call for a label; VASK_C5X writes the label and reports the "
        "arguments: the words of the call are lost",
    "label-colon":
        "a label written with a colon is followed by a second colon in the VASK line; VASK_C5X "
        "reports error 46 there and the statement behind the label is lost",
    "logical-operator":
        "the logical operators ||, && and ! become .OR., .AND. and .NOT., which VASK_C5X writes "
        "as the bitwise |, & and ~: the literal differs",
    "binary-suffix-in-radix-16":
        "with radix 16 in force C5X_VASK reads a trailing B of 0101B as the binary suffix, "
        "gpasm as a hexadecimal digit: the literal differs",
    "unsupported-input":
        "the source uses a form that C5X_VASK does not know (it reports it with a caret), such "
        "as __CONFIG or PROCESSOR: the words of that line are lost",
    "no-port-c":
        "the PIC16C54 and PIC16C56 have no port C: DIS_C5X writes TRIS 7 as MOVE W,R_?, which "
        "VASK_C5X writes as MOVWF R_? (the line is taken as TRIS 7 so that the rest can be "
        "compared)",
    "area-nesting":
        "the area detection of DIS_C5X follows at most 60 nested jumps and calls and ends the "
        "run with \"FATAL: 6\": there is nothing to compare",
}

# the first words of lines in a form C5X_VASK does not know
UNSUPPORTED = set("""#DEFINE #UNDEFINE #INCLUDE #IFDEF #IFNDEF #ELSE #ENDIF __CONFIG __FUSES
    __IDLOCS CBLOCK ENDC PROCESSOR RADIX ERRORLEVEL MESSG BANKSEL PAGESEL DT DW DA FILL
    VARIABLE CONSTANT NOLIST SPACE SUBTITLE IFDEF IFNDEF""".split())


DEST_MNEMONICS = {"ADDWF", "ANDWF", "COMF", "DECF", "DECFSZ", "INCF", "INCFSZ", "IORWF",
                  "MOVF", "RLF", "RRF", "SUBWF", "SWAPF", "XORWF",
                  "ADDCF", "ADDDCF", "NEGF", "SUBCF", "SUBDCF"}
SYMBOL = r"[A-Za-z_?][\w?]*"


def _words(code):
    """Label (or None), mnemonic and operand list of a Microchip statement."""
    m = re.match(r"^(?:(%s)(:?))?[ \t]+(%s)[ \t]*(.*)$" % (SYMBOL, SYMBOL), code)
    if not m:
        m2 = re.match(r"^(%s)(:?)[ \t]*$" % SYMBOL, code)
        return (m2.group(1), None, []) if m2 else (None, None, [])
    label, mnemonic, rest = m.group(1), m.group(3), m.group(4).strip()
    if label and mnemonic.upper() in ("EQU", "SET", "MACRO"):
        return label, mnemonic, [rest]
    return label, mnemonic, [o.strip() for o in rest.split(",")] if rest else []


def classify_source_line(line, invocation=""):
    """The known kind that may explain a differing word produced by this line
    of the original Microchip source, or None."""
    code = code_part(line)
    if invocation:
        inv = code_part(invocation)
        label, mnemonic, operands = _words(inv)
        if mnemonic and operands:
            return "macro-call-arguments"
        if label and not mnemonic and re.search(SYMBOL + r"[ \t]+\S", inv.strip()):
            return "macro-call-arguments"
    first = re.match(r"^\s*([#\w?]+)", code)
    if first and first.group(1).upper() in UNSUPPORTED:
        return "unsupported-input"
    if re.match(r"^%s:[ \t]*[A-Za-z_?]" % SYMBOL, code) or re.match(r"^[ \t]+%s:[ \t]+\S" % SYMBOL, code):
        return "label-colon"
    bare = re.sub(r"'[^']'|\"[^\"]\"", "0", code)      # without character constants
    if "||" in bare or "&&" in bare or re.search(r"!(?!=)", bare):
        return "logical-operator"
    if re.search(r"(?<![\w'.])[01]+[bB](?![\w'])", bare):
        return "binary-suffix-in-radix-16"
    label, mnemonic, operands = _words(code)
    if mnemonic and mnemonic.upper() in DEST_MNEMONICS and len(operands) >= 2:
        if operands[1].upper() not in ("0", "1", "W", "SAME"):
            return "check-mark"
    return None


def explains(kind, wa, wb, core=12):
    """Whether a known kind explains the difference between the word wa of the
    source and wb of the round trip (None: no word there)."""
    if kind in ("macro-call-arguments", "label-colon", "unsupported-input"):
        return wa is not None and wb is None                  # the words of the line are lost
    if wa is None or wb is None:
        return False
    if kind == "check-mark":
        return wa ^ wb == assembler.DEST_BIT[core]             # only the destination bit
    if kind in ("logical-operator", "binary-suffix-in-radix-16"):
        return (wa ^ wb) & ~assembler.LITERAL_FIELD == 0       # only the literal or register field
    return False


CHECK_MARK = re.compile(r" ?\*\*\* CHECK IT \*\*\* ?", re.I)


def repair_translated_line(line, message=""):
    """For a line of VASK_C5X output that gpasm cannot read because of a known
    difference in that very line: the kind and the line with only that part
    taken out (the line unchanged when it is no such line)."""
    code, comment = assembler._split_comment(line)
    m = re.match(r"^(%s)(?: \*\*\* CHECK IT \*\*\* ?)?(.*?)\tMACRO\t?(?:\*\*\* CHECK IT \*\*\* ?)?(.*)$"
                 % SYMBOL, code, re.I)
    if m and CHECK_MARK.search(code):
        params = ",".join(p for p in (m.group(2).strip(), m.group(3).strip()) if p)
        return "macro-parameters", "%s\tMACRO\t%s" % (m.group(1), params) + comment
    if CHECK_MARK.search(code):
        return "check-mark", CHECK_MARK.sub("", code) + comment
    if "Missing argument" in message and re.fullmatch(SYMBOL, code.strip()) and code[:1].strip():
        return "macro-call-arguments", ""                     # the call has lost its arguments
    return None, line


def repair_disassembly_line(line, message, processor):
    """The same for a line of VASK_C5X output from a disassembly."""
    if processor in (54, 56) and '"R_?"' in message and re.match(r"\s+MOVWF\s+R_\?", line):
        # register 7 is a variable on these processors, so R_? stands for TRIS 7 alone
        return "no-port-c", re.sub(r"MOVWF(\s+)R_\?", r"TRIS\g<1>7", line)
    return None, line
