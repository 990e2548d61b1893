#!/usr/bin/env python3
"""Relocatable programs (sections, RES, EXTERN and GLOBAL, BANKSEL and PAGESEL)
through both translators and back into gpasm -c and gplink, as a user builds an
MPLAB project.

  reloc_test.py [--c5x-vask-option OPTION] GPASM GPLINK VASK_C5X C5X_VASK DIR

Each DIR/*.asm is a program of one module; each folder DIR/NAME/ a program of
the modules in it (its *.asm files, linked together), with the linker script of
the folder when it holds one (*.lkr), else gplink's own for the part. The
first line of every module says which part it is for and how C5X_VASK is run:
"; part 16f506" or "; part 16f84a /8"; --c5x-vask-option adds an option to
every run of C5X_VASK (/N: no data sizes in the VASK text).

The reference: gpasm -c -p PART on each module as it stands, then gplink. The
translation: C5X_VASK, then VASK_C5X /G (each with status 0 and "Errors: 0"),
then gpasm -c WITHOUT -p (the output names its processor) and gplink the same
way. Both images must hold the very same words at the very same addresses
(configuration word and ID locations too, holes staying holes), and gplink's
map of both must give every symbol of the original (its name in capitals, as
the translation writes it) the same address: the data registers the linker
placed for UDATA, UDATA_SHR, UDATA_OVR and IDATA stay where they were, also
those no instruction word shows whole (a bank bit lies outside the file
field). The sections must be as many, with the same kinds, addresses and sizes.
Every input stays byte for byte as it was. Exit status 0 when every program
comes back identical, 1 otherwise, 2 when a tool or the folder is missing.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assembler import read_hex  # noqa: E402

VASK_NAME = "prog.vsk"
SECTION_ROW = re.compile(r"^\s*(\S+)\s+(code|udata|idata|udata_shr|udata_ovr|udata_acs|idata_acs)\s+"
                         r"0x([0-9a-f]+)\s+(program|data)\s+0x([0-9a-f]+)\s*$", re.I)
SYMBOL_ROW = re.compile(r"^\s*(\S+)\s+0x([0-9a-f]+)\s+(program|data)\s+(static|extern)\b", re.I)


def run(cmd, cwd):
    p = subprocess.run(cmd, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=120)
    return p.returncode, p.stdout.decode("latin-1")


def read_map(path):
    """The sections (kind, address, location, size, sorted) and the symbols
    (name in capitals -> address, location) of a gplink map."""
    sections, symbols = [], {}
    part = None
    with open(path, encoding="latin-1") as f:
        for row in f:
            if "Section Info" in row:
                part = "sections"
            elif "Symbols - Sorted by Name" in row:
                part = "symbols"
            elif "Symbols - Sorted by Address" in row or "Program Memory Usage" in row:
                part = None
            elif part == "sections":
                m = SECTION_ROW.match(row)
                if m:
                    sections.append((m.group(2).lower(), int(m.group(3), 16), m.group(4),
                                     int(m.group(5), 16)))
            elif part == "symbols":
                m = SYMBOL_ROW.match(row)
                if m:
                    symbols[m.group(1).upper()] = (int(m.group(2), 16), m.group(3))
    return sorted(sections), symbols


def build(gpasm, gplink, work, modules, part, script):
    """Assembles every module of work (-p part, or the part the text names
    when part is None) and links them: (words, sections, symbols) or a text
    saying what went wrong."""
    objects = []
    for name in modules:
        status, out = run([gpasm, "-c"] + (["-p", part] if part else []) + [name], work)
        if status != 0 or "Error[" in out:
            return "gpasm -c refuses " + name + ": " + out.strip()[:300]
        if part is None and "Message[301]" in out:
            return "gpasm: processor and header disagree: " + out.strip()[:300]
        objects.append(os.path.splitext(name)[0] + ".o")
    cmd = [gplink, "-m", "-o", "linked.hex"] + (["-s", script] if script else []) + objects
    status, out = run(cmd, work)
    hex_path, map_path = os.path.join(work, "linked.hex"), os.path.join(work, "linked.map")
    if status != 0 or not os.path.exists(hex_path) or not os.path.exists(map_path):
        return "gplink refuses the objects: " + out.strip()[:300]
    sections, symbols = read_map(map_path)
    return read_hex(hex_path), sections, symbols


def first_line(path):
    with open(path, encoding="latin-1") as f:
        return f.readline().split()


def trip(tools, path, extra):
    """'' when the program comes back identical, else what went wrong."""
    gpasm, gplink, vask_c5x, c5x_vask = tools
    folder = path if os.path.isdir(path) else None
    files = sorted(os.listdir(folder)) if folder else [os.path.basename(path)]
    source_dir = folder or os.path.dirname(path)
    modules = [n for n in files if n.endswith(".asm")]
    scripts = [n for n in files if n.endswith(".lkr")]
    if not modules:
        return "no module"
    if len(scripts) > 1:
        return "more than one linker script"
    heads = [first_line(os.path.join(source_dir, n)) for n in modules]
    if any(len(h) < 3 or h[:2] != [";", "part"] for h in heads):
        return "a first line is not '; part NAME [options]'"
    if len({h[2] for h in heads}) != 1:
        return "the modules name different parts"
    part = heads[0][2]
    work = tempfile.mkdtemp(prefix="reloc_")
    try:
        orig, back = os.path.join(work, "orig"), os.path.join(work, "back")
        os.mkdir(orig)
        os.mkdir(back)
        for name in modules + scripts:
            shutil.copy(os.path.join(source_dir, name), os.path.join(orig, name))
        for name in scripts:
            shutil.copy(os.path.join(source_dir, name), os.path.join(back, name))
        script = scripts[0] if scripts else None
        a = build(gpasm, gplink, orig, modules, part, script)
        if isinstance(a, str):
            return "the original: " + a
        if not a[0]:
            return "the original gives no word: nothing to compare"
        if not any(where == "data" for _, where in a[2].values()):
            return "the original has no data register: nothing to compare"
        for name, head in zip(modules, heads):
            # the translation of a module goes by the module's own name, so that
            # the names gplink makes of it (.config_FFF_NAME.O) stay the same
            status, out = run([c5x_vask, os.path.join(orig, name), os.path.join(back, VASK_NAME)] + head[3:] + extra,
                              back)
            if status != 0 or "Errors: 0" not in out:
                return f"C5X_VASK {name} status {status}: {out.strip()[-300:]}"
            status, out = run([vask_c5x, VASK_NAME, name, "/G"], back)
            if status != 0 or "Errors: 0" not in out:
                return f"VASK_C5X {name} status {status}: {out.strip()[-300:]}"
            os.remove(os.path.join(back, VASK_NAME))
        b = build(gpasm, gplink, back, modules, None, script)
        if isinstance(b, str):
            return "the translation: " + b
        words_a, words_b = a[0], b[0]
        differ = [x for x in sorted(set(words_a) | set(words_b)) if words_a.get(x) != words_b.get(x)]
        if differ:
            x = differ[0]
            shown = lambda w: "hole" if w is None else "%03X" % w
            return f"{len(differ)} addresses differ, first {x:X}: {shown(words_a.get(x))} -> {shown(words_b.get(x))}"
        moved = [n for n in sorted(a[2]) if b[2].get(n) != a[2][n]]
        if moved:
            n = moved[0]
            shown = lambda s: "missing" if s is None else "%s 0x%X" % (s[1], s[0])
            return f"{len(moved)} symbols moved, first {n}: {shown(a[2][n])} -> {shown(b[2].get(n))}"
        if a[1] != b[1]:
            return f"the sections differ: {a[1]} -> {b[1]}"
        for name in modules + scripts:
            with open(os.path.join(orig, name), "rb") as f, open(os.path.join(source_dir, name), "rb") as g:
                if f.read() != g.read():
                    return name + " was changed"
        return ""
    finally:
        shutil.rmtree(work)


def main():
    args = sys.argv[1:]
    extra = []
    if args[:1] == ["--c5x-vask-option"] and len(args) > 1:
        extra, args = args[1:2], args[2:]
    if len(args) != 5:
        print(__doc__)
        return 2
    gpasm, gplink, vask_c5x, c5x_vask, folder = args
    vask_c5x, c5x_vask = os.path.abspath(vask_c5x), os.path.abspath(c5x_vask)
    for tool in (vask_c5x, c5x_vask):
        if not os.path.exists(tool):
            print("missing:", tool)
            return 2
    for tool in (gpasm, gplink):
        if shutil.which(tool) is None:
            print("missing:", tool)
            return 2
    if not os.path.isdir(folder):
        print("missing:", folder)
        return 2
    names = sorted(n for n in os.listdir(folder)
                   if n.endswith(".asm") or os.path.isdir(os.path.join(folder, n)))
    if not names:
        print("no program in", folder)
        return 1
    failed = 0
    tools = (gpasm, gplink, vask_c5x, c5x_vask)
    for name in names:
        why = trip(tools, os.path.join(folder, name), extra)
        print(("FAIL " if why else "ok   ") + name + (": " + why if why else ""))
        failed += bool(why)
    print(f"{len(names) - failed} of {len(names)} identical")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
