#!/usr/bin/env python3
"""Round trips of c5x-tools through gpasm.

  run_suite.py [tool options] check FILE        a user's file: .BIN image or Microchip source
  run_suite.py [tool options] sources FILE|DIR  hand-written sources (source and image trips)
  run_suite.py [tool options] vask-sources FILE|DIR  VASK sources: VASK_C5X first, then as sources
  run_suite.py [tool options] images FILE...    program images (.BIN), every answer combination
  run_suite.py [tool options] hex-images [--part P] FILE...  Intel HEX images, every combination
  run_suite.py [tool options] random-sources --seed S --count N
  run_suite.py [tool options] random-images --seed S --count N
  run_suite.py [tool options] random-hex-images --seed S --count N   with holes, ID locations ...
  run_suite.py [tool options] part-sources --part P --seed S --count N   random programs for part P
  run_suite.py [tool options] part-images --part P --seed S --count N    random HEX images for part P
      (images, random-images, hex-images, random-hex-images and part-images with --mchip: through DIS_C5X /G to gpasm)
  run_suite.py [tool options] survey DIR        try real programs; report, never fail
                                                (--normalize: rewrite later assemblers' forms first)

Tool options: --build DIR (where the three programs were built, default
build), or --vask-c5x, --dis-c5x, --c5x-vask with the programs themselves.
A difference is excused only where a known difference (known.py) stands in
the source line that made the word. Exit status: 0 when nothing differs but
such excused differences (check: when nothing differs at all), 1 otherwise,
2 when a tool or a file is missing or cannot be taken, or when nothing was
run (no source found, no image named, a count of 0).
"""

import argparse
import collections
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True    # leave no caches in the source tree

import shutil      # noqa: E402
import tempfile    # noqa: E402

import gen_image   # noqa: E402
import gen_source  # noqa: E402
import gen_part_source  # noqa: E402
import part_maps   # noqa: E402
import assembler   # noqa: E402
import known       # noqa: E402
import normalize   # noqa: E402
import programs    # noqa: E402
import trips       # noqa: E402

IMAGE_KINDS = set()  # the image round trips excuse no difference


class Tally:
    def __init__(self, verbose):
        self.verbose = verbose
        self.counts = collections.Counter()
        self.kinds = collections.Counter()
        self.failures = 0

    def record(self, result, allowed_kinds=None, expected_kinds=None, strict_input=False):
        """Counts a result; returns False when it is a failure under these rules."""
        ok = result.status in ("identical", "known")
        notes = []
        kinds = set(result.kinds())
        if allowed_kinds is not None and kinds - set(allowed_kinds):
            ok = False
            notes.append("differences not expected here: " + ", ".join(sorted(kinds - set(allowed_kinds))))
        if expected_kinds and set(expected_kinds) - kinds:
            # a translator that has been mended makes a known difference go away
            if result.status != "identical":
                ok = False
            notes.append("known differences declared but not found: "
                         + ", ".join(sorted(set(expected_kinds) - kinds)))
        if strict_input and (result.input_errors or result.vask_errors):
            ok = False
            for line, msg in (result.input_errors + result.vask_errors)[:3]:
                notes.append("error %s reported for: %s" % (msg, line.strip()))
        if result.status == "skipped":
            ok = False
        self.counts[result.status if ok or result.status != "known" else "failed"] += 1
        for k in kinds:
            self.kinds[k] += 1
        if not ok:
            self.failures += 1
        if not ok or self.verbose or result.status == "known":
            tag = "ok   " if ok else "FAIL "
            print("%s%-9s %s%s" % (tag, result.status, result.name,
                                   ("   [" + ", ".join(sorted(kinds)) + "]") if kinds else ""))
        if not ok:
            for d in result.differences:
                if not d.kind:
                    print("      " + d.text.replace("\n", "\n      "))
        if notes and (not ok or expected_kinds):
            if ok:
                print("ok   %-9s %s" % (result.status, result.name))
            for n in notes:
                print("      " + n)
        sys.stdout.flush()
        return ok

    def summary(self, title):
        parts = ["%d %s" % (self.counts[k], k) for k in ("identical", "known", "failed", "skipped")
                 if self.counts[k]]
        print("%s: %s" % (title, ", ".join(parts) or "nothing run"))
        for k, n in sorted(self.kinds.items()):
            print("  known difference %-26s %d" % (k, n))


def expected_kinds_of(path):
    """Known differences a test source declares with "; expect-known: kind, kind"."""
    found = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.lower().startswith("; expect-known:"):
                found += [k.strip() for k in line.split(":", 1)[1].split(",") if k.strip()]
    return found


def source_files(paths):
    """The sources named, and the .asm files of the folders named. A name that
    is not there, a folder without a source, or no name at all is an error."""
    files = []
    if not paths:
        nothing_to_run("no source named")
    for p in paths:
        if os.path.isdir(p):
            found = sorted(os.path.join(p, n) for n in os.listdir(p) if n.lower().endswith(".asm"))
            if not found:
                nothing_to_run("%s: no source found (no .asm file in the folder)" % p)
            files += found
        elif os.path.isfile(p):
            files.append(p)
        else:
            nothing_to_run("%s: no such file" % p)
    return files


def nothing_to_run(text):
    print(text, file=sys.stderr)
    sys.exit(2)


def run_sources(tools, args, tally):
    for path in source_files(args.paths):
        expected = expected_kinds_of(path)
        for k in expected:
            if k not in known.KINDS:
                print("FAIL unknown kind %r declared in %s" % (k, path))
                tally.failures += 1
        result = trips.source_trip(tools, path, keep=args.keep, options=args.c5x_vask_option)
        if args.allow_known:
            tally.record(result)
        else:
            tally.record(result, allowed_kinds=expected, expected_kinds=expected,
                         strict_input=not expected)
        if result.image and not args.no_images:
            words = trips.image_of(result.image)
            for combo in trips.ALL_COMBINATIONS:
                r = trips.image_trip(tools, words, *combo, keep=args.keep,
                                     name="image of " + os.path.basename(path))
                tally.record(r, allowed_kinds=IMAGE_KINDS)


def run_vask_sources(tools, args, tally):
    """VASK sources: VASK_C5X makes the Microchip source that the round trips start from."""
    paths = source_files(args.paths)
    folder = tempfile.mkdtemp(prefix="c5x_vask_sources_")
    for path in paths:
        shutil.copyfile(path, os.path.join(folder, "S.ASM"))
        r = programs.vask_c5x(tools, folder, "S.ASM", "START.ASM")
        start = os.path.join(folder, os.path.basename(path))
        if r.problem({0}) or not r.output_found:
            print("FAIL VASK_C5X on %s: %s" % (path, r.problem({0}) or "no output file"))
            tally.failures += 1
            continue
        with open(start, "w", encoding="latin-1", newline="\r\n") as f:
            f.write(r.output.replace("\r\n", "\n"))
        result = trips.source_trip(tools, start, keep=args.keep,
                                   include_dirs=[os.path.dirname(os.path.abspath(path))])
        if args.allow_known:
            tally.record(result)
        else:
            tally.record(result, allowed_kinds=[], strict_input=True)
        if result.image and not args.no_images:
            for combo in trips.ALL_COMBINATIONS:
                tally.record(trips.image_trip(tools, trips.image_of(result.image), *combo, keep=args.keep,
                                              name="image of " + os.path.basename(path)),
                             allowed_kinds=IMAGE_KINDS)
    shutil.rmtree(folder, ignore_errors=True)


def run_random_sources(tools, args, tally):
    rng = random.Random(args.seed)
    work = os.path.join(args.keep or "/tmp", "c5x_random_sources_%d_%d" % (args.seed, os.getpid()))
    os.makedirs(work, exist_ok=True)
    for i in range(args.count):
        text = gen_source.program(rng)
        path = os.path.join(work, "R%d.ASM" % i)
        with open(path, "w", encoding="latin-1", newline="\r\n") as f:
            f.write(text)
        result = trips.source_trip(tools, path, keep=args.keep,
                                   name="random program %d of seed %d" % (i, args.seed))
        ok = tally.record(result, allowed_kinds=[], strict_input=True)
        if ok and not args.keep:
            os.remove(path)
        elif not ok:
            print("      program kept in " + path)
        if result.image and not args.no_images:
            combo = trips.ALL_COMBINATIONS[i % len(trips.ALL_COMBINATIONS)]
            r = trips.image_trip(tools, trips.image_of(result.image), *combo, keep=args.keep,
                                 name="image of random program %d of seed %d" % (i, args.seed))
            tally.record(r, allowed_kinds=IMAGE_KINDS)
    if not args.keep and not os.listdir(work):
        os.rmdir(work)


def run_random_images(tools, args, tally):
    rng = random.Random(args.seed)
    for i in range(args.count):
        words = gen_image.image(rng)
        start = gen_image.start_address(rng, len(words))
        processor = rng.choice([57, 57, 57, 54, 55, 56])
        for combo in trips.COMBINATIONS:
            r = trips.image_trip(tools, words, *combo, keep=args.keep, start=start, processor=processor, mchip=args.mchip,
                                 name="random image %d of seed %d (%d words)" % (i, args.seed, len(words)))
            if not tally.record(r, allowed_kinds=IMAGE_KINDS):
                print("      words: " + " ".join("%03X" % w for w in words[:400]))
        combo = trips.ONE_PASS_COMBINATIONS[i % len(trips.ONE_PASS_COMBINATIONS)]
        r = trips.image_trip(tools, words, *combo, keep=args.keep, start=start, processor=processor, mchip=args.mchip,
                             name="random image %d of seed %d (%d words)" % (i, args.seed, len(words)))
        if not tally.record(r, allowed_kinds=IMAGE_KINDS):
            print("      words: " + " ".join("%03X" % w for w in words[:400]))
        # a random names file beside the image (its own generator, so that the images stay as they were)
        names = gen_image.names_file(random.Random(args.seed * 100003 + i), len(words), start)
        combo = trips.COMBINATIONS[i % len(trips.COMBINATIONS)]
        r = trips.image_trip(tools, words, *combo, keep=args.keep, start=start, processor=processor, mchip=args.mchip,
                             name="random image %d of seed %d (%d words) with random names" % (i, args.seed, len(words)),
                             names=names)
        if not tally.record(r, allowed_kinds=IMAGE_KINDS):
            print("      words: " + " ".join("%03X" % w for w in words[:400]))
            print("      names:\n" + names)
        # the names written with /W: and read back with /N: give the same disassembly (also beside
        # the random names file)
        for given in (None, names):
            r = trips.names_cycle(tools, words, *combo, keep=args.keep, start=start, processor=processor, mchip=args.mchip,
                                  name="random image %d of seed %d (%d words)" % (i, args.seed, len(words)),
                                  names=given)
            if not tally.record(r):
                print("      words: " + " ".join("%03X" % w for w in words[:400]))


# Processors by their answer to DIS_C5X: gpasm's name, words of program memory.
HEX_PROCESSORS = {54: ("16c54", 0x200), 55: ("16c55", 0x200), 56: ("16c56", 0x400), 57: ("16c57", 0x800)}


def random_hex_image(rng, size):
    """Words by address as an Intel HEX file gives them: a random program
    from a start address, with holes cut into it (single words, runs, the
    first words), at times a configuration word, ID locations (one digit or
    more each), words in front of the start address and behind program
    memory."""
    words = gen_image.image(rng)[:size]
    start = rng.choice([0, 0, 0, rng.randrange(size - len(words) + 1)])
    image = {start + i: w for i, w in enumerate(words)}
    for _ in range(rng.choice([1, 1, 2, 3, 8])):
        if len(image) <= 1:
            break
        first = rng.choice(sorted(image))
        for a in range(first, first + rng.choice([1, 1, 2, 5, 40])):
            image.pop(a, None)
    if rng.random() < 0.5:
        image[0xFFF] = rng.randrange(0x1000)
    if rng.random() < 0.4:
        big = rng.random() < 0.3
        for i in range(4):
            image[size + i] = rng.randrange(0x1000 if big else 0x10)
    if start > 0 and rng.random() < 0.3:
        image[rng.randrange(start)] = rng.randrange(0x1000)
    if rng.random() < 0.2:
        image[rng.randrange(size + 4, 0xFFF)] = rng.randrange(0x1000)
    if not any(start <= a < size for a in image):
        image[start] = words[0] if words else 0
    return image, start


def _random_hex_image_trips(tools, args, tally, make):
    """The image trips of args.count random HEX images; make(rng) gives an
    image, its start, the part answered and gpasm's name of it."""
    rng = random.Random(args.seed)
    for i in range(args.count):
        image, start, part, gpasm_part = make(rng)
        combo = trips.ALL_COMBINATIONS[i % len(trips.ALL_COMBINATIONS)]
        r = trips.hex_image_trip(tools, image, part, gpasm_part, *combo, keep=args.keep, start=start, mchip=args.mchip,
                                 name="random HEX image %d of seed %d (%d words)" % (i, args.seed, len(image)))
        if not tally.record(r, allowed_kinds=IMAGE_KINDS):
            print("      words: " + " ".join("%X:%03X" % (a, image[a]) for a in sorted(image)[:400]))


def run_random_hex_images(tools, args, tally):
    def make(rng):
        processor = rng.choice(sorted(HEX_PROCESSORS))
        gpasm_part, size = HEX_PROCESSORS[processor]
        image, start = random_hex_image(rng, size)
        return image, start, processor, gpasm_part
    _random_hex_image_trips(tools, args, tally, make)


def run_part_sources(tools, args, tally):
    """Random programs for the part given with --part, each naming it."""
    part = args.part.upper()
    if part not in part_maps.MAPS:
        usage_error("part-sources: no memory map for part %s" % args.part)
    rng = random.Random(args.seed)
    for i in range(args.count):
        with tempfile.TemporaryDirectory(prefix="c5x_part_sources_") as work:
            path = os.path.join(work, "R%d.ASM" % i)
            with open(path, "w", encoding="latin-1", newline="\r\n") as f:
                f.write(gen_part_source.program(rng, part))
            result = trips.part_source_trip(tools, path, part, keep=args.keep,
                                            name="random program %d of seed %d for the PIC%s" % (i, args.seed, part))
            if not tally.record(result, allowed_kinds=[], strict_input=True):
                print("      program:\n" + programs.read_text(path))


def random_part_image(rng, part):
    """Words by address within the part's program memory, as an Intel HEX
    file gives them: a random program with holes, at times the calibration
    MOVLW in the last word (where the part has one), the configuration word
    at its address, ID locations at the part's."""
    size, ids, calibration = part_maps.MAPS[part]
    top = size - 1 if calibration else size
    words = gen_image.image(rng)[:top]
    start = rng.choice([0, 0, rng.randrange(top - len(words) + 1)])
    image = {start + i: w for i, w in enumerate(words)}
    for _ in range(rng.choice([1, 2, 3, 8])):
        if len(image) <= 1:
            break
        first = rng.choice(sorted(image))
        for a in range(first, first + rng.choice([1, 1, 2, 5, 40])):
            image.pop(a, None)
    if calibration and rng.random() < 0.7:
        image[size - 1] = 0xC00 | rng.randrange(256)
    if rng.random() < 0.8:
        image[part_maps.CONFIG_ADDRESS] = rng.randrange(0x1000)
    if rng.random() < 0.6:
        big = rng.random() < 0.3
        for i in range(rng.choice([4, 4, 1, 2])):
            image[ids + i] = rng.randrange(0x1000 if big else 0x10)
    return image, start


def run_part_images(tools, args, tally):
    """Random Intel HEX images for the part given with --part, disassembled
    for it by name; gpasm is given no -p on the way back."""
    part = args.part.upper()
    if part not in part_maps.MAPS:
        usage_error("part-images: no memory map for part %s" % args.part)
    _random_hex_image_trips(tools, args, tally, lambda rng: random_part_image(rng, part) + (part, None))


def run_hex_images(tools, args, tally):
    """Intel HEX files, each with every combination of the answers, for the
    part given with --part (gpasm's name of it with --gpasm-part)."""
    for path in args.paths:
        try:
            image = assembler.read_hex(path)
        except (ValueError, IndexError, UnicodeDecodeError):
            usage_error("%s: no valid Intel HEX file" % path)
        for combo in trips.ALL_COMBINATIONS:
            r = trips.hex_image_trip(tools, image, args.part, args.gpasm_part or str(args.part).lower(), *combo,
                                     keep=args.keep, name=os.path.basename(path), mchip=args.mchip)
            tally.record(r, allowed_kinds=IMAGE_KINDS)


def read_image(path):
    with open(path, "rb") as f:
        data = f.read()
    return [data[i] | (data[i + 1] << 8 if i + 1 < len(data) else 0) for i in range(0, len(data), 2)]


def read_hex_image(path):
    """The program words of an Intel HEX file (as gpasm writes it), holes filled
    with the erased value 16'FFF; the words behind program memory (the
    configuration word, ID locations) are left out."""
    try:
        words = assembler.read_hex(path)
    except (ValueError, IndexError, UnicodeDecodeError):
        usage_error("%s: no valid Intel HEX file" % path)
    program = {a: w for a, w in words.items() if a < MAX_IMAGE_WORDS}
    if not program:
        usage_error("%s: an Intel HEX file without a word of program memory" % path)
    return trips.image_of(program)


def run_images(tools, args, tally):
    for path in args.paths:
        words = read_image(path)
        for combo in trips.ALL_COMBINATIONS:
            r = trips.image_trip(tools, words, *combo, keep=args.keep, processor=args.processor,
                                 name=os.path.basename(path), mchip=args.mchip)
            tally.record(r, allowed_kinds=IMAGE_KINDS)
        if args.mchip:
            continue
        # the names written with /W: and read back with /N: give the same disassembly (with the
        # names file beside the image read in the first run)
        beside = os.path.splitext(path)[0] + ".NAM"
        names = open(beside, newline="").read() if os.path.exists(beside) else None
        for combo in trips.COMBINATIONS:
            tally.record(trips.names_cycle(tools, words, *combo, keep=args.keep, processor=args.processor,
                                           name=os.path.basename(path), names=names))


def run_survey(tools, args, tally):
    normal_dir = tempfile.mkdtemp(prefix="c5x_normalized_") if args.normalize else None
    for path in source_files(args.paths):
        if normal_dir:
            lines = normalize.normalize(programs.text_lines(programs.read_text(path)))
            normal = os.path.join(normal_dir, os.path.basename(path))
            with open(normal, "w", encoding="latin-1", newline="\r\n") as f:
                f.write("\n".join(lines) + "\n")
            result = trips.source_trip(tools, normal, keep=args.keep,
                                       include_dirs=[os.path.dirname(os.path.abspath(path))])
        else:
            result = trips.source_trip(tools, path, keep=args.keep)
        print("%-9s source %s%s" % (result.status, os.path.basename(path),
                                    ("   [" + ", ".join(sorted(set(result.kinds()))) + "]")
                                    if result.kinds() else ""))
        for d in result.differences:
            if not d.kind or args.verbose:
                print("      " + d.text.replace("\n", "\n      "))
        tally.counts["source " + result.status] += 1
        for k in set(result.kinds()):
            tally.kinds["source " + k] += 1
        if result.image:
            words = trips.image_of(result.image)
            for combo in trips.ALL_COMBINATIONS:
                r = trips.image_trip(tools, words, *combo, keep=args.keep,
                                     name="image of " + os.path.basename(path))
                if r.status != "identical" or args.verbose:
                    print("%-9s %s%s" % (r.status, r.name, ("   [" + ", ".join(sorted(set(r.kinds())))
                                                            + "]") if r.kinds() else ""))
                    for d in r.differences:
                        if not d.kind:
                            print("      " + d.text.replace("\n", "\n      "))
                tally.counts["image " + r.status] += 1
                for k in set(r.kinds()):
                    tally.kinds["image " + k] += 1
    print("survey:", ", ".join("%d %s" % (n, k) for k, n in sorted(tally.counts.items())))
    for k, n in sorted(tally.kinds.items()):
        print("  known difference %-32s %d" % (k, n))
    tally.failures = 0


def usage_error(text):
    print(text, file=sys.stderr)
    print(CHECK_USAGE, file=sys.stderr)
    sys.exit(2)


CHECK_USAGE = "usage: bash scripts/roundtrip.sh [-v] [--processor 54|55|56] FILE.asm|FILE.bin|FILE.hex"
# the program memory of the largest PIC16C5X
MAX_IMAGE_WORDS = 2048


def run_check(tools, args, tally):
    """The user check: "identical", or the first difference."""
    path = args.paths[0]
    results = []
    words = None
    if path.lower().endswith(".hex"):
        words = read_hex_image(path)
    elif path.lower().endswith(".bin"):
        words = read_image(path)
        if not words or len(words) > MAX_IMAGE_WORDS:
            usage_error("%s: an image of %d words; a PIC16C5X holds 1 to %d" % (path, len(words),
                                                                                MAX_IMAGE_WORDS))
        if os.path.getsize(path) % 2 or any(w > 0xFFF for w in words):
            usage_error("%s: no PIC16C5X image (two bytes for each 12-bit word, low byte first)"
                        % path)
    if words is None:
        results.append(trips.source_trip(tools, path, keep=args.keep))
    else:
        for combo in trips.ALL_COMBINATIONS:
            results.append(trips.image_trip(tools, words, *combo, keep=args.keep, processor=args.processor,
                                            name=os.path.basename(path)))
    for r in results:
        if r.status in ("skipped", "failed"):
            print("not checked" if r.status == "skipped" else "differs")
            if r.name != os.path.basename(path):
                print("  " + r.name)
            print("  " + r.first_failure().text.replace("\n", "\n  "))
            tally.failures += 1
            return
    known_results = [r for r in results if r.kinds()]
    if not known_results:
        reported = [(n, l, m) for r in results for n, errors in (("C5X_VASK", r.input_errors),
                                                                 ("VASK_C5X", r.vask_errors))
                    for l, m in errors]
        if reported:
            print("identical words, but %s reports error %s for: %s" % (reported[0][0], reported[0][2],
                                                                       reported[0][1].strip()))
            tally.failures += 1
            return
        print("identical")
        return
    first = known_results[0]
    print("differs, only where the translators are known to differ")
    if first.name != os.path.basename(path):
        print("  " + first.name)
    d = first.differences[0]
    print("  first: %s\n    %s" % (d.text.replace("\n", "\n    "), known.KINDS[d.kind]))
    if not first.complete:
        print("  (nothing was compared)")
    tally.failures += 1
    kinds = collections.Counter(k for r in results for k in r.kinds())
    print("  known differences: " + ", ".join("%s (%d)" % kv for kv in sorted(kinds.items())))
    if args.verbose:
        for r in known_results:
            for d in r.differences:
                print("  %s, %s: %s" % (r.name, d.kind, d.text.replace("\n", "\n    ")))


def find_tools(args):
    build = args.build or os.path.join(os.path.dirname(os.path.dirname(HERE)), "build")
    paths = {
        "vask_c5x": args.vask_c5x or os.path.join(build, "vask_to_microchip", "VASK_C5X"),
        "dis_c5x": args.dis_c5x or os.path.join(build, "disassembler", "DIS_C5X"),
        "c5x_vask": args.c5x_vask or os.path.join(build, "microchip_to_vask", "C5X_VASK"),
    }
    paths = {k: os.path.abspath(p) for k, p in paths.items()}
    missing = [p for p in paths.values() if not os.access(p, os.X_OK)]
    if missing:
        print("program not found: " + ", ".join(missing))
        sys.exit(2)
    return programs.Tools(**paths)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build")
    ap.add_argument("--vask-c5x")
    ap.add_argument("--dis-c5x")
    ap.add_argument("--c5x-vask")
    ap.add_argument("--keep", help="keep the work folders in this folder")
    ap.add_argument("--c5x-vask-option", action="append", default=[],
                    help="sources: a switch for C5X_VASK, such as /N")
    ap.add_argument("--verbose", "-v", action="store_true")
    ap.add_argument("--no-images", action="store_true", help="source trips only")
    ap.add_argument("--allow-known", action="store_true",
                    help="sources: accept every known difference (for sources not written for the test)")
    ap.add_argument("--normalize", action="store_true",
                    help="survey: first rewrite later assemblers' forms into the ones C5X_VASK reads")
    ap.add_argument("--processor", type=int, default=57, choices=[54, 55, 56, 57],
                    help="images: the processor answered to DIS_C5X (default 57)")
    ap.add_argument("--part", default="57",
                    help="hex-images: the answer to DIS_C5X's first question (54 to 57, or a part name)")
    ap.add_argument("--gpasm-part", help="hex-images: gpasm's name of the part (default: --part)")
    ap.add_argument("--mchip", action="store_true",
                    help="images, random-images, hex-images, random-hex-images, part-images: DIS_C5X /G writes Microchip source, "
                         "which gpasm assembles without -p")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=10)
    ap.add_argument("suite", choices=["check", "sources", "vask-sources", "images", "hex-images",
                                      "random-sources", "random-images", "random-hex-images", "part-sources",
                                      "part-images", "survey"])
    ap.add_argument("paths", nargs="*")
    args = ap.parse_intermixed_args()
    if args.suite == "check":
        if len(args.paths) != 1:
            usage_error("one file to check, please")
        path = args.paths[0]
        if not os.path.isfile(path) or not os.access(path, os.R_OK):
            usage_error("%s: %s" % (path, "not a file" if os.path.isdir(path) else
                                    "no such file" if not os.path.exists(path) else "cannot be read"))
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        args.keep = os.path.abspath(args.keep)
    tools = find_tools(args)
    tally = Tally(args.verbose)
    {"check": run_check, "sources": run_sources, "vask-sources": run_vask_sources, "images": run_images,
     "random-sources": run_random_sources,
     "random-images": run_random_images, "hex-images": run_hex_images,
     "random-hex-images": run_random_hex_images,
     "part-sources": run_part_sources, "part-images": run_part_images, "survey": run_survey}[args.suite](tools, args, tally)
    if args.suite not in ("check", "survey"):
        tally.summary(args.suite)
    if args.suite != "check" and not tally.failures and not sum(tally.counts.values()):
        nothing_to_run("%s: nothing was run, which proves nothing" % args.suite)
    sys.exit(1 if tally.failures else 0)


if __name__ == "__main__":
    try:
        main()
    except (OSError, UnicodeError) as e:
        print("cannot take the file: %s" % e, file=sys.stderr)
        sys.exit(2)
