#!/usr/bin/env bash
# build.sh PRESET TARGET...: sets the machine up if need be, and builds into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

# Two of these may start at once, as for two players.
mkdir -p build
exec 7>"build/$preset.lock"
flock 7

scripts/setup.sh
echo "== Building $* ($preset)"
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
# Away from a terminal ninja would print a line for each step: only what the steps say is shown.
quiet=()
[[ -t 1 ]] || quiet=(-- --quiet)
cmake --build "build/$preset" --parallel "${RIDIVER_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" --target "$@" "${quiet[@]}"
