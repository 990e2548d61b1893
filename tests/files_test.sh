#!/bin/bash
# Files and names where the golden cases cannot reach: links, signals, a closed
# pipe, a source on a pipe, a file-size limit. Every input is compared byte for
# byte after each run, no temporary file may stay behind, and nothing is written
# outside the folder.
#   files_test.sh VASK_C5X DIS_C5X C5X_VASK DEMO.BIN
set -u
# background runs get the signals a terminal would send them (no SIGINT ignored)
set -m
vask=$(realpath "$1") dis=$(realpath "$2") c5x=$(realpath "$3") demo=$(realpath "$4")
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fail=0
n=0

bad() { echo "FAIL $case: $*"; fail=1; }

# A fresh folder for one case, with a checksum list of what was there.
start() {
    case=$1
    n=$((n + 1))
    dir=$top/$n
    mkdir -p "$dir"
    cd "$dir" || exit 1
}
snapshot() { find . -type f -print0 | sort -z | xargs -0 -r sha256sum > "$top/$n.sums"; }
# The files of the snapshot unchanged (links checked through), no temporary left.
unchanged() {
    sha256sum --quiet -c "$top/$n.sums" || bad "an input changed"
    local left
    left=$(find . -name '.*.??????' -print)
    [ -z "$left" ] || bad "temporary files left: $left"
}
want_status() { [ "$1" -eq "$2" ] || bad "status $1, want $2"; }
one_line() { [ "$(wc -l < "$1")" -eq 1 ] || bad "standard error has $(wc -l < "$1") lines, want 1: $(cat "$1")"; }

answers=/C:57,N,N,0,N,Y

# ---- DIS_C5X never writes over its image --------------------------------------
start "DIS_C5X output is a symbolic link to the image"
cp "$demo" PROG.BIN
ln -s PROG.BIN PROG.ASM
snapshot
"$dis" PROG $answers < /dev/null > out 2> err
want_status $? 3
grep -q "FATAL: Error to create PROG.ASM" out || bad "no FATAL line: $(cat out)"
unchanged

start "DIS_C5X out/O is a hard link to the image"
cp "$demo" PROG.BIN
ln PROG.BIN HL.ASM
snapshot
"$dis" PROG HL/O $answers < /dev/null > out 2> err
want_status $? 3
unchanged

start "DIS_C5X listing is a symbolic link to the image"
cp "$demo" PROG.BIN
ln -s PROG.BIN PROG.LST
snapshot
"$dis" PROG/L $answers < /dev/null > out 2> err
want_status $? 3
unchanged

# ---- no file a run writes is another file of the run, by a link ---------------
names='LABEL\t16'"'"'0\tSTART\r\n'
start "DIS_C5X names file of /W: is a symbolic link to the image"
cp "$demo" PROG.BIN
ln -s PROG.BIN LINK.NAM
snapshot
"$dis" PROG $answers /W:LINK.NAM < /dev/null > out 2> err
want_status $? 3
grep -qx 'LINK.NAM: error 5: cannot create the output file: the same file as the image PROG.BIN' err ||
    bad "standard error: $(cat err)"
unchanged

start "DIS_C5X names file of /W: is a hard link to the output"
cp "$demo" PROG.BIN
printf 'earlier\r\n' > PROG.ASM
ln PROG.ASM HL.NAM
snapshot
"$dis" PROG $answers /W:HL.NAM < /dev/null > out 2> err
want_status $? 3
grep -qx 'HL.NAM: error 5: cannot create the output file: the same file as the output PROG.ASM' err ||
    bad "standard error: $(cat err)"
unchanged

start "DIS_C5X names file of /W: is a symbolic link to the names file of /N:"
cp "$demo" PROG.BIN
printf "$names" > MY.NAM
ln -s MY.NAM W.NAM
snapshot
"$dis" PROG $answers /N:MY.NAM /W:W.NAM < /dev/null > out 2> err
want_status $? 3
grep -qx 'W.NAM: error 5: cannot create the output file: the same file as the names file read MY.NAM' err ||
    bad "standard error: $(cat err)"
unchanged

start "DIS_C5X output is a symbolic link to the names file read beside the image"
cp "$demo" PROG.BIN
printf "$names" > PROG.NAM
ln -s PROG.NAM PROG.ASM
snapshot
"$dis" PROG $answers < /dev/null > out 2> err
want_status $? 3
grep -qx 'PROG.ASM: error 5: cannot create the output file: the same file as the names file read PROG.NAM' err ||
    bad "standard error: $(cat err)"
unchanged

start "VASK_C5X insert file is a symbolic link to the output"
printf '; main\r\n.INS INS.ASM\r\n\tNOP\r\n' > PROG.ASM
printf 'earlier\r\n' > PROG.OUT
ln -s PROG.OUT INS.ASM
snapshot
"$vask" /I PROG.ASM < /dev/null > out 2> err
want_status $? 4
grep -qx 'PROG.ASM:2: error 116: insert file is the source or the output' err || bad "standard error: $(cat err)"
unchanged

start "VASK_C5X insert file is a hard link to the source"
printf '; main\r\n.INS INS.ASM\r\n\tNOP\r\n' > PROG.ASM
ln PROG.ASM INS.ASM
snapshot
"$vask" /I PROG.ASM < /dev/null > out 2> err
want_status $? 4
grep -qx 'PROG.ASM:2: error 116: insert file is the source or the output' err || bad "standard error: $(cat err)"
unchanged
[ ! -e PROG.OUT ] || bad "an output was left"

start "An output through a link replaces the file, the link stays"
cp "$demo" PROG.BIN
mkdir keep
printf 'earlier\r\n' > keep/real.asm
ln -s keep/real.asm PROG.ASM
"$dis" PROG $answers < /dev/null > out 2> err
want_status $? 0
[ -L PROG.ASM ] || bad "the link was replaced"
grep -q '\.PROCSET' keep/real.asm || bad "the file behind the link was not written"
cmp -s "$demo" PROG.BIN || bad "the image changed"

# ---- interrupted runs leave the earlier output as it was ----------------------
for sig in INT TERM HUP; do
    start "DIS_C5X ended by SIG$sig at a question"
    cp "$demo" PROG.BIN
    printf 'earlier\r\n' > PROG.ASM
    snapshot
    mkfifo answers
    "$dis" PROG < answers > out 2> err &
    pid=$!
    exec 3> answers  # the program waits at its first question
    for _ in $(seq 1 100); do
        grep -q 'Your choice' out 2> /dev/null && break
        sleep 0.05
    done
    ls -a | grep -q '^\.PROG\.ASM\.' || bad "no temporary file while the run goes on"
    kill -s "$sig" $pid
    wait $pid
    status=$?
    exec 3>&-
    rm -f answers
    want_status $status $((128 + $(kill -l "$sig")))
    unchanged
done

start "VASK_C5X ended by SIGTERM at the output question"
printf '\tNOP\r\n' > PROG.ASM
printf 'earlier\r\n' > PROG.OUT
snapshot
mkfifo answers
"$vask" PROG.ASM NOFOLDER/X < answers > out 2> err &
pid=$!
exec 3> answers
for _ in $(seq 1 100); do
    grep -q 'Output filename (.OUT):' out 2> /dev/null && break
    sleep 0.05
done
kill -s TERM $pid
wait $pid
want_status $? 143
exec 3>&-
rm -f answers
unchanged

# ---- a closed standard output is a failed write -------------------------------
closed_pipe() {  # program and parameters; standard output is a pipe nobody reads
    python3 - "$@" <<'EOF'
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
with open("err", "wb") as err:
    p = subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=w, stderr=err)
os.close(w)
sys.exit(p.returncode if p.returncode >= 0 else 128 - p.returncode)
EOF
}
start "DIS_C5X into a closed pipe"
cp "$demo" PROG.BIN
printf 'earlier\r\n' > PROG.ASM
snapshot
closed_pipe "$dis" PROG $answers
want_status $? 1
one_line err
unchanged

start "DIS_C5X | head -2"
# four times the program memory of the PIC16C57 from the demo image: its listing, written to
# standard output with the console, is far more than a pipe holds, so the run is still
# writing when head has gone
python3 -c 'import sys; t = open(sys.argv[1], "rb").read(); t = t[:len(t) & ~1]
open("BIG.BIN", "wb").write((t * (16384 // len(t) + 1))[:16384])' "$demo"
snapshot
"$dis" BIG /dev/stdout/L /C:57,N,N,0,N,N 2> err | head -2 > two
status=${PIPESTATUS[0]}
want_status "$status" 1
[ "$(wc -l < two)" -eq 2 ] || bad "head got $(wc -l < two) lines, want 2"
[ "$(wc -l < err)" -eq 2 ] || bad "standard error has $(wc -l < err) lines, want 2: $(cat err)"
grep -qx 'BIG.BIN: warning: image longer than program memory: .*' err || bad "no warning line: $(cat err)"
grep -qx '.*cannot write .*: Broken pipe' err || bad "no failed-write line: $(cat err)"
rm -f two err
unchanged
[ "$(ls -A)" = BIG.BIN ] || bad "files written: $(ls -A)"

start "VASK_C5X into a closed pipe"
printf '\tNOP\r\n' > PROG.ASM
snapshot
closed_pipe "$vask" PROG.ASM
want_status $? 1
one_line err
unchanged

start "C5X_VASK into a closed pipe"
printf '\tNOP\r\n' > p.asm
snapshot
closed_pipe "$c5x" p.asm q.vsk
want_status $? 1
one_line err
unchanged

# ---- a write that fails half-way leaves the earlier file ----------------------
big_source() {  # lines enough to pass a limit of 1 KiB
    for i in $(seq 1 200); do printf '\tNOP\t; line %d\r\n' "$i"; done
}
start "VASK_C5X beyond the file-size limit"
big_source > PROG.ASM
printf 'earlier\r\n' > PROG.OUT
snapshot
(ulimit -f 1; "$vask" PROG.ASM < /dev/null > out 2> err)
want_status $? 1
one_line err
unchanged

start "C5X_VASK beyond the file-size limit"
big_source > p.asm
printf 'earlier\r\n' > q.vsk
snapshot
(ulimit -f 1; "$c5x" p.asm q.vsk < /dev/null > out 2> err)
want_status $? 1
one_line err
unchanged

start "DIS_C5X beyond the file-size limit"
cp "$demo" PROG.BIN
printf 'earlier\r\n' > PROG.ASM
snapshot
(ulimit -f 1; "$dis" PROG $answers < /dev/null > out 2> err)
want_status $? 1
one_line err
unchanged

# ---- a source on a pipe is read ahead as a file is -----------------------------
start "C5X_VASK reads its source from a pipe"
# more than a block of 64 KiB; the part is named by its header only, and two names are told
# apart by letter case only: both are found by reading the source ahead
nops() { for i in $(seq 1 12000); do printf '\tNOP\r\n'; done; }
{
    printf '\t#include\t<p12f508.inc>\r\nloop\tNOP\r\n'
    nops
    printf 'LOOP\tGOTO\tloop\r\n\tGOTO\tLOOP\r\n\tEND\r\n'
} > p.asm
{
    printf '\t.PROC\tPIC16C5X\r\n\t.PROCSET 12F508,MACINSTR,DATASIZE\r\n\t.BASE\t10'"'"'16\r\n'
    printf '\t.LAYOUT\tLENGTH 0\r\n\t.PROCSET 12F508\r\n\t.MCHIP\t#INCLUDE\t<p12f508.inc>\r\n'
    printf 'LOOP_1:\tNOP\r\n'
    nops
    printf 'LOOP:\tJUMP\tLOOP_1\r\n\tJUMP\tLOOP\r\n\t.END\r\n'
} > want.vsk
printf '%s\n' '/dev/stdin:1: note: include file from the assembler'"'"'s folders: kept as a .MCHIP line' \
    '/dev/stdin:2: note: name told from another only by letter case: a VASK name of its own: loop is LOOP_1' \
    > want.err
snapshot
cat p.asm | "$c5x" /dev/stdin q.vsk > out 2> err
want_status "${PIPESTATUS[1]}" 0
cmp -s want.vsk q.vsk || bad "output differs: $(cmp want.vsk q.vsk 2>&1)"
cmp -s want.err err || bad "standard error differs: $(cat err)"
grep -qx 'Line 2: note 9: name told from another only by letter case: a VASK name of its own: loop is LOOP_1' out ||
    bad "no note on the console: $(cat out)"
grep -qx 'Source lines: 12005   Errors: 0' out || bad "no count of 12005 lines: $(tail -1 out)"
unchanged
[ "$(ls -A | tr '\n' ' ')" = "err out p.asm q.vsk want.err want.vsk " ] || bad "files written: $(ls -A)"

# ---- a run that ends as it should leaves no temporary either ------------------
start "Three finished runs leave their outputs only"
cp "$demo" PROG.BIN
snapshot
"$dis" PROG $answers < /dev/null > /dev/null 2> err || bad "DIS_C5X failed"
"$vask" PROG.ASM < /dev/null > /dev/null 2> err
[ -f PROG.OUT ] || bad "no PROG.OUT"
"$c5x" PROG.OUT back.asm < /dev/null > /dev/null 2> err
[ -f back.asm ] || bad "no back.asm"
unchanged

exit $fail
