#!/usr/bin/env python3
"""Sources for the parts of today, each naming its own processor, through both
translators and back into gpasm as a user runs them.

  parts_test.py GPASM VASK_C5X C5X_VASK DIR

Each DIR/*.asm says in its first line which part it is for and how C5X_VASK is
run: "; part 16f526" or "; part 16f84a /8", and behind a "|" the options of
VASK_C5X beside /G ("; part 12f510 | -p 12f510"). The reference is gpasm -p PART on
the source as it stands. The translation (C5X_VASK, then VASK_C5X /G) must end
with status 0 and "Errors: 0", and gpasm must assemble it WITHOUT -p (the output
names its processor) into the very same words at the very same addresses: the
configuration word and the ID locations too, holes staying holes, and without
Message 301 (processor and header disagree). Exit status 0 when every source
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
from assembler import read_hex, report_trips  # noqa: E402


def run(cmd, cwd):
    p = subprocess.run(cmd, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=120)
    return p.returncode, p.stdout.decode("latin-1")


def assemble(gpasm, work, name, part):
    cmd = [gpasm] + (["-p", part] if part else []) + [name]
    status, out = run(cmd, work)
    hex_path = os.path.join(work, os.path.splitext(name)[0] + ".hex")
    if status != 0 or "Error[" in out or not os.path.exists(hex_path):
        return None, out
    return read_hex(hex_path), out


def trip(gpasm, vask_c5x, c5x_vask, path):
    """'' when the source comes back identical, else what went wrong."""
    with open(path, encoding="latin-1") as f:
        first = f.readline().split()
    if len(first) < 3 or first[:2] != [";", "part"]:
        return "first line is not '; part NAME [options]'"
    part, options = first[2], first[3:]
    back_options = []
    if "|" in options:
        back_options = options[options.index("|") + 1:]
        options = options[:options.index("|")]
    work = tempfile.mkdtemp(prefix="parts_")
    try:
        shutil.copy(path, os.path.join(work, "orig.asm"))
        a, out = assemble(gpasm, work, "orig.asm", part)
        if a is None:
            return "gpasm refuses the source: " + out.strip()[:300]
        if not a:
            return "the source gives no word: nothing to compare"
        status, out = run([c5x_vask, "orig.asm", "prog.vsk"] + options, work)
        if status != 0 or "Errors: 0" not in out:
            return f"C5X_VASK status {status}: {out.strip()[-300:]}"
        status, out = run([vask_c5x, "prog.vsk", "back.asm", "/G"] + back_options, work)
        if status != 0 or "Errors: 0" not in out:
            return f"VASK_C5X status {status}: {out.strip()[-300:]}"
        b, out = assemble(gpasm, work, "back.asm", None)
        if b is None:
            return "gpasm (no -p) refuses the translation: " + out.strip()[:300]
        if "Message[301]" in out:
            return "gpasm: processor and header disagree: " + out.strip()[:300]
        differ = [x for x in sorted(set(a) | set(b)) if a.get(x) != b.get(x)]
        if differ:
            x = differ[0]
            shown = lambda w: "hole" if w is None else "%03X" % w
            return f"{len(differ)} addresses differ, first {x:X}: {shown(a.get(x))} -> {shown(b.get(x))}"
        with open(os.path.join(work, "orig.asm"), "rb") as f, open(path, "rb") as g:
            if f.read() != g.read():
                return "the source was changed"
        return ""
    finally:
        shutil.rmtree(work)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    gpasm, vask_c5x, c5x_vask, folder = sys.argv[1:]
    vask_c5x, c5x_vask = os.path.abspath(vask_c5x), os.path.abspath(c5x_vask)
    for tool in (vask_c5x, c5x_vask):
        if not os.path.exists(tool):
            print("missing:", tool)
            return 2
    if shutil.which(gpasm) is None or not os.path.isdir(folder):
        print("missing: gpasm or", folder)
        return 2
    names = sorted(n for n in os.listdir(folder) if n.endswith(".asm"))
    if not names:
        print("no source in", folder)
        return 1
    return report_trips(names, lambda name: trip(gpasm, vask_c5x, c5x_vask, os.path.join(folder, name)))


if __name__ == "__main__":
    sys.exit(main())
