#!/usr/bin/env python3
"""Runs one program of c5x-tools twice on the same files and the same standard
input, as the Linux build and as the Windows build (under wine, on_wine.py),
and passes on what the Windows build did: its standard output, standard error,
files and exit status. Where the two differ in one byte, the run ends with
status 99 and a line on standard error that says where.

    twin.py LINUX_PROGRAM PROGRAM.exe [parameters...]

The files watched are those below the working folder and those in the folder
of each parameter that names a file elsewhere. Between the two runs every
watched file is put back as it was before the first."""

import os
import subprocess
import sys

from on_wine import output_is_error_output, read_stdin, run_on_wine

MISMATCH_STATUS = 99
TIMEOUT = 120
# folders that hold no file of a run
NOT_WATCHED = ("/", "/dev", "/proc", "/sys")


def watched_folders(params):
    folders = {os.getcwd(): True}  # folder: with the folders below it
    for p in params:
        if "/" not in p:
            continue
        folder = os.path.dirname(os.path.abspath(p))
        while folder not in NOT_WATCHED and not os.path.isdir(folder):
            folder = os.path.dirname(folder)
        if folder not in NOT_WATCHED and not folder.startswith(("/dev/", "/proc/", "/sys/")):
            folders.setdefault(folder, False)
    return folders


def snapshot(folders):
    files = {}
    for folder, below in folders.items():
        if below:
            walk = os.walk(folder)
        else:
            walk = [(folder, [], os.listdir(folder))]
        for root, _, names in walk:
            for name in names:
                path = os.path.join(root, name)
                if os.path.isfile(path) and not os.path.islink(path):
                    with open(path, "rb") as f:
                        files[path] = f.read()
    return files


def restore(before, after):
    for path in after:
        if path not in before:
            os.remove(path)
    for path, data in before.items():
        if after.get(path) != data:
            with open(path, "wb") as f:
                f.write(data)


def run(program, params, stdin, merged):
    proc = subprocess.run([program] + params, input=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT if merged else subprocess.PIPE, timeout=TIMEOUT)
    return proc.returncode, proc.stdout, proc.stderr or b""


def first_difference(a, b):
    i = 0
    while i < len(a) and i < len(b) and a[i] == b[i]:
        i += 1
    return "at byte %d (Linux %d bytes, Windows %d): Linux %r, Windows %r" % (
        i, len(a), len(b), a[max(0, i - 20):i + 20], b[max(0, i - 20):i + 20])


def main():
    linux, windows, params = sys.argv[1], sys.argv[2], sys.argv[3:]
    stdin = read_stdin()
    # where standard error goes to standard output, the two are compared as one
    merged = output_is_error_output()
    folders = watched_folders(params)
    before = snapshot(folders)
    linux_result = run(linux, params, stdin, merged)
    linux_files = snapshot(folders)
    restore(before, linux_files)
    windows_result = run_on_wine(windows, params, stdin, merged,
                                 before_retry=lambda: restore(before, snapshot(folders)))
    windows_files = snapshot(folders)

    status, out, err = windows_result
    sys.stdout.buffer.write(out)
    sys.stdout.buffer.flush()
    sys.stderr.buffer.write(err)
    problems = []
    if linux_result[0] != status:
        problems.append("exit status: Linux %d, Windows %d" % (linux_result[0], status))
    for what, a, b in (("standard output", linux_result[1], out), ("standard error", linux_result[2], err)):
        if a != b:
            problems.append("%s %s" % (what, first_difference(a, b)))
    for path in sorted(set(linux_files) | set(windows_files)):
        a, b = linux_files.get(path), windows_files.get(path)
        if a is None or b is None:
            problems.append("%s: made only by %s" % (path, "Linux" if b is None else "Windows"))
        elif a != b:
            problems.append("%s %s" % (path, first_difference(a, b)))
    if problems:
        sys.stderr.write("twin.py: %s %s: the Windows build differs from the Linux build:\n  %s\n" % (
            os.path.basename(linux), " ".join(params), "\n  ".join(problems)))
        sys.stderr.flush()
        return MISMATCH_STATUS
    return status


if __name__ == "__main__":
    sys.exit(main())
