#!/usr/bin/env bash
# Runs libFuzzer on everything that the library reads from outside, all fuzzers side by side.
# Corpora, logs and findings are kept in build/fuzz/runs.
#
#   scripts/fuzz.sh [SECONDS]      ten minutes by default
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang libclang-rt-dev
cmake --preset fuzz
cmake --build --preset fuzz

declare -A jobs
for seeds in tests/fuzz/seeds/*; do
    name=${seeds##*/}
    run=build/fuzz/runs/$name
    mkdir -p "$run/corpus"
    "build/fuzz/tests/fuzz/fuzz_$name" "$run/corpus" "$seeds" -max_total_time="${1:-600}" -timeout=60 \
        -artifact_prefix="$run/" >"$run/log" 2>&1 &
    jobs[$name]=$!
done

status=0
for name in "${!jobs[@]}"; do
    if wait "${jobs[$name]}"; then
        echo "$name: $(grep '^Done' "build/fuzz/runs/$name/log")"
    else
        echo "$name: FAILED, see build/fuzz/runs/$name/log"
        status=1
    fi
done
exit $status
