"""Runs gpasm, the independent assembler of the Microchip notation, on a source
text and reads back the machine code and where each word came from.

gpasm is a later assembler than the one the Microchip output of VASK_C5X was
written for. Where the two differ, the text handed to gpasm is adapted here
(each adaptation says why); the programs' own output is never changed on disk.
Every adaptation keeps the line count, so gpasm's line numbers still point at
the lines of the text as the program wrote it.
"""

import os
import re
import shutil
import subprocess
from dataclasses import dataclass, field

PROCESSOR = "16c57"
CONFIG_ADDRESS = 0xFFF  # the configuration word is no program word

GPASM = shutil.which("gpasm") or "gpasm"


def header_dir():
    """The folder of gputils' processor include files."""
    base = os.path.dirname(os.path.dirname(os.path.realpath(GPASM)))
    for cand in (os.path.join(base, "share", "gputils", "header"),
                 "/usr/share/gputils/header", "/usr/local/share/gputils/header"):
        if os.path.isdir(cand):
            return cand
    return None


# ---- adaptations --------------------------------------------------------------

# gpasm has no "ZERO" directive (n zero words); a macro supplies it, in both
# letter cases because gpasm matches macro names case-sensitively.
ZERO_PRELUDE = ["ZERO\tMACRO\tN_", "\tFILL\t0,N_", "\tENDM",
                "zero\tMACRO\tN_", "\tFILL\t0,N_", "\tENDM"]
ZERO_USE = re.compile(r"^(?:[A-Za-z_?][\w?]*:?)?[ \t]+zero(?:[ \t;]|$)", re.I)

# gpasm packs two characters of a quoted DATA text into one word; the
# assembler the programs were written for gives every character a word of its
# own (the translators count on that), so the text becomes a list of constants.
DATA_LINE = re.compile(r"^((?:[A-Za-z_?][\w?]*:?)?[ \t]+data[ \t]+)(.*)$", re.I)
DATA_TEXT = re.compile(r"^((?:[A-Za-z_?][\w?]*:?)?[ \t]+data[ \t]+)\"((?:[^\"]|\"\")*)\"", re.I)

# gpasm reads character constants with C escapes: it does not read the
# apostrophe written as four apostrophes, the double quote written as four
# double quotes, nor a double quote or a backslash alone between apostrophes;
# each gets gpasm's escaped form.
# gpasm reads the A'x' form raw: a backslash stays, but A'"' and the four
# apostrophes behind an A are no forms of its own; they lose the A.
CHAR_CONSTANT = re.compile(r"(?<![\w?])(?:[Aa](''''|'\"')|''''|\"\"\"\"|'([\"\\])')")
ESCAPED = {"''''": "'\\''", '""""': "'\\\"'", "'\"'": "'\\\"'"}


def _escape_constants(code):
    def escaped(m):
        if m.group(1):
            return ESCAPED[m.group(1)]
        return ESCAPED.get(m.group(0)) or "'\\" + m.group(2) + "'"
    return CHAR_CONSTANT.sub(escaped, code)


def _char_constant(c):
    """A character as a constant of the original notation (escaped later)."""
    return "''''" if c == "'" else "'" + c + "'"


def _split_comment(line):
    """The code part and the comment of a line (";" outside quotes)."""
    i = 0
    while i < len(line):
        c = line[i]
        if c in "'\"":
            if line[i:i + 4] == c * 4:          # the constant of the quote itself
                i += 4
                continue
            if c == "'" and i + 2 < len(line) and line[i + 2] == c:   # a one-character constant
                i += 3
                continue
            if c == "'":                        # the digits of a quoted number, B'0101'
                end = line.find("'", i + 1)
                i = len(line) if end < 0 else end + 1
                continue
            if c == '"':                        # a quoted text; "" stands for one "
                i += 1
                while i < len(line) and not (line[i] == '"' and line[i + 1:i + 2] != '"'):
                    i += 2 if line[i] == '"' else 1
                i += 1
                continue
        elif c == ";":
            return line[:i], line[i:]
        i += 1
    return line, ""


def code_part(line):
    return _split_comment(line)[0]


DATA_ITEM_TEXT = re.compile(r'(^|,)([ \t]*)"([^"])"(?=[ \t]*(?:,|$))')


def adapt_data_text(line):
    code, comment = _split_comment(line)
    m = DATA_TEXT.match(code)
    if m:
        text = m.group(2).replace('""', '"')
        items = ",".join(_char_constant(c) for c in text) if text else "0"
        return m.group(1) + items + code[m.end():] + comment
    m = DATA_LINE.match(code)
    if m:
        # a one-character text among the values is a character constant
        return m.group(1) + DATA_ITEM_TEXT.sub(lambda t: t.group(1) + t.group(2) + _char_constant(t.group(3)),
                                               m.group(2)) + comment
    return line


def adapt_lines(lines):
    """Adaptations made line by line, for any text given to gpasm."""
    out = []
    for line in lines:
        line = adapt_data_text(line)
        code, comment = _split_comment(line)
        line = _escape_constants(code) + comment
        out.append(line)
    return out


def registers_as_equ(lines):
    """The symbol list of a disassembly reserves each register variable with a
    one-word "RES" at its register address (after an "ORG"). gpasm places
    "RES" in program memory, where the reservations would overlay the code,
    so the reservations become "EQU" lines of the same values."""
    out = list(lines)
    org_line = None
    org_value = None
    address = None
    for i, line in enumerate(lines):
        code = code_part(line).strip()
        m = re.fullmatch(r"ORG\s+(0x[0-9A-Fa-f]+|\d+)", code, re.I)
        if m:
            org_line, org_value, address = i, int(m.group(1), 0), None
            continue
        m = re.fullmatch(r"(V_[0-9A-F]+)", code)
        if m and (address is not None or org_value is not None):
            if address is None:
                address = org_value
                out[org_line] = ""
            out[i] = "%s\tEQU\t0x%X" % (m.group(1), address)
            continue
        if address is not None and re.fullmatch(r"RES\s+1", code, re.I):
            out[i] = ""
            address += 1
            continue
        if code:
            org_value = None
            address = None
    return out


# ---- running gpasm -------------------------------------------------------------

@dataclass
class ListedLine:
    number: int          # source line number (0 for a macro expansion line)
    text: str            # source text as listed
    invocation: str      # for a macro expansion line: the line that called the macro


@dataclass
class Assembly:
    ok: bool
    words: dict = field(default_factory=dict)       # word address -> word
    errors: list = field(default_factory=list)      # (line number, message) in the main file
    messages: str = ""
    starts: list = field(default_factory=list)      # sorted addresses that begin a listed line
    listed: dict = field(default_factory=dict)      # start address -> ListedLine
    lines: list = field(default_factory=list)       # the text as given (before adaptation)
    offset: int = 0                                 # lines put in front by the adaptation

    def line_at(self, address):
        """The listed source line that produced the word at address."""
        import bisect
        i = bisect.bisect_right(self.starts, address) - 1
        if i < 0:
            return None
        return self.listed[self.starts[i]]


def read_hex(path):
    words = {}
    high = 0
    with open(path) as f:
        for rec in f:
            rec = rec.strip()
            if not rec.startswith(":"):
                continue
            data = bytes.fromhex(rec[1:])
            count, addr, kind = data[0], (data[1] << 8) | data[2], data[3]
            payload = data[4:4 + count]
            if kind == 0:
                for j in range(0, count - 1, 2):
                    byte_addr = high + addr + j
                    words[byte_addr // 2] = payload[j] | (payload[j + 1] << 8)
            elif kind == 4:
                high = ((payload[0] << 8) | payload[1]) << 16
            elif kind == 1:
                break
    words.pop(CONFIG_ADDRESS, None)
    return words


LIST_LINE = re.compile(r"^([0-9A-F]{4})   ((?:[0-9A-F]{4} )+)\s*(\d{5}|M)\s?(.*)$")
LIST_TEXT = re.compile(r"^[ 0-9A-F]{22}(\d{5}|    M)\s?(.*)$")


def read_listing(path):
    starts, listed = [], {}
    invocation = ""
    with open(path, errors="replace") as f:
        for row in f:
            row = row.rstrip("\n")
            m = LIST_LINE.match(row)
            if m:
                addr = int(m.group(1), 16)
                number = 0 if m.group(3) == "M" else int(m.group(3))
                text = m.group(4)
                if number:
                    invocation = ""
                if addr not in listed:
                    starts.append(addr)
                listed[addr] = ListedLine(number, text, invocation)
                continue
            m = LIST_TEXT.match(row)
            if m and m.group(1).strip() != "M":
                invocation = m.group(2)
    starts.sort()
    return starts, listed


def include_links(folder, source_dirs):
    """gpasm opens include files by their names as written, letter case
    included; the programs write them in upper case. A folder of upper-case
    links to gputils' headers and to the files beside the source serves them."""
    os.makedirs(folder, exist_ok=True)
    dirs = [d for d in source_dirs if d] + [header_dir()]
    for d in dirs:
        if not d or not os.path.isdir(d):
            continue
        for name in os.listdir(d):
            link = os.path.join(folder, name.upper())
            if not os.path.lexists(link):
                os.symlink(os.path.join(os.path.abspath(d), name), link)
    return folder


def assemble(text_lines, workdir, name, include_dirs=(), register_equ=False, prelude=(),
             timeout=60):
    """Assembles the lines with gpasm in workdir; name is the file stem. The
    prelude lines (definitions the harness adds) go in front of the text."""
    lines = list(text_lines)
    adapted = adapt_lines(lines)
    if register_equ:
        adapted = registers_as_equ(adapted)
    front = list(prelude)
    if any(ZERO_USE.match(code_part(l)) for l in lines):
        front += ZERO_PRELUDE
    adapted = front + adapted
    offset = len(front)
    path = os.path.join(workdir, name + ".asm")
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(adapted) + "\n")
    for ext in (".hex", ".lst", ".cod"):
        if os.path.exists(os.path.join(workdir, name + ext)):
            os.remove(os.path.join(workdir, name + ext))
    cmd = [GPASM, "-p", PROCESSOR, "-w", "2"]
    for d in include_dirs:
        cmd += ["-I", d]
    cmd.append(name + ".asm")
    proc = subprocess.run(cmd, cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          stdin=subprocess.DEVNULL, timeout=timeout)
    out = proc.stdout.decode("latin-1")
    result = Assembly(ok=proc.returncode == 0, messages=out, lines=lines, offset=offset)
    for m in re.finditer(r"^(.*?):(\d+):Error\[\d+\]\s*(.*)$", out, re.M):
        if os.path.basename(m.group(1)) == name + ".asm":
            result.errors.append((int(m.group(2)) - offset, m.group(3).strip()))
        else:
            result.errors.append((0, m.group(1) + ": " + m.group(3).strip()))
    if result.ok and result.errors:
        result.ok = False
    hex_path = os.path.join(workdir, name + ".hex")
    if result.ok and os.path.exists(hex_path):
        result.words = read_hex(hex_path)
    elif result.ok:
        result.words = {}
    lst = os.path.join(workdir, name + ".lst")
    if os.path.exists(lst):
        result.starts, result.listed = read_listing(lst)
    return result
