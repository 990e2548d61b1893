"""The two round trips.

Source round trip: gpasm(M) gives image A; C5X_VASK M gives V; VASK_C5X V
gives M'; gpasm(M') gives image B; A and B must be equal word for word.

Image round trip: DIS_C5X A gives V; VASK_C5X V gives M; gpasm(M) gives B;
A and B must be equal word for word.
"""

import os
import re
import shutil
import tempfile
from dataclasses import dataclass, field

import assembler
import known
import programs
from programs import text_lines


@dataclass
class Difference:
    kind: str                 # a known kind, or "" for a failure
    text: str                 # what differs, with address, words and lines


@dataclass
class TripResult:
    name: str
    status: str = "identical"     # identical, known, failed, skipped
    differences: list = field(default_factory=list)
    input_errors: list = field(default_factory=list)   # lines C5X_VASK reported
    vask_errors: list = field(default_factory=list)    # lines VASK_C5X reported
    image: dict = field(default_factory=dict)          # the image A (source trip)
    complete: bool = True      # false when DIS_C5X refused the image (nothing compared)

    def add(self, kind, text):
        self.differences.append(Difference(kind, text))
        if not kind:
            self.status = "failed"
        elif self.status == "identical":
            self.status = "known"

    def fail(self, text):
        self.add("", text)
        return self

    def kinds(self):
        return [d.kind for d in self.differences if d.kind]

    def first_failure(self):
        for d in self.differences:
            if not d.kind:
                return d
        return None


def _hex(v):
    return "----" if v is None else "%04X" % v


def _listed(asm, address):
    line = asm.line_at(address) if asm else None
    if not line:
        return "(no line)"
    where = "line %d" % line.number if line.number else "macro line"
    text = line.text.strip()
    if line.invocation:
        text += "   (called by: %s)" % line.invocation.strip()
    return "%s: %s" % (where, text)


class Workspace:
    """A fresh folder for one round trip; removed afterwards unless kept."""

    def __init__(self, keep=None):
        self.keep = keep
        self.path = tempfile.mkdtemp(prefix="c5x_roundtrip_", dir=keep)

    def __enter__(self):
        return self.path

    def __exit__(self, *exc):
        if not self.keep:
            shutil.rmtree(self.path, ignore_errors=True)


def _assemble_translated(result, lines, work, name, include_dirs, processor, repair):
    """gpasm on the translated source as it stands. A line gpasm cannot read
    is excused only where a known difference stands in that very line, and
    only the part the difference explains is taken out, so that the rest can
    be compared; an error that is still there afterwards fails the trip."""
    lines = list(lines)
    for _ in range(3):
        asm = assembler.assemble(lines, work, name, include_dirs, processor)
        if asm.ok:
            return asm
        if not asm.errors:
            result.fail("gpasm cannot assemble the translated source:\n" + asm.messages.strip())
            return None
        mendable = []
        for number, message in asm.errors:
            text = lines[number - 1] if 0 < number <= len(lines) else ""
            kind, fixed = repair(text, message)
            if kind and fixed != text:
                mendable.append((number, kind, text, fixed))
        if not mendable:
            number, message = asm.errors[0]
            text = lines[number - 1] if 0 < number <= len(lines) else ""
            result.fail("gpasm cannot assemble the translated source, line %d: %s\n    %s"
                        % (number, message, text.strip()))
            return None
        for number, kind, text, fixed in mendable:
            result.add(kind, "line %d of the translated source: %s" % (number, text.strip()))
            lines[number - 1] = fixed
    result.fail("gpasm cannot assemble the translated source")
    return None


PROCESSOR_LINE = re.compile(r"^\s*(?:list\b.*?\bp\s*=\s*|processor\s+)(?:pic)?(16c[0-9a-z]+)", re.I)
C5X_VASK_SWITCH = {"16c71": "/7", "16c84": "/8"}


def processor_of(lines):
    """The processor a source names (LIST P= or PROCESSOR), else the PIC16C57."""
    for line in lines:
        m = PROCESSOR_LINE.match(assembler.code_part(line))
        if m:
            return m.group(1).lower()
    return assembler.PROCESSOR


def source_trip(tools, path, keep=None, name=None, include_dirs=(), options=()):
    """Source round trip of one Microchip source file; include files are
    looked for beside it and in include_dirs; options go to C5X_VASK (/7 or
    /8 is added for a source for the PIC16C71 or PIC16C84)."""
    result = TripResult(name or os.path.basename(path))
    src_dirs = [os.path.dirname(os.path.abspath(path))] + list(include_dirs)
    lines_m = text_lines(programs.read_text(path))
    processor = processor_of(lines_m)
    options = list(options)
    if processor in C5X_VASK_SWITCH and C5X_VASK_SWITCH[processor] not in options:
        options.append(C5X_VASK_SWITCH[processor])
    core = assembler.core_of(processor)
    with Workspace(keep) as work:
        include_dirs = list(src_dirs)
        if any(re.search(r"\binclude\b", l, re.I) for l in lines_m):
            include_dirs.append(assembler.include_links(os.path.join(work, "inc"), src_dirs))
        a = assembler.assemble(lines_m, work, "a", include_dirs, processor)
        if not a.ok:
            result.status = "skipped"
            first = a.errors[0] if a.errors else (0, a.messages.strip())
            result.differences.append(Difference("", "gpasm cannot assemble the source itself, "
                                                 "line %d: %s" % first))
            return result
        result.image = a.words
        shutil.copyfile(path, os.path.join(work, "M.ASM"))
        r1 = programs.c5x_vask(tools, work, "M.ASM", "V.ASM", options)
        problem = r1.problem({0, 2})
        if problem or not r1.output_found:
            return result.fail("C5X_VASK: %s\n%s" % (problem or "no output file", r1.console[-2000:]))
        result.input_errors = programs.error_lines(r1.console)
        r2 = programs.vask_c5x(tools, work, "V.ASM", "MP.ASM")
        problem = r2.problem({0, 2})
        if problem or not r2.output_found:
            return result.fail("VASK_C5X: %s\n%s" % (problem or "no output file", r2.console[-2000:]))
        result.vask_errors = programs.error_lines(r2.console)
        b = _assemble_translated(result, text_lines(r2.output), work, "b", include_dirs, processor,
                                 known.repair_translated_line)
        if b is None:
            return result
        _compare_source(result, a, b, core)
    return result


def _compare_source(result, a, b, core):
    """Every word of both images. A differing word is excused only by a known
    difference in the source line that made it, and only when the words
    differ in the part that difference explains."""
    addresses = sorted(set(a.words) | set(b.words))
    if not addresses:
        result.fail("nothing to compare: neither the source nor its round trip gives a word")
        return
    for address in addresses:
        wa, wb = a.words.get(address), b.words.get(address)
        if wa == wb:
            continue
        line = a.line_at(address) if wa is not None else None
        kind = known.classify_source_line(line.text, line.invocation) if line else None
        if kind and not known.explains(kind, wa, wb, core):
            kind = None
        text = ("address 16'%04X: %s from the source, %s from the round trip\n    source %s\n"
                "    translated %s" % (address, _hex(wa), _hex(wb), _listed(a, address),
                                       _listed(b, address)))
        result.add(kind or "", text)


COMBINATIONS = [(s, m, a) for s in (True, False) for m in (True, False) for a in (True, False)]


# the one-pass (debugger) mode: numbers in place of labels, no symbol list
ONE_PASS_COMBINATIONS = [(s, m, None) for s in (True, False) for m in (True, False)]
ALL_COMBINATIONS = COMBINATIONS + ONE_PASS_COMBINATIONS


def combination_name(suffixes, macros, areas):
    return "suffixes %s, macros %s, %s" % ("on" if suffixes else "off", "on" if macros else "off",
                                           "one pass" if areas is None else
                                           "areas on" if areas else "areas off")


def _dis_statements(listing):
    """(address, words) of every statement of a DIS_C5X listing."""
    found = []
    for row in text_lines(listing):
        m = re.match(r"^([0-9A-F]{4})\t([0-9A-F]+)\t(.*)$", row)
        if m:
            found.append((int(m.group(1), 16), len(m.group(2)) // 4, m.group(3).strip()))
    return found


def _write_image(work, words, names):
    """P.BIN of the words, and P.NAM of the names text beside it when given."""
    with open(os.path.join(work, "P.BIN"), "wb") as f:
        f.write(b"".join(bytes((w & 0xFF, (w >> 8) & 0xFF)) for w in words))
    if names is not None:
        with open(os.path.join(work, "P.NAM"), "w", newline="") as f:
            f.write(names)


def image_trip(tools, words, suffixes, macros, areas, keep=None, name="image", start=0, processor=57,
               names=None, mchip=False):
    """Image round trip of a list of 12-bit words from the start address on,
    disassembled for the processor PIC16C54 to PIC16C57 (with the text of a
    names file beside the image, when names is given). mchip: DIS_C5X /G
    writes Microchip source straight away, which gpasm assembles without -p."""
    label = "%s (%s%s%s%s)" % (name, combination_name(suffixes, macros, areas),
                               ", start 16'%X" % start if start else "",
                               ", PIC16C%d" % processor if processor != 57 else "", ", /G" if mchip else "")
    result = TripResult(label)
    image = {start + i: w for i, w in enumerate(words)}
    with Workspace(keep) as work:
        _write_image(work, words, names)
        r1 = programs.dis_c5x(tools, work, "P", suffixes, macros, areas, start=start,
                              processor=processor, more=["/G"] if mchip else [])
        problem = r1.problem({0})
        if problem or not r1.output_found:
            return result.fail("DIS_C5X: %s\n%s" % (problem or "no output file", r1.console[-2000:]))
        fatal = re.search(r"FATAL: (.*)", r1.console)
        if fatal:
            if fatal.group(1).strip() == "6":
                result.add("area-nesting", "DIS_C5X: FATAL: 6")
                result.complete = False
                return result
            return result.fail("DIS_C5X: FATAL: " + fatal.group(1))
        if mchip:
            return _mchip_trip(result, image, r1, work, PROGRAM_WORDS[processor])
        r2 = programs.vask_c5x(tools, work, "P.ASM", "Q.ASM")
        problem = r2.problem({0, 2})
        if problem or not r2.output_found:
            return result.fail("VASK_C5X: %s\n%s" % (problem or "no output file", r2.console[-2000:]))
        result.vask_errors = programs.error_lines(r2.console)
        if result.vask_errors:
            line, message = result.vask_errors[0]
            return result.fail("VASK_C5X reports error %s for a line of the disassembly:\n    %s"
                               % (message, line))
        statements = []

        def dis_listing():
            if not statements:
                r3 = programs.dis_c5x(tools, work, "P", suffixes, macros, areas, listing=True,
                                      start=start, processor=processor)
                statements.extend(_dis_statements(r3.output))
            return statements

        def repair(text, message):
            return known.repair_disassembly_line(text, message, processor)

        b = _assemble_translated(result, text_lines(r2.output), work, "q", [], assembler.PROCESSOR,
                                 repair)
        if b is None:
            return result
        addresses = sorted(set(image) | set(b.words))
        if not addresses:
            return result.fail("nothing to compare: the image is empty")
        for address in addresses:
            wa, wb = image.get(address), b.words.get(address)
            if wa == wb:
                continue
            statement = ""
            for addr, count, text in dis_listing():
                if addr <= address < addr + count:
                    statement = "\n    disassembled 16'%04X: %s" % (addr, text)
            result.fail("address 16'%04X: %s in the image, %s from the round trip%s\n    translated %s"
                        % (address, _hex(wa), _hex(wb), statement, _listed(b, address)))
    return result


def names_cycle(tools, words, suffixes, macros, areas, keep=None, name="image", start=0, processor=57,
                names=None, mchip=False):
    """The names a run writes (/W:), read back (/N:), give the same disassembly,
    byte for byte (with the text of a names file beside the image, when names
    is given, read in the first run); mchip: the Microchip source of /G."""
    label = "%s (%s%s, names written and read back%s)" % (name, combination_name(suffixes, macros, areas),
                                                         ", start 16'%X" % start if start else "",
                                                         ", /G" if mchip else "")
    more = ["/G"] if mchip else []
    result = TripResult(label)
    with Workspace(keep) as work:
        _write_image(work, words, names)
        r1 = programs.dis_c5x(tools, work, "P", suffixes, macros, areas, start=start, processor=processor,
                              more=["/W:GEN.NAM"] + more)
        if r1.problem({0}) or not r1.output_found or "FATAL" in r1.console:
            return result.fail("DIS_C5X /W:GEN.NAM: %s\n%s" % (r1.problem({0}), r1.console[-2000:]))
        if not os.path.exists(os.path.join(work, "GEN.NAM")):
            return result.fail("DIS_C5X wrote no names file")
        r2 = programs.dis_c5x(tools, work, "P", suffixes, macros, areas, start=start, processor=processor,
                              more=["/N:GEN.NAM"] + more)
        if r2.problem({0}) or not r2.output_found or "FATAL" in r2.console:
            return result.fail("DIS_C5X /N:GEN.NAM: %s\n%s" % (r2.problem({0}), r2.console[-2000:]))
        if not r1.output:
            return result.fail("nothing to compare: the first disassembly is empty")
        if r1.output != r2.output:
            a, b = text_lines(r1.output), text_lines(r2.output)
            first = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
            return result.fail("the disassembly read with its own names differs at line %d:\n    %s\n    %s"
                               % (first + 1, a[first] if first < len(a) else "(none)",
                                  b[first] if first < len(b) else "(none)"))
    return result


def image_of(words_by_address):
    """A contiguous image from address 0 to the last word; gaps hold the
    erased word 16'FFF."""
    if not words_by_address:
        return []
    top = max(words_by_address)
    return [words_by_address.get(a, 0xFFF) for a in range(top + 1)]


def write_hex(words_by_address, path):
    """An Intel HEX file of the words by word address, as gpasm writes one
    (INHX32): up to eight words a record, a record for each run of words,
    extended address records where the byte address passes 16'FFFF; an
    address without a word is in no record."""
    rows = []
    high = None

    def record(kind, address, data):
        body = bytes([len(data), (address >> 8) & 0xFF, address & 0xFF, kind]) + bytes(data)
        rows.append(":" + body.hex().upper() + "%02X" % (-sum(body) & 0xFF))

    addresses = sorted(words_by_address)
    i = 0
    while i < len(addresses):
        first = addresses[i]
        run = [first]
        while (i + len(run) < len(addresses) and len(run) < 8 and addresses[i + len(run)] == first + len(run)
               and (2 * (first + len(run))) >> 16 == (2 * first) >> 16):
            run.append(addresses[i + len(run)])
        if (2 * first) >> 16 != high:
            high = (2 * first) >> 16
            record(4, 0, [high >> 8, high & 0xFF])
        data = []
        for a in run:
            data += [words_by_address[a] & 0xFF, words_by_address[a] >> 8]
        record(0, (2 * first) & 0xFFFF, data)
        i += len(run)
    record(1, 0, [])
    with open(path, "w", newline="\r\n") as f:
        f.write("\n".join(rows) + "\n")


PROCESSOR_NAMED = re.compile(r"^\s*(?:list\s+.*\bp\s*=|processor\s)", re.I)


# What gpasm may say over Microchip source that DIS_C5X /G wrote, as it says
# it of any source of the same words: a jump to a label on another page
# (Message 306), a register the part does not have (Warning 219: random
# words address any register). Nothing else.
ALLOWED_MESSAGE = re.compile(r"Message\[306\]|Warning\[219\]")


# Words of program memory of the PIC16C54 to 57 (data sheets).
PROGRAM_WORDS = {54: 0x200, 55: 0x200, 56: 0x400, 57: 0x800}


def _mchip_trip(result, image, r1, work, program_words=None):
    """The Microchip source of DIS_C5X /G: it names its processor, gpasm takes
    it without -p and says nothing of it, and it gives the image's words. A
    .BIN image longer than the program memory of its processor (program_words)
    holds words there as program: gpasm says so (Warning 220), as of any
    source of them."""
    lines = text_lines(r1.output)
    if not any(PROCESSOR_NAMED.match(assembler.code_part(line)) for line in lines):
        return result.fail("the Microchip source names no processor")
    b = assembler.assemble(lines, work, "q", [], None, all_messages=True)
    if not b.ok:
        return result.fail("gpasm cannot assemble the Microchip source:\n" + b.messages.strip()[:2000])
    longer = program_words is not None and any(a >= program_words for a in image)
    said = [m for m in b.messages.splitlines() if ("Warning[" in m or "Message[" in m)
            and not ALLOWED_MESSAGE.search(m) and not (longer and "Warning[220]" in m)]
    if said:
        result.fail("gpasm says of the Microchip source: " + said[0])
    for address in sorted(set(image) | set(b.words)):
        wa, wb = image.get(address), b.words.get(address)
        if wa != wb:
            result.fail("address 16'%04X: %s in the image, %s from the round trip\n    translated %s"
                        % (address, _hex(wa), _hex(wb), _listed(b, address)))
    return result


def hex_image_trip(tools, image, part, gpasm_part, suffixes, macros, areas, keep=None, name="image", start=0,
                   mchip=False):
    """Image round trip of an Intel HEX file: image holds the words by
    address (holes, configuration word and ID locations as they come).
    DIS_C5X is answered part (54 to 57, or a part name such as "12F508");
    gpasm assembles its translation as it stands when the translation names
    its processor, else for gpasm_part. Every address is compared: a word
    comes back as the same word at the same address, and an address that
    held no word holds none. mchip: DIS_C5X /G writes Microchip source
    straight away, which gpasm assembles without -p."""
    label = "%s (%s%s, part %s%s)" % (name, combination_name(suffixes, macros, areas),
                                      ", start 16'%X" % start if start else "", part, ", /G" if mchip else "")
    result = TripResult(label)
    with Workspace(keep) as work:
        write_hex(image, os.path.join(work, "P.HEX"))
        r1 = programs.dis_c5x(tools, work, "P", suffixes, macros, areas, start=start, processor=part,
                              extension=".HEX", more=["/G"] if mchip else [])
        problem = r1.problem({0})
        if problem or not r1.output_found:
            return result.fail("DIS_C5X: %s\n%s" % (problem or "no output file", r1.console[-2000:]))
        if "is not a valid answer" in r1.console or "FATAL" in r1.console:
            return result.fail("DIS_C5X: %s" % r1.console[-2000:])
        if not image:
            return result.fail("nothing to compare: the image is empty")
        if mchip:
            return _mchip_trip(result, image, r1, work)
        r2 = programs.vask_c5x(tools, work, "P.ASM", "Q.ASM")
        problem = r2.problem({0})
        if problem or not r2.output_found:
            return result.fail("VASK_C5X: %s\n%s" % (problem or "no output file", r2.console[-2000:]))
        lines = text_lines(r2.output)
        named = any(PROCESSOR_NAMED.match(assembler.code_part(line)) for line in lines)
        b = assembler.assemble(lines, work, "q", [], None if named else gpasm_part)
        if not b.ok:
            return result.fail("gpasm cannot assemble the translated source:\n" + b.messages.strip()[:2000])
        addresses = sorted(set(image) | set(b.words))
        if not image:
            return result.fail("nothing to compare: the image is empty")
        for address in addresses:
            wa, wb = image.get(address), b.words.get(address)
            if wa != wb:
                result.fail("address 16'%04X: %s in the image, %s from the round trip\n    translated %s"
                            % (address, _hex(wa), _hex(wb), _listed(b, address)))
    return result


def part_source_trip(tools, path, part, keep=None, name=None):
    """Source round trip of a source for a part that names its processor:
    gpasm -p PART gives A; C5X_VASK, then VASK_C5X /G; gpasm WITHOUT -p on the
    translation gives B; A and B must hold the same words at the same
    addresses (configuration word and ID locations too, holes as holes)."""
    result = TripResult(name or os.path.basename(path))
    lines_m = text_lines(programs.read_text(path))
    with Workspace(keep) as work:
        a = assembler.assemble(lines_m, work, "a", [], part.lower())
        if not a.ok:
            result.status = "skipped"     # counted as a failure: the generator wrote a wrong program
            result.differences.append(Difference("", "gpasm -p %s cannot assemble the source: %s"
                                                 % (part, (a.errors[:1] or a.messages.strip()[:300]))))
            return result
        result.image = a.words
        shutil.copyfile(path, os.path.join(work, "M.ASM"))
        r1 = programs.c5x_vask(tools, work, "M.ASM", "V.ASM")
        problem = r1.problem({0})
        if problem or not r1.output_found:
            return result.fail("C5X_VASK: %s\n%s" % (problem or "no output file", r1.console[-2000:]))
        result.input_errors = programs.error_lines(r1.console)
        r2 = programs.vask_c5x(tools, work, "V.ASM", "MP.ASM")
        problem = r2.problem({0})
        if problem or not r2.output_found:
            return result.fail("VASK_C5X: %s\n%s" % (problem or "no output file", r2.console[-2000:]))
        result.vask_errors = programs.error_lines(r2.console)
        b = assembler.assemble(text_lines(r2.output), work, "b", [], None)
        if not b.ok:
            return result.fail("gpasm (without -p) cannot assemble the translation:\n"
                               + b.messages.strip()[:2000])
        if not a.words:
            return result.fail("nothing to compare: the source gives no word")
        for address in sorted(set(a.words) | set(b.words)):
            wa, wb = a.words.get(address), b.words.get(address)
            if wa != wb:
                return result.fail("address 16'%04X: %s from the source, %s from the round trip\n"
                                   "    source %s\n    translated %s"
                                   % (address, _hex(wa), _hex(wb), _listed(a, address), _listed(b, address)))
    return result
