#!/usr/bin/env bash
# Installs what is missing, builds with optimisation, and measures every row of bench/README.md into
# build/bench.tsv. It takes a few minutes, and wants a machine that does nothing else.
set -euo pipefail
cd "$(dirname "$0")"

# build PRESET TARGET...
build() { cmake --preset "$1" --no-warn-unused-cli && cmake --build --preset "$1" --target "${@:2}"; }

scripts/install-packages.sh
build native-release event_native
build win64 bare_window bench_client

scripts/with-wine.sh bench/measure.sh build/bench.tsv
echo
cat build/bench.tsv
