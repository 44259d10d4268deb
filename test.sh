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

# Wine's 32-bit loader is itself a 32-bit program.
runs_x86() {
    /usr/lib/wine/wine --version >/dev/null 2>&1 && return
    echo "test.sh: this machine cannot run 32-bit programs, so the x86 DLL cannot be tested." >&2
    echo "test.sh: its kernel needs IA-32 emulation, and Debian the package wine32:i386." >&2
    return 1
}

# The walk through the DLL takes about a minute on each architecture; QUAVFACE_WALK_SECONDS=N walks longer.
walk_seconds=${QUAVFACE_WALK_SECONDS:-60}
run_tests=(ctest --output-on-failure --no-tests=error --timeout $((walk_seconds > 300 ? walk_seconds + 300 : 600)))

step "packages" scripts/install-packages.sh
step "format" check_format
for preset in native win64 win32; do
    step "build $preset" build "$preset"
done
step "native tests" "${run_tests[@]}" --test-dir build/native --parallel "$(nproc)"
step "fuzzers" scripts/fuzz.sh 20
# Most applications are 32-bit: the x86 DLL is tested as they load it, or the run fails.
step "32-bit programs" runs_x86
# One at a time: they share a screen, a mouse and a keyboard. Each DLL with clients of its own architecture.
step "Wine tests, x64" scripts/with-wine.sh "${run_tests[@]}" --test-dir build/win64 --parallel 1
step "Wine tests, x86" scripts/with-wine.sh "${run_tests[@]}" --test-dir build/win32 --parallel 1
echo "== all passed"
