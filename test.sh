#!/usr/bin/env bash
# Installs what is missing, checks the format, builds every preset, and runs the tests: natively and under Wine.
set -euo pipefail
cd "$(dirname "$0")"

# step TITLE COMMAND...
step() {
    echo "== $1"
    "${@:2}" || { echo "test.sh: failed: $1" >&2; exit 1; }
}

sources() {
    if [[ -e .git ]]; then
        git ls-files -z '*.h' '*.cpp'
    else
        find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0
    fi
}

check_format() { sources | xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run -Werror; }
build() { cmake --preset "$1" --no-warn-unused-cli && cmake --build --preset "$1"; }

run_tests=(ctest --output-on-failure --no-tests=error --timeout 600)

step "packages" scripts/install-packages.sh
step "format" check_format
for preset in native win64 win32; do
    step "build $preset" build "$preset"
done
step "native tests" "${run_tests[@]}" --test-dir build/native --parallel "$(nproc)"
step "fuzzers" scripts/fuzz.sh 20
# One at a time: they share a screen, a mouse and a keyboard.
step "Wine tests" scripts/with-wine.sh "${run_tests[@]}" --test-dir build/win64 --parallel 1
echo "== all passed"
