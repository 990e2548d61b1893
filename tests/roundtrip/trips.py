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
    complete: bool = True      # false when a known difference stopped the comparison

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


def _assemble_translated(result, lines, work, name, include_dirs, register_equ, classify_error):
    """gpasm on the translated source. Lines gpasm cannot read because of a
    known difference are repaired (and the kind recorded) so that the rest
    can still be compared; any other error is a failure."""
    lines = list(lines)
    prelude = []
    for _ in range(5):
        asm = assembler.assemble(lines, work, name, include_dirs, register_equ=register_equ,
                                 prelude=prelude)
        if asm.ok:
            return asm
        if not asm.errors:
            result.fail("gpasm cannot assemble the translated source:\n" + asm.messages.strip())
            return None
        judged = []
        for number, message in asm.errors:
            text = lines[number - 1] if 0 < number <= len(lines) else ""
            kind, fixed, extra = classify_error(text, message)
            judged.append((number, message, text, kind, fixed, [e for e in extra if e not in prelude]))
        mendable = [j for j in judged if j[3] and ((j[0] > 0 and j[4] != j[2]) or j[5])]
        if mendable:
            # mend these and assemble again: the other errors may follow from them
            for number, message, text, kind, fixed, extra in mendable:
                result.add(kind, "line %d of the translated source: %s" % (number, text.strip()))
                if number > 0:
                    lines[number - 1] = fixed
                prelude += [e for e in extra if e not in prelude]
            continue
        for number, message, text, kind, fixed, extra in judged:
            if kind:
                result.add(kind, "line %d of the translated source: %s" % (number, text.strip()))
        unknown = [j for j in judged if not j[3]]
        if unknown and not any(j[3] for j in judged):
            number, message, text = unknown[0][:3]
            result.fail("gpasm cannot assemble the translated source, line %d: %s\n    %s"
                        % (number, message, text.strip()))
        # otherwise known differences that cannot be mended leave nothing to compare
        result.complete = False
        return None
    result.fail("gpasm cannot assemble the translated source after repairs")
    return None


def source_trip(tools, path, keep=None, name=None, include_dirs=(), options=()):
    """Source round trip of one Microchip source file; include files are
    looked for beside it and in include_dirs; options go to C5X_VASK."""
    result = TripResult(name or os.path.basename(path))
    src_dirs = [os.path.dirname(os.path.abspath(path))] + list(include_dirs)
    lines_m = text_lines(programs.read_text(path))
    with Workspace(keep) as work:
        include_dirs = list(src_dirs)
        if any(re.search(r"\binclude\b", l, re.I) for l in lines_m):
            include_dirs.append(assembler.include_links(os.path.join(work, "inc"), src_dirs))
        a = assembler.assemble(lines_m, work, "a", include_dirs)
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

        conflicts = known.names_like_mnemonics(lines_m)

        def classify_error(text, message):
            kind, fixed = known.repair_translated_line(text, message)
            if not kind and conflicts:
                kind, fixed = "name-is-mnemonic", text
            if not kind and result.input_errors:
                kind, fixed = "unsupported-input", text
            return kind, fixed, []

        b = _assemble_translated(result, text_lines(r2.output), work, "b", include_dirs, False,
                                 classify_error)
        if b is None:
            return result
        _compare_source(result, a, b, conflicts, known.labels_on_org(lines_m))
    return result


def _compare_source(result, a, b, conflicts, org_labels):
    for address in sorted(set(a.words) | set(b.words)):
        wa, wb = a.words.get(address), b.words.get(address)
        if wa == wb:
            continue
        line = a.line_at(address)
        kind = known.classify_source_line(line.text, line.invocation) if line else None
        if not kind and line and known.uses_label(line.text, org_labels):
            kind = "label-on-org"
        if not kind and conflicts:
            kind = "name-is-mnemonic"
        if not kind and result.input_errors:
            kind = "unsupported-input"
        text = ("address 16'%04X: %s from the source, %s from the round trip\n    source %s\n"
                "    translated %s" % (address, _hex(wa), _hex(wb), _listed(a, address),
                                       _listed(b, address)))
        result.add(kind or "", text)
        if not kind or kind in known.SHIFTING:
            result.complete = False
            return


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


def image_trip(tools, words, suffixes, macros, areas, keep=None, name="image", start=0, processor=57):
    """Image round trip of a list of 12-bit words from the start address on,
    disassembled for the processor PIC16C54 to PIC16C57."""
    label = "%s (%s%s%s)" % (name, combination_name(suffixes, macros, areas),
                             ", start 16'%X" % start if start else "",
                             ", PIC16C%d" % processor if processor != 57 else "")
    result = TripResult(label)
    image = {start + i: w for i, w in enumerate(words)}
    with Workspace(keep) as work:
        with open(os.path.join(work, "P.BIN"), "wb") as f:
            f.write(b"".join(bytes((w & 0xFF, (w >> 8) & 0xFF)) for w in words))
        r1 = programs.dis_c5x(tools, work, "P", suffixes, macros, areas, start=start,
                              processor=processor)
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
        r2 = programs.vask_c5x(tools, work, "P.ASM", "Q.ASM")
        problem = r2.problem({0, 2})
        if problem or not r2.output_found:
            return result.fail("VASK_C5X: %s\n%s" % (problem or "no output file", r2.console[-2000:]))
        result.vask_errors = programs.error_lines(r2.console)
        # the counts line behind ".END" is no statement: VASK_C5X reports it, and only it
        for line, message in result.vask_errors:
            if not line.startswith("Lines/Symbols: "):
                return result.fail("VASK_C5X reports error %s for a line of the disassembly:\n    %s"
                                   % (message, line))
        statements = []

        def dis_listing():
            if not statements:
                r3 = programs.dis_c5x(tools, work, "P", suffixes, macros, areas, listing=True,
                                      start=start, processor=processor)
                statements.extend(_dis_statements(r3.output))
            return statements

        def classify_error(text, message):
            if processor in (54, 56) and '"R_?"' in message and re.match(r"\s+MOVWF\s+R_\?", text):
                # register 7 is a variable on these processors, so R_? stands for TRIS 7 alone
                return "no-port-c", re.sub(r"MOVWF(\s+)R_\?", r"TRIS\g<1>7", text), []
            return None, text, []

        b = _assemble_translated(result, text_lines(r2.output), work, "q", [], True, classify_error)
        if b is None:
            return result
        for address in sorted(set(image) | set(b.words)):
            wa, wb = image.get(address), b.words.get(address)
            if wa == wb:
                continue
            statement = ""
            for addr, count, text in dis_listing():
                if addr <= address < addr + count:
                    statement = "\n    disassembled 16'%04X: %s" % (addr, text)
            result.fail("address 16'%04X: %s in the image, %s from the round trip%s\n    translated %s"
                        % (address, _hex(wa), _hex(wb), statement, _listed(b, address)))
            break
    return result


def image_of(words_by_address):
    """A contiguous image from address 0 to the last word; gaps hold the
    erased word 16'FFF."""
    if not words_by_address:
        return []
    top = max(words_by_address)
    return [words_by_address.get(a, 0xFFF) for a in range(top + 1)]
