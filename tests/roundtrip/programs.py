"""Runs the three programs of c5x-tools as a user would, each in a folder of
its own, with the answers on the command line and nothing on standard input."""

import os
import subprocess
from dataclasses import dataclass

TIMEOUT = 60


@dataclass
class Tools:
    vask_c5x: str   # VASK source -> Microchip source
    dis_c5x: str    # image -> VASK source or listing
    c5x_vask: str   # Microchip source -> VASK source


@dataclass
class Run:
    status: int
    console: str
    output: str        # text of the output file ("" when there is none)
    output_found: bool

    def problem(self, allowed):
        """A description of a run that ended in a way no input should cause."""
        if self.status not in allowed:
            if self.status < 0:
                return "ended by signal %d" % -self.status
            return "exit status %d" % self.status
        return None


def find_file(folder, name):
    """The file in folder whose name equals name, letter case ignored."""
    exact = os.path.join(folder, name)
    if os.path.exists(exact):
        return exact
    for entry in os.listdir(folder):
        if entry.upper() == name.upper():
            return os.path.join(folder, entry)
    return None


def read_text(path):
    with open(path, "rb") as f:
        data = f.read()
    return data.decode("latin-1")


def text_lines(text):
    """Lines of a text, ended by CR LF, CR or LF."""
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def run(exe, args, folder, output_name):
    try:
        proc = subprocess.run([exe] + args, cwd=folder, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT)
        status, console = proc.returncode, proc.stdout.decode("latin-1")
    except subprocess.TimeoutExpired as e:
        status, console = 124, (e.stdout or b"").decode("latin-1") + "\n(timed out)"
    path = find_file(folder, output_name)
    return Run(status, console, read_text(path) if path else "", path is not None)


def c5x_vask(tools, folder, src_name, out_name, options=()):
    return run(tools.c5x_vask, [src_name, out_name] + list(options), folder, out_name)


def vask_c5x(tools, folder, src_name, out_name, options=("/G",)):
    """VASK_C5X; with /G (the default here) its output is for gpasm as it stands."""
    return run(tools.vask_c5x, [src_name, out_name] + list(options), folder, out_name)


def dis_c5x(tools, folder, stem, suffixes, macros, areas, listing=False, start=0, processor=57,
            extension="", more=()):
    """Disassembles stem.BIN (stem.HEX with extension ".HEX"); the six
    questions are answered with "/C:" (processor: 54 to 57, or a part name
    such as "12F508"; areas None: one pass, as a debugger, which asks no
    sixth question); more: further switches (/W:file, /N:file)."""
    answers = "/C:%s,%s,%s,%X,%s" % (processor, "N" if suffixes else "Y", "N" if macros else "Y", start,
                                     "Y" if areas is None else "N," + ("Y" if areas else "N"))
    if extension:
        names = [stem + extension] + ([stem + "/L"] if listing else [])
    else:
        names = [stem + ("/L" if listing else "")]
    out = stem + (".LST" if listing else ".ASM")
    return run(tools.dis_c5x, names + [answers] + list(more), folder, out)


def error_lines(console):
    """The source lines that a translator showed with a caret: the line in
    front of each caret line."""
    rows = console.split("\n")
    found = []
    for i in range(1, len(rows)):
        row = rows[i].rstrip("\r")
        stripped = row.lstrip(" \t")
        if stripped.startswith("^ ") and i > 0:
            found.append((rows[i - 1].rstrip("\r"), stripped[2:]))
    return found
