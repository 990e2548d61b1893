#!/usr/bin/env python3
"""The speed benchmark of the three programs (not part of the tests).

usage: python3 bench/bench.py [--build build] [--runs 3] [--sizes 0.25,1,4] [--work DIR]

Makes the inputs (fixed seeds, kept in DIR between runs), then times whole
programs as processes next to the references in the same run:
- VASK_C5X and C5X_VASK on a million-line source, against `wc -l` on the same file;
- DIS_C5X on a million-word image, random and tiled, plain, with area
  detection, in one pass and as a listing, against gpdasm on the same image
  as Intel HEX.
Each repetition runs the reference and the program one after the other, so a
busy machine slows both alike. Times are CPU seconds (user + system, from
wait4), the median of the repetitions, with their spread (max - min) / median;
the ratio is program / reference; growth is the time at 4x / the time at 1x
(4.0 is linear); memory is the peak resident size. One table is printed.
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

DIS_MODES = [  # name, output argument, answers
    ("plain", "OUT", "57,N,N,0,N,N"),
    ("areas", "OUT", "57,N,N,0,N,Y"),
    ("one pass", "OUT", "57,N,N,0,Y,N"),
    ("listing", "OUT/L", "57,N,N,0,N,N"),
]


def timed(argv, cwd):
    """CPU seconds and peak memory (MB) of one process. The peak comes from
    /usr/bin/time, whose child starts as a copy of that small program rather
    than of this one (the peak of a process counts its life before exec)."""
    memfile = os.path.join(cwd, ".peak")
    with open(os.devnull, "wb") as null:
        proc = subprocess.Popen([TIME, "-f", "%M", "-o", memfile] + argv, cwd=cwd, stdout=null,
                                stderr=null, stdin=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode < 0 or proc.returncode > 2:
        sys.exit("%s ended with status %d in %s" % (" ".join(argv), proc.returncode, cwd))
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
    for tool in ("wc", "gpdasm", TIME):
        if not shutil.which(tool):
            sys.exit("%s is missing (Debian packages coreutils, gputils, time)" % tool)
    only = set(args.only.split(",")) if args.only else set(progs)
    dirs = make_inputs(args.work, sizes)

    # one case: (program, mode, input, [(size, program argv, reference argv)])
    cases = []
    if "VASK_C5X" in only:
        cases.append(("VASK_C5X", "", "VASK.ASM", "wc -l",
                      lambda d: [progs["VASK_C5X"], "VASK.ASM", "VASK.OUT"], lambda d: ["wc", "-l", "VASK.ASM"]))
    if "C5X_VASK" in only:
        cases.append(("C5X_VASK", "", "MCHIP.ASM", "wc -l",
                      lambda d: [progs["C5X_VASK"], "MCHIP.ASM", "MCHIP.OUT"], lambda d: ["wc", "-l", "MCHIP.ASM"]))
    if "DIS_C5X" in only:
        for img in ("RANDOM", "TILED"):
            for mode, out, answers in DIS_MODES:
                cases.append(("DIS_C5X", "%s %s" % (img.lower(), mode), img + ".BIN", "gpdasm",
                              lambda d, img=img, out=out, answers=answers:
                                  [progs["DIS_C5X"], img, out, "/C:" + answers],
                              lambda d, img=img: ["gpdasm", "-p", "16c57", img + ".HEX"]))

    ref_cache = {}  # the same reference is timed once per input and repetition
    results = []
    for prog, mode, inp, ref_name, argv, ref_argv in cases:
        row = {"prog": prog, "mode": mode, "ref": ref_name, "sizes": {}}
        for f in sizes:
            d = dirs[f]
            times, refs, mems = [], [], []
            for r in range(args.runs):
                key = (tuple(ref_argv(d)), d, r)
                if key not in ref_cache:
                    ref_cache[key] = timed(ref_argv(d), d)
                t, m = timed(argv(d), d)
                refs.append(ref_cache[key][0])
                times.append(t)
                mems.append(m)
            row["sizes"][f] = {
                "time": statistics.median(times),
                "spread": (max(times) - min(times)) / max(statistics.median(times), 1e-9),
                "ref": statistics.median(refs),
                "ref_mem": ref_cache[key][1],
                "mem": max(mems),
            }
            if f == 1 or len(sizes) == 1:
                p = os.path.join(d, inp)
                row["input"] = ("%d lines" % count_lines(p)) if inp.endswith(".ASM") \
                    else "%d words" % (os.path.getsize(p) // 2)
            print("  %-8s %-16s x%-5g %.3f s" % (prog, mode, f, row["sizes"][f]["time"]), file=sys.stderr)
        results.append(row)
    print_table(results, sizes, args.runs)


def print_table(results, sizes, runs):
    base = 1 if 1 in sizes else sizes[len(sizes) // 2]
    head = ["program", "mode", "input (%gx)" % base]
    head += ["CPU s %gx" % f for f in sizes]
    head += ["spread", "reference", "ref s", "ratio", "growth 4x/1x", "peak MB %s" % "/".join("%g" % f for f in sizes),
             "ref MB"]
    rows = []
    for r in results:
        s = r["sizes"]
        b = s[base]
        growth = "%.2f" % (s[4]["time"] / s[1]["time"]) if 4 in s and 1 in s and s[1]["time"] > 0 else "-"
        rows.append([r["prog"], r["mode"] or "-", r.get("input", "-")]
                    + ["%.3f" % s[f]["time"] for f in sizes]
                    + ["%.0f%%" % (100 * b["spread"]), r["ref"], "%.3f" % b["ref"],
                       "%.2f" % (b["time"] / b["ref"]) if b["ref"] > 0 else "-", growth,
                       "/".join("%.1f" % s[f]["mem"] for f in sizes), "%.1f" % b["ref_mem"]])
    print("CPU seconds (user+sys), median of %d runs; spread and ratio at %gx." % (runs, base))
    print("| " + " | ".join(head) + " |")
    print("|" + "|".join("---" for _ in head) + "|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
