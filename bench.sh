#!/usr/bin/env bash
# Installs what is missing, builds with optimisation, and measures every row of bench/README.md into
# build/bench.tsv. It takes a few minutes, and wants a machine that does nothing else.
#
#   ./bench.sh          the x64 DLL, into build/bench.tsv
#   ./bench.sh win32    the x86 DLL, driven by x86 clients, into build/bench-win32.tsv
set -euo pipefail
cd "$(dirname "$0")"

# build PRESET TARGET...
build() { cmake --preset "$1" --no-warn-unused-cli && cmake --build --preset "$1" --target "${@:2}"; }

case ${1:-win64} in
    win64) preset=win64 table=build/bench.tsv ;;
    win32) preset=win32 table=build/bench-win32.tsv ;;
    *) echo "usage: ./bench.sh [win32]" >&2; exit 2 ;;
esac

scripts/install-packages.sh
build native-release event_native
build $preset bare_window bench_client

# repaint_full paints a face at full screen on a screen of that size.
scripts/with-wine.sh --screen 1920x1080 bench/measure.sh build/$preset "$table"
echo
cat "$table"
