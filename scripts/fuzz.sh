#!/usr/bin/env bash
# Builds the fuzzers with clang and libFuzzer and runs each on what the library reads from outside, side by
# side, as many at a time as there are cores (or FUZZ_JOBS). Corpora, logs and findings are kept in
# build/fuzz/runs. A finding fails the run, and its report and input are shown; once it is mended, its input
# goes into tests/fuzz/seeds/NAME, which the native tests replay.
#
#   scripts/fuzz.sh [SECONDS]      each fuzzer ten minutes by default
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
jobs=${FUZZ_JOBS:-$(nproc)}

scripts/install-packages.sh clang libclang-rt-dev
cmake --preset fuzz --no-warn-unused-cli
cmake --build --preset fuzz

names=()
for fuzzer in build/fuzz/tests/fuzz/fuzz_*; do
    [[ -x $fuzzer && ! -d $fuzzer ]] || continue
    name=${fuzzer##*/fuzz_}
    [[ -d tests/fuzz/seeds/$name ]] || { echo "fuzz.sh: $name has no seeds in tests/fuzz/seeds" >&2; exit 1; }
    names+=("$name")
done
((${#names[@]} > 0)) || { echo "fuzz.sh: no fuzzers were built" >&2; exit 1; }

status=0
# report NAME EXIT_STATUS
report() {
    local log=build/fuzz/runs/$1/log
    if (($2 == 0)); then
        echo "$1: $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
        return
    fi
    status=1
    echo "$1: FAILED, see $log"
    # A long report is cut, and the cut is no failure of the script.
    sed -n '/^==[0-9]*==\|runtime error\|ERROR: libFuzzer\|deadly signal/,$p' "$log" | head -n 80 || true
    local input
    input=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
    if [[ -f $input ]]; then
        echo "$1: the input, $input:"
        od -A d -c "$input" | head -n 40 || true
    fi
}

declare -A running=()
# Waits for one fuzzer to end.
reap() {
    local pid code=0
    wait -n -p pid || code=$?
    report "${running[$pid]}" "$code"
    unset "running[$pid]"
}

for name in "${names[@]}"; do
    ((${#running[@]} < jobs)) || reap
    run=build/fuzz/runs/$name
    mkdir -p "$run/corpus"
    "build/fuzz/tests/fuzz/fuzz_$name" "$run/corpus" "tests/fuzz/seeds/$name" -max_total_time="$seconds" \
        -timeout=60 -artifact_prefix="$run/" >"$run/log" 2>&1 &
    running[$!]=$name
done
while ((${#running[@]} > 0)); do reap; done
exit $status
