#!/bin/sh
# The wine prefix of the tests of the Windows programs, in a folder of its own.
#   wine_prefix.sh make FOLDER [RETRY_LOG]     a new prefix (wineboot -i), its server kept a while
#   wine_prefix.sh remove FOLDER [RETRY_LOG]   its server stopped, the folder removed, the
#                                              runs that wine failed to start counted
set -eu
action=$1 prefix=$2 retries=${3:-}
export WINEPREFIX="$prefix" WINEDEBUG=-all
case $action in
make)
    # a server left by an earlier run of the tests goes first
    [ ! -d "$prefix" ] || wineserver -k 2> /dev/null || true
    rm -rf "$prefix"
    [ -z "$retries" ] || rm -f "$retries"
    mkdir -p "$prefix"
    # one server for all the runs, so that no run waits for a new one
    wineserver -p30 < /dev/null > /dev/null 2>&1
    # no offer to install Mono or Gecko: the programs need neither
    WINEDLLOVERRIDES='mscoree=;mshtml=' wineboot -i < /dev/null > /dev/null 2>&1
    echo "wine prefix made in $prefix"
    ;;
remove)
    if [ -n "$retries" ] && [ -s "$retries" ]; then
        echo "wine failed to start a program $(wc -l < "$retries") times; each run was tried again:"
        cat "$retries"
    fi
    [ -d "$prefix" ] || exit 0
    wineserver -k 2> /dev/null || true
    wineserver -w 2> /dev/null || true
    rm -rf "$prefix"
    ;;
*)
    echo "usage: wine_prefix.sh make|remove FOLDER" >&2
    exit 2
    ;;
esac
