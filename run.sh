#!/usr/bin/env bash
# Installs what is missing, builds the library and the sample, and opens the sample under Wine.
#
#   ./run.sh [STYLE]           opens it in that face style, by default WINDOWS_PC
#   ./run.sh [STYLE] --tour    drives it on a virtual screen, by default in all styles, and writes
#                              build/screens/STYLE.png and STYLE-SCREEN.png
#   ./run.sh ... --x86         either, with the DLL and the sample built for x86 instead of x64
#
# Without a display, the first form makes the tour of its style.
set -euo pipefail
cd "$(dirname "$0")"

all_styles=(WINDOWS_PC PC_TRANSP OEM_FRAME ZUL_Offline HMI_PURE HMI_TRANSP BoschRexrothBTV40 MTX)

usage() { printf 'usage: ./run.sh [STYLE] [--tour] [--x86]\nThe styles are:\n'; printf '  %s\n' "${all_styles[@]}"; }
refuse() { echo "run.sh: $1" >&2; usage >&2; exit 2; }

is_style() {
    for known in "${all_styles[@]}"; do [[ $1 == "$known" ]] && return; done
}

style=
tour=false
preset=win64
for argument; do
    case $argument in
        --tour) tour=true ;;
        --x86) preset=win32 ;;
        -h | --help) usage; exit ;;
        *)
            is_style "$argument" || refuse "unknown style '$argument'"
            [[ -z $style ]] || refuse "one style at a time"
            style=$argument
            ;;
    esac
done
styles=("${style:-WINDOWS_PC}")
if $tour && [[ -z $style ]]; then styles=("${all_styles[@]}"); fi

scripts/install-packages.sh
cmake --preset $preset --log-level=WARNING >/dev/null
cmake --build --preset $preset --target quavface sample simulated_host
# Wine's own programs, regsvr32 among them, start in the architecture of the loader.
export QUAVFACE_BUILD=$PWD/build/$preset QUAVFACE_WINE=/usr/lib/wine/wine64
[[ $preset == win64 ]] || QUAVFACE_WINE=/usr/lib/wine/wine

if ! $tour && xdotool getdisplaygeometry >/dev/null 2>&1; then
    exec scripts/with-wine.sh --own-display python3 -B tests/e2e/installation.py "${styles[0]}"
fi

scripts/with-wine.sh python3 -B tests/e2e/tour.py "${styles[@]}"
if [[ " ${styles[*]} " == *" OEM_FRAME "* ]]; then
    scripts/with-wine.sh --screen 1280x1024 python3 -B tests/e2e/tour.py RevuReze
fi
