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
# Only what the steps say is kept. Ninja's line for each step, the glob check among them, and CMake's own when it runs
# again show on one row in a terminal, which is gone at the end. The glob check runs in ninja's console pool and tells
# of sources added or removed since this build folder last looked on the error stream, which joins the rest.
cmake --build "build/$preset" --parallel "${RIDIVER_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" --target "$@" 2>&1 |
    scripts/progress.sh '^\[[0-9]+/[0-9]+\] |^-- |^ninja: no work to do'
