#!/usr/bin/env bash
# The check of the imports fails for a list that lacks one of them, has one too many, names a Windows after 7, or
# names a DLL that is only ever looked up.
#
#   check_binaries_list.sh X64_DLL X86_DLL
set -euo pipefail

here=$(dirname "$0")
x64=$1 x86=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expect SAYING COMMAND...: with the list that the command makes of the real one, the check fails, saying SAYING.
expect() {
    local said
    "${@:2}" <"$here/imports.txt" >"$scratch/list"
    if said=$("$here/check_binaries.sh" "$x64" "$x86" "$scratch/list" 2>&1); then
        echo "the check passes with a list made by: ${*:2}" >&2
        exit 1
    fi
    [[ $said == *"$1"* ]] || { echo "with a list made by ${*:2}, the check says: $said" >&2; exit 1; }
}

expect $'does not have; add it beside the oldest Windows that has it:\nkernel32 GetTickCount64' \
    grep --invert-match ' GetTickCount64 '
expect "$x86 imports what" grep --invert-match ' GetModuleHandleA '
expect $'has for x64; take it out:\nkernel32 GetModuleHandleA' sed 's/^\(kernel32 *GetModuleHandleA .*\)x86/\1x64/'
expect $'has for x64; take it out:\nuser32 GetWindowLongPtrX' sed '$auser32 GetWindowLongPtrX XP'
expect 'not in Windows 7 or older' sed 's/^\(kernel32 *GetTickCount64 *\)Vista/\18/'
expect 'looked up when first needed' sed '$acomctl32 InitCommonControlsEx XP'
echo "each list fails the check"
