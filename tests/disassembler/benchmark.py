#!/usr/bin/env python3
"""Time DIS_C5X on large program images, to see that the run time grows
about linearly with the image size (symbol tables and area detection).

usage: benchmark.py path/to/DIS_C5X [words ...]

Each image starts with code that reaches every address that a jump or a
page call can name, then goes on with a random but fixed mix of
instructions: unconditional GOTOs
(every one leaves an end marker behind it, so table 0 holds hundreds of
thousands of records), CALLs, conditional jumps, page calls, register and
literal instructions and data words. Every run detects program and data
areas and writes a listing. No time is asserted: the numbers are printed.
"""
import os
import random
import resource
import subprocess
import sys
import tempfile


def target_block():
    """Code that reaches every address a PAGECALL can name (1024 of them) and
    every address a GOTO can name (512), each from behind, so that the area
    detection follows about 1,500 targets without nesting deeply."""
    out = [0x0000] * 8
    page_targets = sorted(page * 512 + k for page in range(4) for k in range(256))
    for t in page_targets:
        page = t >> 9
        out += [0x04A3 | (page & 1) << 8, 0x04C3 | (page >> 1) << 8, 0x0900 | (t & 0xFF)]
    for t in range(512):
        out += [0x0643, 0x0A00 | t]  # BTFSC 3,2; GOTO t: a conditional jump
    return out


def make_image(words):
    rnd = random.Random(words)
    out = target_block()

    # jumps and calls lead backwards, as loops and subroutine calls mostly
    # do, so that the nesting of the area detection stays below its limit
    def back(limit):
        return rnd.randrange(max(1, min(len(out), limit)))

    while len(out) < words:
        r = rnd.random()
        if r < 0.15:
            out.append(0x0A00 | back(0x200))                             # GOTO
        elif r < 0.25:
            out.append(0x0900 | back(0x100))                             # CALL
        elif r < 0.35:
            out += [0x0643, 0x0A00 | back(0x200)]                        # BTFSC 3,2; GOTO
        elif r < 0.40:
            target = back(0x800)
            out += [0x04A3 | (target >> 9 & 1) << 8, 0x04C3 | (target >> 10 & 1) << 8,
                    0x0900 | (target & 0xFF)]                            # page call
        elif r < 0.55:
            out.append(0x0C00 | rnd.randrange(0x100))                    # MOVLW
        elif r < 0.70:
            out.append(0x0020 | rnd.randrange(0x20))                     # MOVWF
        elif r < 0.80:
            out.append(0x02C0 | rnd.randrange(0x40))                     # DECFSZ
        elif r < 0.90:
            out.append(0x0700 | rnd.randrange(0x100))                    # BTFSS
        else:
            out.append(0x1000 | rnd.randrange(0xF000))                   # data word
    out = out[:words]
    return b''.join(bytes([w & 0xFF, w >> 8]) for w in out)


def cpu_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run(program, folder, answers):
    """CPU seconds of one run (steadier than the wall clock on a busy machine)."""
    start = cpu_of_children()
    done = subprocess.run([program, 'BENCH/L', '/C:' + answers], cwd=folder,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    elapsed = cpu_of_children() - start
    if done.returncode != 0:
        sys.exit(f'DIS_C5X failed with status {done.returncode}: {done.stderr.decode()}')
    console = done.stdout.decode()
    last = console.strip().splitlines()[-1]
    trace = console.split('T(runcated)\n')[1].split('\n')[0] if 'T(runcated)' in console else ''
    return elapsed, f"{last}, {trace.count('J')} targets followed"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    sizes = [int(a) for a in sys.argv[2:]] or [131072, 262144, 524288, 1048576]
    print('CPU seconds of DIS_C5X with and without area detection, listing output')
    print(f"{'words':>9} {'areas s':>8} {'no areas s':>10} {'us/word':>8}  result")
    with tempfile.TemporaryDirectory() as folder:
        for words in sizes:
            with open(os.path.join(folder, 'BENCH.BIN'), 'wb') as f:
                f.write(make_image(words))
            with_areas, last = run(program, folder, '57,N,N,0,N,Y')
            without, _ = run(program, folder, '57,N,N,0,N,N')
            print(f'{words:>9} {with_areas:>8.2f} {without:>10.2f} {with_areas / words * 1e6:>8.2f}  {last}')


if __name__ == '__main__':
    main()
