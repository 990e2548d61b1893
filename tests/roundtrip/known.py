"""Differences that the translators make by their definition, not by a fault:
the harness recognises each of them, names it as known and goes on. Any other
difference is a failure."""

import re

from assembler import code_part

# kind -> why the round trip differs there
KINDS = {
    "check-mark":
        "C5X_VASK keeps a destination that is neither 0, 1, W nor SAME (for example F) and marks "
        "it with \" *** check it *** \"; VASK_C5X takes the mark for part of the operand, and the "
        "arithmetic forms drop such a destination (the result goes to W)",
    "macro-parameters":
        "C5X_VASK puts the check mark between the name and the parameters of a macro header, "
        "so the Microchip macro header comes back broken",
    "macro-call-arguments":
        "C5X_VASK takes a macro call for a label; VASK_C5X writes the label and drops the "
        "arguments (a call without arguments survives: gpasm calls a macro named in column 1)",
    "label-colon":
        "a label written with a colon is followed by a second colon in the VASK line; VASK_C5X "
        "reports error 46 there and the statement behind the label is lost",
    "label-on-org":
        "a label on an ORG line: VASK_C5X writes the label on a line of its own in front of the "
        "ORG, where it takes the address before the ORG; gpasm gives it the address after",
    "name-is-mnemonic":
        "C5X_VASK looks the first word of every statement up as a mnemonic or directive first, "
        "so a symbol named like one (ZERO EQU 2, a label B) is translated as that mnemonic",
    "logical-operator":
        "the logical operators ||, && and ! become .OR., .AND. and .NOT., which VASK_C5X writes "
        "as the bitwise |, & and ~",
    "binary-suffix-in-radix-16":
        "with radix 16 in force C5X_VASK reads a trailing B of 0101B as the binary suffix, "
        "gpasm as a hexadecimal digit",
    "unsupported-input":
        "the source uses forms that C5X_VASK does not know (it reports them with a caret), "
        "such as #define, CBLOCK, PROCESSOR or RADIX",
    "no-port-c":
        "the PIC16C54 and PIC16C56 have no port C: DIS_C5X writes TRIS 7 as MOVE W,R_?, which "
        "VASK_C5X writes as MOVWF R_?",
    "area-nesting":
        "the area detection of DIS_C5X follows at most 60 nested jumps and calls and ends the "
        "run with \"FATAL: 6\"",
}

# kinds after which the words no longer line up (a statement is lost or changes length)
SHIFTING = {"label-colon", "macro-call-arguments", "unsupported-input", "name-is-mnemonic"}

# the words that C5X_VASK translates as mnemonics or directives (for the 16C5X)
C5X_VASK_WORDS = set("""ADDWF ANDLW ANDWF BCF BSF BTFSC BTFSS CALL CLRF CLRW CLRWDT COMF DECF DECFSZ
    GOTO INCF INCFSZ IORLW IORWF MOVF MOVLW MOVWF NOP OPTION RETLW RLF RRF SLEEP SUBWF SWAPF TRIS
    XORLW XORWF ADDCF ADDDCF BC BDC B BNC BNDC BNZ BZ CLRC CLRDC CLRZ LCALL MOVFW NEGF SETC SETDC
    SETZ SKPC SKPDC SKPNC SKPNDC SKPNZ SKPZ SUBCF SUBDCF TSTF DATA ELSE END ENDIF ENDM EXITM IF
    INCLUDE LIST LOCAL ORG PAGE RES SUBTITL TITLE ZERO""".split())


def names_like_mnemonics(lines):
    """Lines that define a symbol named like a mnemonic or directive."""
    found = []
    for line in lines:
        m = re.match(r"^\s*(%s):?\s+(EQU|SET|MACRO)\b" % SYMBOL, code_part(line), re.I)
        if m and m.group(1).upper() in C5X_VASK_WORDS:
            found.append(line)
        # a label in column 1 named like a mnemonic, in front of a statement
        m = re.match(r"^(%s):?\s+(%s)" % (SYMBOL, SYMBOL), code_part(line))
        if m and m.group(1).upper() in C5X_VASK_WORDS and m.group(2).upper() in C5X_VASK_WORDS \
                and line not in found:
            found.append(line)
    return found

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
    """The known kind that explains a differing word produced by this line of
    the original Microchip source, or None."""
    code = code_part(line)
    if invocation:
        inv = code_part(invocation)
        label, mnemonic, operands = _words(inv)
        if mnemonic and operands:
            return "macro-call-arguments"
        if label and not mnemonic and re.search(SYMBOL + r"[ \t]+\S", inv.strip()):
            return "macro-call-arguments"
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


CHECK_MARK = re.compile(r" \*\*\* CHECK IT \*\*\*", re.I)


def repair_translated_line(line, message=""):
    """For a line of VASK_C5X output that gpasm cannot read because of a known
    difference: the kind and the line as it would read without it (the line
    unchanged when it cannot be mended)."""
    if "Missing argument" in message and re.fullmatch(SYMBOL, code_part(line).strip()):
        return "macro-call-arguments", line
    m = re.match(r"^(%s)(?: \*\*\* CHECK IT \*\*\*) ?(.*?)\tMACRO\t?(.*)$" % SYMBOL, line, re.I)
    if m:
        params = ",".join(p for p in (m.group(2).strip(), m.group(3).strip()) if p)
        return "macro-parameters", "%s\tMACRO\t%s" % (m.group(1), params)
    if CHECK_MARK.search(line):
        return "check-mark", CHECK_MARK.sub("", line)
    return None, line


def labels_on_org(lines):
    """Labels that stand on an ORG line."""
    found = []
    for line in lines:
        m = re.match(r"^(%s):?\s+ORG\b" % SYMBOL, code_part(line), re.I)
        if m:
            found.append(m.group(1).upper())
    return found


def uses_label(line, labels):
    words = set(w.upper() for w in re.findall(SYMBOL, code_part(line)))
    return any(label in words for label in labels)
