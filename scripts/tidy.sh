#!/usr/bin/env bash
# Runs clang-tidy over the portable code of the library.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
cmake --preset native >/dev/null
find core faces forms platform -name '*.cpp' -not -path 'platform/win32/*' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy --quiet -p build/native
