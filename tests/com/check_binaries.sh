#!/usr/bin/env bash
# Both DLLs have the same undecorated exports, a type library for their own architecture, and import only Windows.
#
#   check_binaries.sh X64_DLL X86_DLL
set -euo pipefail

exports='DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer'
windows='advapi32|comctl32|gdi32|kernel32|msimg32|msvcrt|ole32|oleaut32|shell32|shlwapi|user32|version'

fail() { echo "$*" >&2; exit 1; }

# check DLL FORMAT SYSKIND
check() {
    local dll=$1 headers found offset
    [[ -f $dll ]] || fail "$dll is not built"
    headers=$(x86_64-w64-mingw32-objdump --private-headers "$dll")
    [[ $headers == *"file format $2"* ]] || fail "$dll is not $2"

    found=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers" | xargs)
    [[ $found == "$exports" ]] || fail "$dll exports: $found"

    found=$(sed -n 's/^\tDLL Name: //p' <<<"$headers")
    [[ $found ]] || fail "$dll shows no imports"
    if grep --invert-match --ignore-case --line-regexp -E "($windows)\.dll" <<<"$found"; then
        fail "$dll imports the above"
    fi

    # A type library begins with "MSFT"; the low four bits of its sixth word are its SYSKIND.
    offset=$(LC_ALL=C grep --text --byte-offset --only-matching -P 'MSFT\x02\x00\x01' "$dll" | cut -d: -f1) ||
        fail "$dll has no type library"
    found=$(od --address-radix=n --format=u1 --skip-bytes=$((offset + 20)) --read-bytes=1 "$dll")
    (((found & 15) == $3)) || fail "$dll has another architecture's type library"
}

check "$1" pei-x86-64 3
check "$2" pei-i386 1
