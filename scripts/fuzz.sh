#!/usr/bin/env bash
# fuzz.sh [TARGET...] [--seconds N]: fuzzes those targets of fuzz/, or all of them, for N seconds each (60 by default),
# side by side. The inputs that reach code that the corpus didn't join fuzz/corpus/TARGET/; an input that crashes a
# target is kept in build/fuzz/runs/TARGET/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: ./run fuzz [TARGET...] [--seconds N], with TARGET one of: ${all[*]}" >&2
    exit 2
}

all=()
for source in fuzz/*_fuzzer.cpp; do
    name=${source#fuzz/}
    all+=("${name%_fuzzer.cpp}")
done
seconds=60 names=()
while (($#)); do
    case $1 in
    --seconds)
        [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage
        seconds=$2
        shift 2
        ;;
    *)
        [[ " ${all[*]} " == *" $1 "* ]] || usage
        names+=("$1")
        shift
        ;;
    esac
done
((${#names[@]})) || names=("${all[@]}")

scripts/build.sh fuzz "${names[@]/%/_fuzzer}"
echo "== Fuzzing ${names[*]} for ${seconds} s"

# fuzz NAME: fuzzes into a folder of its own, seeded by the corpus, then merges into the corpus only the inputs that
# widen it, so that it stays small. Prints one line.
fuzz() {
    local name=$1 program=$PWD/build/fuzz/bin/$1_fuzzer corpus=fuzz/corpus/$1 runs=build/fuzz/runs/$1
    rm -rf "$runs"
    mkdir -p "$runs/found" "$corpus"
    local before status=0
    before=$(find "$corpus" -type f | wc -l)
    "$program" -max_total_time="$seconds" -artifact_prefix="$runs/" "$runs/found" "$corpus" >"$runs/log" 2>&1 ||
        status=$?
    # libFuzzer's status lines start with the count of inputs run so far.
    local runs_done
    runs_done=$(grep -oE '^#[0-9]+' "$runs/log" | tail -n 1 || true)
    if ! "$program" -merge=1 "$corpus" "$runs/found" >"$runs/merge.log" 2>&1; then
        echo "$name: the merge into $corpus failed: see $runs/merge.log"
        return 1
    fi
    local added
    added=$(($(find "$corpus" -type f | wc -l) - before))
    if ((status)); then
        local crash
        crash=$(find "$runs" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
            -o -name 'oom-*' \) | head -n 1)
        echo "$name failed after ${runs_done#\#} runs on ${crash:-an input}: see $runs/log; $added new in $corpus"
        return 1
    fi
    echo "$name: ${runs_done#\#} runs, $added new in $corpus"
}

# Each target runs in a job of its own, with set -e still in force there: any step that fails, fails the target.
jobs=${RIDIVER_JOBS:-$(nproc)}
declare -A running=()
failed=0
# reap: waits for one job to end, and counts it if it failed.
reap() {
    local pid status=0
    wait -n -p pid || status=$?
    unset "running[$pid]"
    ((status == 0)) || ((++failed))
}
for name in "${names[@]}"; do
    while ((${#running[@]} >= jobs)); do reap; done
    fuzz "$name" &
    running[$!]=$name
done
while ((${#running[@]})); do reap; done
((failed == 0))
