#!/usr/bin/env python3
"""Runs a Windows program of c5x-tools under wine, in the tests' own wine
prefix, and passes on its standard output, standard error and exit status.

    on_wine.py PROGRAM.exe [parameters...]

WINEPREFIX names the prefix. Under a heavy load wine now and then fails to
run a program at all: the run ends, with any status, without one byte of
output and without touching a file. No run of these programs is silent (each
starts with its banner, each failure writes its line on standard error), so
such a run is tried again, at most RETRIES times, and each retry is counted in
the file WINE_RETRY_LOG names."""

import os
import subprocess
import sys

RETRIES = 3
TIMEOUT = 120
WINE = "/usr/lib/wine/wine64" if os.access("/usr/lib/wine/wine64", os.X_OK) else "wine"


def run_on_wine(exe, params, stdin, merged):
    """(status, standard output, standard error) of one run; with merged,
    standard error goes to standard output."""
    env = dict(os.environ, WINEDEBUG="-all")
    for attempt in range(RETRIES + 1):
        proc = subprocess.run([WINE, exe] + params, input=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT if merged else subprocess.PIPE, env=env, timeout=TIMEOUT)
        result = proc.returncode, proc.stdout, proc.stderr or b""
        if result[1] or result[2] or attempt == RETRIES:
            return result
        log = os.environ.get("WINE_RETRY_LOG")
        if log:
            with open(log, "a") as f:
                f.write("wine ran %s %s without a byte of output (status %d): tried again\n"
                        % (os.path.basename(exe), " ".join(params), result[0]))


def read_stdin():
    return sys.stdin.buffer.read() if sys.stdin is not None else b""


def output_is_error_output():
    """Whether standard error goes where standard output goes."""
    return os.path.samestat(os.fstat(1), os.fstat(2))


def main():
    status, out, err = run_on_wine(sys.argv[1], sys.argv[2:], read_stdin(), output_is_error_output())
    sys.stdout.buffer.write(out)
    sys.stdout.buffer.flush()
    sys.stderr.buffer.write(err)
    return status


if __name__ == "__main__":
    sys.exit(main())
