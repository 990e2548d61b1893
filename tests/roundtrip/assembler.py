"""Runs gpasm, the independent assembler of the Microchip notation, on a source
text as it stands and reads back the machine code (the configuration word
and the ID locations included) and where each word came from.

Nothing of a text is changed on its way to gpasm: VASK_C5X writes with /G
what gpasm and MPASM assemble as they stand.
"""

import os
import re
import shutil
import subprocess
from dataclasses import dataclass, field

PROCESSOR = "16c57"
# 12-bit processors: the destination bit of a register instruction, the
# literal field; the 14-bit ones (PIC16C71, PIC16C84) have their own.
DEST_BIT = {12: 0x020, 14: 0x080}
LITERAL_FIELD = 0xFF

GPASM = shutil.which("gpasm") or "gpasm"


def core_of(processor):
    """Width in bits of a program word of the processor."""
    return 14 if processor.lower() in ("16c71", "16c84") else 12


def header_dir():
    """The folder of gputils' processor include files."""
    base = os.path.dirname(os.path.dirname(os.path.realpath(GPASM)))
    for cand in (os.path.join(base, "share", "gputils", "header"),
                 "/usr/share/gputils/header", "/usr/local/share/gputils/header"):
        if os.path.isdir(cand):
            return cand
    return None


# ---- lines ----------------------------------------------------------------

def _split_comment(line):
    """The code part and the comment of a line (";" outside quotes)."""
    i = 0
    while i < len(line):
        c = line[i]
        if c in "'\"":
            if line[i:i + 4] == c * 4:          # the constant of the quote itself
                i += 4
                continue
            if c == "'" and line[i + 1:i + 2] == "\\" and line[i + 3:i + 4] == c:   # an escaped constant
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
    included; sources written for MS-DOS name them in any case (P16C5X.INC for
    p16c5x.inc). A folder of upper-case links to gputils' headers and to the
    files beside the source serves them, to the source and its translation
    alike."""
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


def assemble(text_lines, workdir, name, include_dirs=(), processor=PROCESSOR, timeout=60, all_messages=False):
    """Assembles the lines with gpasm in workdir, as they stand; name is the
    file stem. processor None: the text names its own. all_messages: gpasm
    shows its warnings and messages too (else errors only)."""
    lines = list(text_lines)
    path = os.path.join(workdir, name + ".asm")
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    for ext in (".hex", ".lst", ".cod"):
        if os.path.exists(os.path.join(workdir, name + ext)):
            os.remove(os.path.join(workdir, name + ext))
    cmd = [GPASM] + (["-p", processor] if processor else []) + ([] if all_messages else ["-w", "2"])
    for d in include_dirs:
        cmd += ["-I", d]
    cmd.append(name + ".asm")
    proc = subprocess.run(cmd, cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          stdin=subprocess.DEVNULL, timeout=timeout)
    out = proc.stdout.decode("latin-1")
    result = Assembly(ok=proc.returncode == 0, messages=out)
    for m in re.finditer(r"^(.*?):(\d+):Error\[\d+\]\s*(.*)$", out, re.M):
        if os.path.basename(m.group(1)) == name + ".asm":
            result.errors.append((int(m.group(2)), m.group(3).strip()))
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


def report_trips(names, trip):
    """Runs trip(name) for each name (it gives what differs, empty when the
    trip is identical), prints a line each and the count; 1 when one failed."""
    failed = 0
    for name in names:
        why = trip(name)
        print(("FAIL " if why else "ok   ") + name + (": " + why if why else ""))
        failed += bool(why)
    print(f"{len(names) - failed} of {len(names)} identical")
    return 1 if failed else 0
