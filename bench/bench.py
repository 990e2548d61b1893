#!/usr/bin/env python3
"""The speed benchmark of the three programs (not part of the tests).

usage: python3 bench/bench.py [--build build] [--runs 3] [--sizes 0.25,1,4] [--work DIR]

Makes the inputs (fixed seeds, kept in DIR between runs), then times whole
programs as processes next to the references in the same run:
- VASK_C5X and C5X_VASK on a million-line source, against `sed -n p` (a line
  reader and writer, into a file) and `wc -l` on the same file;
- DIS_C5X on a million-word image, random and tiled, plain, with area
  detection, in one pass and as a listing, against gpdasm on the same image
  as Intel HEX.
Each repetition runs the reference and the program one after the other, so a
busy machine slows both alike. Times are CPU seconds (user + system, from
wait4), the median of the repetitions, with their spread (max - min) / median;
the ratio is program / reference; growth is the time at 4x / the time at 1x
(4.0 is linear); memory is the peak resident size. One table is printed, the
references in rows of their own.

Every timed run must end with status 0 and leave its output file, not empty;
else the bench stops at once with status 1, the command and its standard error.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import inputs  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MILLION = 1_000_000
TIME = "/usr/bin/time"  # GNU time (Debian package time), for the peak memory
WORDS = 1 << 20

DIS_MODES = [  # name, output argument, the file it writes, answers
    ("plain", "OUT/O", "OUT.ASM", "57,N,N,0,N,N"),
    ("areas", "OUT/O", "OUT.ASM", "57,N,N,0,N,Y"),
    ("one pass", "OUT/O", "OUT.ASM", "57,N,N,0,Y,N"),
    ("listing", "OUT/L", "OUT.LST", "57,N,N,0,N,N"),
]


class Run:
    """One command to time: its arguments, the file it must write, and the
    file its standard output goes to (None: thrown away)."""

    def __init__(self, argv, output, stdout=None):
        self.argv, self.output, self.stdout = argv, output, stdout


def timed(run, cwd):
    """CPU seconds and peak memory (MB) of one process. The peak comes from
    /usr/bin/time, whose child starts as a copy of that small program rather
    than of this one (the peak of a process counts its life before exec).
    A run that does not end with status 0 and leave its output (not empty)
    stops the bench with the command and its standard error."""
    memfile = os.path.join(cwd, ".peak")
    errfile = os.path.join(cwd, ".stderr")
    output = os.path.join(cwd, run.output)
    if os.path.lexists(output):
        os.remove(output)
    out = open(os.path.join(cwd, run.stdout), "wb") if run.stdout else open(os.devnull, "wb")
    with out, open(errfile, "wb") as err:
        proc = subprocess.Popen([TIME, "-f", "%M", "-o", memfile] + run.argv, cwd=cwd, stdout=out,
                                stderr=err, stdin=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
    fault = None
    if proc.returncode != 0:
        fault = "ended with status %d" % proc.returncode
    elif not os.path.isfile(output):
        fault = "wrote no %s" % run.output
    elif os.path.getsize(output) == 0:
        fault = "wrote an empty %s" % run.output
    if fault:
        with open(errfile, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        sys.exit("bench: a timed run failed: %s\n  in %s\n  command: %s%s\n  standard error:\n%s"
                 % (fault, cwd, " ".join(run.argv), " > " + run.stdout if run.stdout else "",
                    text.rstrip("\n") or "(empty)"))
    with open(memfile) as f:
        peak_kb = int(f.read().split()[-1])
    return usage.ru_utime + usage.ru_stime, peak_kb / 1024.0


def make_inputs(work, sizes):
    os.makedirs(work, exist_ok=True)
    tile = open(os.path.join(ROOT, "examples", "image", "DEMO.BIN"), "rb").read()
    made = {}
    for f in sizes:
        d = os.path.join(work, "x%g" % f)
        os.makedirs(d, exist_ok=True)
        lines = int(MILLION * f)
        words = int(WORDS * f)
        wanted = [
            ("VASK.ASM", lambda: inputs.write_source(p, inputs.vask_lines(lines))),
            ("MCHIP.ASM", lambda: inputs.write_source(p, inputs.mchip_lines(lines))),
            ("RANDOM.BIN", lambda: open(p, "wb").write(inputs.random_image(words))),
            ("TILED.BIN", lambda: open(p, "wb").write(inputs.tiled_image(words, tile))),
        ]
        for name, make in wanted:
            p = os.path.join(d, name)
            if not os.path.exists(p):
                print("making %s" % p, file=sys.stderr)
                make()
        for img in ("RANDOM", "TILED"):
            p = os.path.join(d, img + ".HEX")
            if not os.path.exists(p):
                open(p, "w").write(inputs.intel_hex(open(os.path.join(d, img + ".BIN"), "rb").read()))
        made[f] = d
    return made


def count_lines(path):
    with open(path, "rb") as f:
        return sum(chunk.count(b"\n") for chunk in iter(lambda: f.read(1 << 20), b""))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--runs", type=int, default=3, help="repetitions (default 3)")
    ap.add_argument("--sizes", default="0.25,1,4", help="input sizes, times a million")
    ap.add_argument("--work", default=os.path.join(ROOT, "build", "bench"),
                    help="folder of the generated inputs (default build/bench)")
    ap.add_argument("--only", default="", help="comma-separated programs to time (default all)")
    args = ap.parse_args()
    sizes = [float(s) for s in args.sizes.split(",")]
    args.build = os.path.abspath(args.build)
    progs = {
        "VASK_C5X": os.path.join(args.build, "vask_to_microchip", "VASK_C5X"),
        "C5X_VASK": os.path.join(args.build, "microchip_to_vask", "C5X_VASK"),
        "DIS_C5X": os.path.join(args.build, "disassembler", "DIS_C5X"),
    }
    for name, path in progs.items():
        if not os.path.exists(path):
            sys.exit("%s is missing: build it first (cmake --build %s)" % (name, args.build))
    for tool in ("wc", "sed", "gpdasm", TIME):
        if not shutil.which(tool):
            sys.exit("%s is missing (Debian packages coreutils, gputils, time)" % tool)
    only = set(args.only.split(",")) if args.only else set(progs)
    dirs = make_inputs(args.work, sizes)

    # one case: (program, mode, input, its run, its references: [(name, run)]); the
    # first reference gives the ratio
    def sources(inp):
        return [("sed -n p", Run(["sed", "-n", "p", inp], "SED.OUT", stdout="SED.OUT")),
                ("wc -l", Run(["wc", "-l", inp], "WC.OUT", stdout="WC.OUT"))]
    cases = []
    if "VASK_C5X" in only:
        cases.append(("VASK_C5X", "", "VASK.ASM", Run([progs["VASK_C5X"], "VASK.ASM", "VASK.OUT"], "VASK.OUT"),
                      sources("VASK.ASM")))
    if "C5X_VASK" in only:
        cases.append(("C5X_VASK", "", "MCHIP.ASM", Run([progs["C5X_VASK"], "MCHIP.ASM", "MCHIP.OUT"], "MCHIP.OUT"),
                      sources("MCHIP.ASM")))
    if "DIS_C5X" in only:
        for img in ("RANDOM", "TILED"):
            for mode, out, written, answers in DIS_MODES:
                cases.append(("DIS_C5X", "%s %s" % (img.lower(), mode), img + ".BIN",
                              Run([progs["DIS_C5X"], img, out, "/C:" + answers], written),
                              [("gpdasm", Run(["gpdasm", "-p", "16c57", img + ".HEX"], "GPDASM.OUT",
                                              stdout="GPDASM.OUT"))]))

    ref_cache = {}  # the same reference is timed once per input and repetition: (name, input, size, r)
    results, ref_rows = [], {}
    for prog, mode, inp, run, references in cases:
        row = {"prog": prog, "mode": mode, "ref": references[0][0], "sizes": {}}
        for name, _ in references:
            ref_rows.setdefault((name, inp), {"prog": name, "mode": "reference, " + inp, "sizes": {}})
        for f in sizes:
            d = dirs[f]
            times, refs, mems = [], [], []
            for r in range(args.runs):
                for name, ref in references:
                    key = (name, inp, f, r)
                    if key not in ref_cache:
                        ref_cache[key] = timed(ref, d)
                t, m = timed(run, d)
                refs.append(ref_cache[(references[0][0], inp, f, r)][0])
                times.append(t)
                mems.append(m)
            row["sizes"][f] = summary(times, mems)
            row["sizes"][f]["ref"] = statistics.median(refs)
            for name, _ in references:
                got = [ref_cache[(name, inp, f, r)] for r in range(args.runs)]
                ref_rows[(name, inp)]["sizes"][f] = summary([t for t, _ in got], [m for _, m in got])
            if f == 1 or len(sizes) == 1:
                p = os.path.join(d, inp)
                row["input"] = ("%d lines" % count_lines(p)) if inp.endswith(".ASM") \
                    else "%d words" % (os.path.getsize(p) // 2)
                for name, _ in references:
                    ref_rows[(name, inp)]["input"] = row["input"]
            print("  %-8s %-16s x%-5g %.3f s" % (prog, mode, f, row["sizes"][f]["time"]), file=sys.stderr)
        results.append(row)
    print_table(results, list(ref_rows.values()), sizes, args.runs)


def summary(times, mems):
    return {
        "time": statistics.median(times),
        "spread": (max(times) - min(times)) / max(statistics.median(times), 1e-9),
        "mem": max(mems),
    }


def print_table(results, references, sizes, runs):
    base = 1 if 1 in sizes else sizes[len(sizes) // 2]
    head = ["program", "mode", "input (%gx)" % base]
    head += ["CPU s %gx" % f for f in sizes]
    head += ["spread", "reference", "ratio", "growth 4x/1x", "peak MB %s" % "/".join("%g" % f for f in sizes)]
    rows = []
    for r in results + references:
        s = r["sizes"]
        b = s[base]
        growth = "%.2f" % (s[4]["time"] / s[1]["time"]) if 4 in s and 1 in s and s[1]["time"] > 0 else "-"
        ratio = "%.2f" % (b["time"] / b["ref"]) if b.get("ref", 0) > 0 else "-"
        rows.append([r["prog"], r["mode"] or "-", r.get("input", "-")]
                    + ["%.3f" % s[f]["time"] for f in sizes]
                    + ["%.0f%%" % (100 * b["spread"]), r.get("ref", "-"), ratio, growth,
                       "/".join("%.1f" % s[f]["mem"] for f in sizes)])
    print("CPU seconds (user+sys), median of %d runs; spread and ratio (program / reference, medians) at %gx."
          % (runs, base))
    print("| " + " | ".join(head) + " |")
    print("|" + "|".join("---" for _ in head) + "|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
