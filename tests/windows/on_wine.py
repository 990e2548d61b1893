#!/usr/bin/env python3
"""Runs a Windows program of c5x-tools under wine, in the tests' own wine
prefix, and passes on its standard output, standard error and exit status.

    on_wine.py PROGRAM.exe [parameters...]

WINEPREFIX names the prefix. Under a heavy load wine now and then fails to
run a program at all: the run ends, with any status, without one byte of
output and without touching a file. No run of these programs is silent (each
starts with its banner, each failure writes its line on standard error), so
such a run is tried again, at most RETRIES times, and each retry is counted in
the file WINE_RETRY_LOG names. So is a run at whose end wine's own loader
failed (its line "Inconsistency detected by ld.so" in the output, status 127):
the status of the program is lost there."""

import os
import subprocess
import sys

RETRIES = 3
TIMEOUT = 120
LOADER_FAILURE = b"Inconsistency detected by ld.so"
WINE = "/usr/lib/wine/wine64" if os.access("/usr/lib/wine/wine64", os.X_OK) else "wine"


def run_on_wine(exe, params, stdin, merged, before_retry=None):
    """(status, standard output, standard error) of one run; with merged,
    standard error goes to standard output. before_retry, if given, puts the
    files back as they were before the run, ahead of a run tried again."""
    env = dict(os.environ, WINEDEBUG="-all")
    for attempt in range(RETRIES + 1):
        proc = subprocess.run([WINE, exe] + params, input=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT if merged else subprocess.PIPE, env=env, timeout=TIMEOUT)
        result = proc.returncode, proc.stdout, proc.stderr or b""
        loader_failed = LOADER_FAILURE in result[1] or LOADER_FAILURE in result[2]
        if ((result[1] or result[2]) and not loader_failed) or attempt == RETRIES:
            return result
        log = os.environ.get("WINE_RETRY_LOG")
        if log:
            with open(log, "a") as f:
                f.write("wine ran %s %s %s (status %d): tried again\n"
                        % (os.path.basename(exe), " ".join(params),
                           "and its loader failed at the end" if loader_failed else "without a byte of output",
                           result[0]))
        if before_retry:
            before_retry()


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
