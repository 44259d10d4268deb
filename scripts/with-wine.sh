#!/usr/bin/env bash
# Runs a command with Wine ready: the project's own prefix under build/, and a virtual screen with a window manager.
# Everything it starts is stopped when the command ends.
#
#   scripts/with-wine.sh [--screen WIDTHxHEIGHT | --own-display] COMMAND...
set -euo pipefail

# One Wine start in a few thousand fails, silently, because the randomised heap lies where Wine needs room.
if [[ -z ${QUAVFACE_FIXED_ADDRESSES:-} ]] && setarch --addr-no-randomize true 2>/dev/null; then
    QUAVFACE_FIXED_ADDRESSES=1 exec setarch --addr-no-randomize "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
screen=1024x768
case "${1:-}" in
    --screen) screen=$2; shift 2 ;;
    --own-display) screen=; shift ;;
esac

export WINEPREFIX=$root/build/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

fail() { echo "with-wine: $*" >&2; exit 1; }

# await WHAT COMMAND...: until the command succeeds, 30 seconds at most.
await() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$1 did not start"
        sleep 0.05
    done
}

started=()
scratch=$(mktemp -d)
stop() {
    wineserver --kill 2>/dev/null && wineserver --wait || true
    ((${#started[@]} == 0)) || kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}

# One Wine server shows its windows on one screen, so runs take turns.
mkdir -p "$WINEPREFIX"
exec {lock}>"$WINEPREFIX.lock"
flock "$lock"
trap stop EXIT

if [[ -n $screen ]]; then
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$scratch/display" >/dev/null 2>&1 {lock}>&- &
    started+=($!)
    await Xvfb test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    openbox --sm-disable >/dev/null 2>&1 {lock}>&- &
    started+=($!)
    await openbox xdotool get_num_desktops
fi

# The architectures that this Wine runs. A prefix made for fewer, before wine32 was installed, fails in every call
# with "could not load kernel32.dll": it is made anew.
architectures=x64
[[ ! -x /usr/lib/wine/wine ]] || architectures+=" x86"
if [[ -e $WINEPREFIX/ready && $(<"$WINEPREFIX/ready") != "$architectures" ]]; then
    echo "Making the Wine prefix anew, for $architectures"
    rm -rf "$WINEPREFIX"
    mkdir "$WINEPREFIX"
fi

wineserver --persistent {lock}>&-
if [[ -e $WINEPREFIX/ready ]]; then
    wine cmd /c exit >/dev/null 2>&1 {lock}>&- || fail "Wine does not run"
else
    echo "Making the Wine prefix $WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1 {lock}>&- || fail "the Wine prefix could not be made"
    # A crash ends the program, instead of waiting in a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null {lock}>&-
    echo "$architectures" >"$WINEPREFIX/ready"
fi

"$@" {lock}>&-
