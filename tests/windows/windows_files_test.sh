#!/bin/bash
# The Windows programs under wine on what only Windows has: drive letters,
# backslashes, blanks and letters beyond ASCII in names, the same file by
# another name, a target held open by another program, Ctrl+C. Each output is
# compared byte for byte with the Linux build's on the same input; inputs must
# stay as they were, and no temporary file may stay behind.
#   windows_files_test.sh WINE_PREFIX LINUX_BUILD WINDOWS_BUILD hold_file.exe DEMO.ASM DEMO.BIN
# (the build folders of the Linux programs and of the .exe files)
set -u
set -m  # a background run gets SIGINT as from a terminal
export WINEPREFIX=$1 WINEDEBUG=-all
linux=$(realpath "$2") windows=$(realpath "$3") hold=$(realpath "$4") vask_demo=$(realpath "$5") image_demo=$(realpath "$6")
wine=wine
[ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fail=0

bad() { echo "FAIL $case: $*"; fail=1; }
# The program in its build folder.
built() {  # BUILD PROGRAM
    case $2 in
        VASK_C5X) echo "$1/vask_to_microchip/$2" ;;
        DIS_C5X) echo "$1/disassembler/$2" ;;
        C5X_VASK) echo "$1/microchip_to_vask/$2" ;;
    esac
}
# The name wine gives a Linux path: drive Z:, backslashes.
windows_name() { printf 'Z:%s' "$1" | tr / '\\'; }
on_windows() {  # PROGRAM PARAMETERS...: a run of PROGRAM.exe under wine
    local program=$1
    shift
    "$wine" "$(built "$windows" "$program").exe" "$@"
}
# The Linux build's output of PROGRAM on INPUT, in a folder of its own.
linux_output() {  # PROGRAM INPUT OUTPUT_NAME PARAMETERS...
    local program=$1 input=$2 output=$3 dir
    shift 3
    dir=$(mktemp -d "$top/linux.XXXXXX")
    cp "$input" "$dir/"
    (cd "$dir" && "$(built "$linux" "$program")" "$@" < /dev/null > console 2>&1)
    echo "$dir/$output"
}
no_temporary() {  # FOLDER
    if ls -a "$1" | grep -q '^\..*\.[0-9A-F]\{6\}$'; then bad "a temporary file stayed in $1"; fi
}
same() {  # WANTED GOT
    [ -s "$1" ] && cmp -s "$1" "$2" || bad "$2 differs from the Linux build's $1, or is missing"
}

case="drive letter, backslashes and blanks"
mkdir -p "$top/My Prog/Out Put"
cp "$vask_demo" "$top/My Prog/DEMO.ASM"
(cd "$top" && on_windows VASK_C5X "$(windows_name "$top/My Prog/DEMO.ASM")" \
     "$(windows_name "$top/My Prog/Out Put/DEMO.OUT")" < /dev/null > console 2>&1) || bad "status $?"
same "$(linux_output VASK_C5X "$vask_demo" DEMO.OUT DEMO.ASM DEMO.OUT)" "$top/My Prog/Out Put/DEMO.OUT"
cmp -s "$vask_demo" "$top/My Prog/DEMO.ASM" || bad "the input changed"
no_temporary "$top/My Prog/Out Put"

case="a drive and a name without a folder (Z:DEMO), the extension added"
mkdir "$top/drive"
cp "$image_demo" "$top/drive/DEMO.BIN"
(cd "$top/drive" && on_windows DIS_C5X Z:DEMO /C:57,N,N,0,N,Y < /dev/null > console 2>&1) || bad "status $?"
# the title line holds the name as typed: the rest is the Linux build's
grep -q $'^\t.TITLE\tZ:DEMO.ASM\r$' "$top/drive/DEMO.ASM" || bad "no title with the name as typed"
sed -i 's/Z:DEMO.ASM/DEMO.ASM/' "$top/drive/DEMO.ASM"
same "$(linux_output DIS_C5X "$image_demo" DEMO.ASM DEMO /C:57,N,N,0,N,Y)" "$top/drive/DEMO.ASM"

case="folders and file found letter case blind, the new file named as typed"
mkdir -p "$top/case/Sub Dir"
cp "$vask_demo" "$top/case/Sub Dir/Demo.Asm"
(cd "$top/case" && on_windows VASK_C5X 'SUB DIR\DEMO.ASM' 'sub dir\New Name.out' < /dev/null > console 2>&1) ||
    bad "status $?"
same "$(linux_output VASK_C5X "$vask_demo" DEMO.OUT DEMO.ASM DEMO.OUT)" "$top/case/Sub Dir/New Name.out"
grep -q 'Output filename: SUB DIR\\NEW NAME.OUT' "$top/case/console" || bad "the console does not show the name"

case="names with letters beyond ASCII (UTF-16 to Windows, UTF-8 inside)"
mkdir -p "$top/Prüfung Ω"
cp "$vask_demo" "$top/Prüfung Ω/Quelle ü.asm"
(cd "$top" && on_windows VASK_C5X 'Prüfung Ω\Quelle ü.asm' 'Prüfung Ω\Ergebnis ß.out' < /dev/null > console 2>&1) ||
    bad "status $?"
same "$(linux_output VASK_C5X "$vask_demo" DEMO.OUT DEMO.ASM DEMO.OUT)" "$top/Prüfung Ω/Ergebnis ß.out"
grep -q 'Output filename: PRüFUNG Ω\\ERGEBNIS ß.OUT' "$top/console" || bad "the console does not show the name in UTF-8"

case="the output is the input by another name (drive, backslashes, letter case)"
mkdir "$top/same"
printf '\tmovlw\t1\r\n\tend\r\n' > "$top/same/a.asm"
cp "$top/same/a.asm" "$top/same.asm"
(cd "$top/same" && on_windows C5X_VASK a.asm "$(windows_name "$top/same/A.ASM")" < /dev/null > console 2>&1)
status=$?
[ $status -ne 0 ] || bad "status 0: the input was written over"
cmp -s "$top/same.asm" "$top/same/a.asm" || bad "the input changed"
(cd "$top/same" && "$(built "$linux" C5X_VASK)" a.asm "$top/same/a.asm" < /dev/null > linux-console 2>&1)
[ $status -eq $? ] || bad "status $status, the Linux build's $?"
no_temporary "$top/same"

case="a target held open by another program: a clear error, the earlier file kept"
mkdir "$top/held"
cp "$vask_demo" "$top/held/DEMO.ASM"
printf 'earlier\r\n' > "$top/held/DEMO.OUT"
(cd "$top/held" && "$wine" "$hold" DEMO.OUT "$(windows_name "$(built "$windows" VASK_C5X).exe")" DEMO.ASM DEMO.OUT \
     < /dev/null > console 2> errors)
status=$?
[ $status -eq 1 ] || bad "status $status, not 1"
grep -q '^I/O error: cannot replace DEMO.OUT: .*the earlier file is kept$' "$top/held/errors" ||
    bad "no clear error: $(cat "$top/held/errors")"
[ "$(cat "$top/held/DEMO.OUT")" = $'earlier\r' ] || bad "the earlier file changed"
no_temporary "$top/held"

case="Ctrl+C at a question: no temporary file, the earlier output as it was"
mkdir "$top/interrupted"
cp "$image_demo" "$top/interrupted/PROG.BIN"
printf 'earlier\r\n' > "$top/interrupted/PROG.ASM"
cd "$top/interrupted"
mkfifo answers
"$wine" "$(built "$windows" DIS_C5X).exe" PROG < answers > out 2> err &
pid=$!
exec 3> answers  # the program waits at its first question
for _ in $(seq 1 200); do
    grep -q 'Your choice' out 2> /dev/null && break
    sleep 0.05
done
ls -a | grep -q '^\.PROG\.ASM\.' || bad "no temporary file while the run goes on"
kill -s INT $pid  # wine hands it to the program as Ctrl+C
wait $pid
status=$?
exec 3>&-
rm -f answers
[ $status -eq $((0xC000013A & 0xFF)) ] || bad "status $status, not that of a run ended by Ctrl+C"
[ "$(cat PROG.ASM)" = $'earlier\r' ] || bad "the earlier output changed"
cmp -s "$image_demo" PROG.BIN || bad "the image changed"
no_temporary .
cd "$top"

[ $fail -eq 0 ] && echo "all cases passed"
exit $fail
