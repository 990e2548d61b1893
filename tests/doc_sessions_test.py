#!/usr/bin/env python3
"""The console sessions of a page (its ```console blocks) are real: each command
line ($ ...) runs in a copy of examples/ with the three programs and gpasm on
the PATH, and must end with status 0 and print what the page shows below it
(CR removed; a line "..." stands for any lines). The page names the copy
/tmp/try (cp -r examples /tmp/try); "cd /tmp/try/DIR" moves within the test's
own copy. The files of examples/ stay as they were.

    doc_sessions_test.py PAGE EXAMPLES_DIR VASK_C5X DIS_C5X C5X_VASK GPASM
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

PAGE_COPY = "/tmp/try"  # where the page copies examples/

def sessions(page):
    """The console blocks of the page, each a list of (line number, command, expected lines)."""
    blocks, block = [], None
    with open(page, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("```"):
                if block is not None:
                    blocks.append(block)
                    block = None
                elif line == "```console":
                    block = []
            elif block is not None:
                if line.startswith("$ "):
                    block.append((number, line[2:], []))
                elif block:
                    block[-1][2].append(line)
                else:
                    raise SystemExit("%s:%d: a console block must begin with a command" % (page, number))
    return blocks


def matches(expected, got):
    """Whether the lines got are the expected ones, "..." standing for any lines."""
    if not expected:
        return not got
    if expected[0] == "...":
        return any(matches(expected[1:], got[i:]) for i in range(len(got) + 1))
    return bool(got) and got[0] == expected[0] and matches(expected[1:], got[1:])


def main():
    page, examples, *programs = sys.argv[1:]
    blocks = sessions(page)
    if not blocks or not any(expected for block in blocks for _, _, expected in block):
        print("%s: no console session that shows an output" % page)
        return 1
    env = dict(os.environ, LC_ALL="C")
    env["PATH"] = os.pathsep.join([os.path.dirname(os.path.abspath(p)) for p in programs] + [env["PATH"]])
    fail = 0
    with tempfile.TemporaryDirectory(prefix="c5x_sessions_") as tmp:
        top = os.path.join(tmp, "try")
        shutil.copytree(examples, top)
        cwd = top
        for block in blocks:
            for number, command, expected in block:
                if command.startswith("cd "):
                    target = command[3:]
                    if target == PAGE_COPY or target.startswith(PAGE_COPY + "/"):
                        target = top + target[len(PAGE_COPY):]
                    target = os.path.normpath(os.path.join(cwd, target))
                    inside = os.path.isdir(target) and (target + "/").startswith(top + "/")
                    got, status = [], 0 if inside else 1
                    cwd = target if inside else cwd
                else:
                    run = subprocess.run(["bash", "-c", "set -o pipefail; " + command], cwd=cwd, env=env,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                         stderr=subprocess.STDOUT)
                    got = run.stdout.decode("latin-1").replace("\r", "").splitlines()
                    status = run.returncode
                if status != 0 or not matches(expected, got):
                    fail = 1
                    print("%s:%d: $ %s\n  status %d; printed:\n%s\n  the page shows:\n%s" % (
                        page, number, command, status, "\n".join("    " + l for l in got),
                        "\n".join("    " + l for l in expected)))
        for folder, _, files in os.walk(examples):
            for name in files:
                original = os.path.join(folder, name)
                copy = os.path.join(top, os.path.relpath(original, examples))
                if not os.path.isfile(copy) or not filecmp.cmp(original, copy, shallow=False):
                    fail = 1
                    print("%s: the sessions changed %s" % (page, os.path.relpath(original, examples)))
    return fail


if __name__ == "__main__":
    sys.exit(main())
