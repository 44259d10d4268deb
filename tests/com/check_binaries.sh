#!/usr/bin/env bash
# Both DLLs have the same undecorated exports, a type library for their own architecture, and import exactly the
# functions of the list, each from Windows 7 or older.
#
#   check_binaries.sh X64_DLL X86_DLL [LIST]     (LIST: imports.txt beside this script)
set -euo pipefail
export LC_ALL=C

exports='DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer'
list=${3:-$(dirname "$0")/imports.txt}
oldEnough='2000|XP|2003|Vista|7'
lateOnly='comctl32|shell32|shlwapi'

fail() { echo "$*" >&2; exit 1; }

# imports HEADERS: "dll function" for each imported function, the DLL in lower case and without extension.
imports() {
    awk '/^The Import Tables/ { on = 1; next }
         /^The / { on = 0 }
         !on { next }
         /^\tDLL Name: / { dll = tolower($3); sub(/\.dll$/, "", dll); next }
         /^\t[0-9a-f]+\t/ { print dll, $NF }' <<<"$1" | sort
}

# listed ARCHITECTURE: "dll function" for each function of the list that the architecture's DLL imports.
listed() {
    awk -v arch="$1" '!/^#/ && NF && (NF == 3 || $4 == arch) { print $1, $2 }' "$list" | sort
}

# The list itself: what it says must hold for Windows 7.
checkList() {
    local wrong
    [[ -f $list ]] || fail "$list is missing"
    wrong=$(awk -v old="^($oldEnough)\$" '!/^#/ && NF && (NF < 3 || NF > 4 || $3 !~ old || (NF == 4 && $4 !~ /^x(64|86)$/))' "$list")
    [[ -z $wrong ]] || fail "$list: not in Windows 7 or older, or not a line of DLL FUNCTION WINDOWS [x64|x86]:
$wrong"
    wrong=$(grep --extended-regexp "^($lateOnly) " "$list") || true
    [[ -z $wrong ]] || fail "$list: these are looked up when first needed, never imported:
$wrong"
}

# check DLL FORMAT SYSKIND ARCHITECTURE
check() {
    local dll=$1 headers found offset extra missing
    [[ -f $dll ]] || fail "$dll is not built"
    headers=$(x86_64-w64-mingw32-objdump --private-headers "$dll")
    [[ $headers == *"file format $2"* ]] || fail "$dll is not $2"

    found=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers" | xargs)
    [[ $found == "$exports" ]] || fail "$dll exports: $found"

    found=$(imports "$headers")
    [[ $found ]] || fail "$dll shows no imports"
    extra=$(comm -13 <(listed "$4") - <<<"$found")
    missing=$(comm -23 <(listed "$4") - <<<"$found")
    [[ -z $extra ]] || fail "$dll imports what $list does not have; add it beside the oldest Windows that has it:
$extra"
    [[ -z $missing ]] || fail "$dll no longer imports what $list has for $4; take it out:
$missing"

    # A type library begins with "MSFT"; the low four bits of its sixth word are its SYSKIND.
    offset=$(LC_ALL=C grep --text --byte-offset --only-matching -P 'MSFT\x02\x00\x01' "$dll" | cut -d: -f1) ||
        fail "$dll has no type library"
    found=$(od --address-radix=n --format=u1 --skip-bytes=$((offset + 20)) --read-bytes=1 "$dll")
    (((found & 15) == $3)) || fail "$dll has another architecture's type library"
}

checkList
check "$1" pei-x86-64 3 x64
check "$2" pei-i386 1 x86
