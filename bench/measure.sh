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

# mean FIGURE...: their mean, in whole units.
mean() {
    local sum=0 figure
    for figure; do sum=$((sum + figure)); done
    echo $((sum / $#))
}

# means OURS... -- REFERENCE...: the mean of each side's figures.
means() { echo "$(mean "${@:1:($# - 1) / 2}") $(mean "${@:($# + 3) / 2}")"; }

# watch_round COPIES: runs COPIES times each of the bare window, an open face and a face whose modal box waits, all at
# once, and appends to bare_cpu, idle_cpu and box_cpu what each process uses in 20 s of waiting; memory_kib is the
# resident memory of the first three.
watch_round() {
    echo "== 20 s of $1 bare windows, open faces and waiting boxes, at once"
    local processes=() outputs=() output process before=() after=() copy i
    for ((copy = 0; copy < $1; copy++)); do
        exec {output}< <(exec "$loader" "$bare_window")
        processes+=($!) outputs+=("$output")
        for i in idle_cpu box_wait_cpu; do
            exec {output}< <(exec "$loader" "$client" "$i")
            processes+=($!) outputs+=("$output")
        done
    done
    for output in "${outputs[@]}"; do read -r -t 120 _ <&"$output"; done
    sleep 1  # the first painting is not part of waiting
    for process in "${processes[@]}"; do before+=("$(cpu_microseconds "$process")"); done
    sleep 20
    for process in "${processes[@]}"; do after+=("$(cpu_microseconds "$process")"); done
    memory_kib=()
    for process in "${processes[@]:0:3}"; do memory_kib+=("$(resident_kib "$process")"); done
    for ((i = 0; i < ${#processes[@]}; i += 3)); do
        bare_cpu+=($(((after[i] - before[i]) / 1000)))
        idle_cpu+=($(((after[i + 1] - before[i + 1]) / 1000)))
        box_cpu+=($(((after[i + 2] - before[i + 2]) / 1000)))
    done
    echo "   ${bare_cpu[*]: -$1} / ${idle_cpu[*]: -$1} / ${box_cpu[*]: -$1} ms"
    kill "${processes[@]}"
    for i in "${!processes[@]}"; do
        wait "${processes[i]}" 2>/dev/null || true
        exec {outputs[i]}<&-
    done
}

# The faces' own library folder, whatever a test or a walk has left beside the build's library: the PC styles open
# at the bare window's size, which Face.ini beside the library keeps, and the HMI styles at the whole screen, which
# quav_face.ini asks for.
library=$build/bench/windows/face
rm -rf "$library"
mkdir -p "$library"
cp -r "$build/quavface.dll" "$build/bench/windows/images" "$library"
printf '[Size]\r\nWidth=9600\r\nHeight=7200\r\n' >"$library/Face.ini"
printf '[WindowSize]\r\nWidth=-1\r\nHeight=-1\r\n' >"$library/quav_face.ini"
"$loader" regsvr32 /s "$library/quavface.dll" "$build/examples/sample/sample_masks.dll"

row event_native ns build/native-release/bench/event_native
client_row event_dll ns
client_row key_latency_p99 ms
client_row key_repaint us
client_row repaint_full us

# A process's processor time for the same work swings by a fifth from one process to the next, for the whole of its
# life, and by more from one minute to the next with what else the machine does (both sides' ticks and Wine server
# calls are the same in number each time). So the sides wait at the same time, four processes of each in each of ten
# rounds, and a row's figures are each side's mean over its forty processes. Memory is that of the first round's first
# processes.
bare_cpu=() idle_cpu=() box_cpu=()
for round in {1..10}; do
    watch_round 4
    ((round > 1)) || { bare_kib=${memory_kib[0]} open_kib=${memory_kib[1]}; }
done
row idle_cpu ms means "${idle_cpu[@]}" -- "${bare_cpu[@]}"
row box_wait_cpu ms means "${box_cpu[@]}" -- "${bare_cpu[@]}"

client_row language_load ms
row memory_open KiB echo "$open_kib" "$bare_kib"
client_row memory_soak KiB

printf '%s\n' "${rows[@]}" >"$table"
