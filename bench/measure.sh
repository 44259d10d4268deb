#!/usr/bin/env bash
# bench/measure.sh BUILD FILE: measures every row into FILE, with the DLL and the programs in the build folder BUILD.
# bench.sh calls it, with the programs built and Wine ready.
set -euo pipefail

build=$1 table=$2
client=$build/bench/windows/bench_client.exe
bare_window=$build/bench/windows/bare_window.exe

# Wine's loader of the programs' architecture. It starts regsvr32 of that architecture, and runs a program in its own
# process: another loader would start it in a second one, and the first would be measured.
loader=/usr/lib/wine/wine64
[[ $(x86_64-w64-mingw32-objdump --file-headers "$client") != *pei-i386* ]] || loader=/usr/lib/wine/wine

rows=($'name\tours\treference\tunit')

# row NAME UNIT COMMAND...: the command prints our figure and the reference's.
row() {
    echo "== $1"
    local figures ours reference
    figures=$("${@:3}")
    read -r ours reference <<<"${figures%$'\r'}"
    rows+=("$1"$'\t'"$ours"$'\t'"$reference"$'\t'"$2")
}

client_row() { row "$1" "$2" timeout 900 "$loader" "$client" "$1"; }

# The time that a process's threads have spent on a processor, in user and kernel mode, as the scheduler counts
# it; GetProcessTimes is too coarse for so little. The Wine server is another process: its share is not in it.
cpu_microseconds() { awk '{ ns += $1 } END { printf "%d\n", ns / 1000 }' /proc/"$1"/task/*/schedstat; }
resident_kib() { awk '$1 == "VmRSS:" { print $2 }' /proc/"$1"/status; }

# watch_waiting PROGRAM [ARGUMENT]: sets cpu_ms to what it uses in 20 s of waiting, and memory_kib.
watch_waiting() {
    echo "== 20 s of ${2:-a bare window}"
    coproc waiting { exec "$loader" "$@"; }
    local process=$waiting_PID before after
    read -r -t 60 _ <&"${waiting[0]}"
    sleep 1  # the first painting is not part of waiting
    before=$(cpu_microseconds "$process")
    sleep 20
    after=$(cpu_microseconds "$process")
    cpu_ms=$(((after - before) / 1000))
    memory_kib=$(resident_kib "$process")
    kill "$process"
    wait "$process" 2>/dev/null || true
}

"$loader" regsvr32 /s "$build/quavface.dll" "$build/examples/sample/sample_masks.dll"

row event_native ns build/native-release/bench/event_native
client_row event_dll ns
client_row key_latency_p99 ms
client_row key_repaint us

watch_waiting "$bare_window"
bare_cpu_ms=$cpu_ms bare_kib=$memory_kib
watch_waiting "$client" idle_cpu
open_kib=$memory_kib
row idle_cpu ms echo "$cpu_ms" "$bare_cpu_ms"
watch_waiting "$client" box_wait_cpu
row box_wait_cpu ms echo "$cpu_ms" "$bare_cpu_ms"

client_row language_load ms
row memory_open KiB echo "$open_kib" "$bare_kib"
client_row memory_soak KiB

printf '%s\n' "${rows[@]}" >"$table"
