#!/usr/bin/env bash
# Checks the format, the order of the layers and the clang-tidy rules. Needs a finished build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

# From the bottom up, each with the layers that it may include besides itself.
layers=(
    "base"
    "framework base"
    "shared/model base framework"
    "shared/rules base framework shared/model"
    "platform base"
    "engine base"
    "client/network base framework shared platform engine"
    "client/services base framework shared platform engine client/network"
    "client/battle base framework shared platform engine client/network client/services"
    "client/meta base framework shared platform engine client/network client/services client/battle"
    "client/app base framework shared platform engine client"
)

# Each check prints only its findings, and runs at most RIDIVER_JOBS jobs at once.
jobs=${RIDIVER_JOBS:-$(nproc)}
find base framework shared platform engine client tools tests bench fuzz cmake -name '*.h' -o -name '*.cpp' |
    xargs -P "$jobs" -n 50 clang-format-19 --dry-run --Werror

echo "== Checking the layers"
for layer in "${layers[@]}"; do
    if grep -rn '#include "' "${layer%% *}" | grep -vE "#include \"(${layer// /|})/"; then
        echo "${layer%% *} includes from above itself." >&2
        exit 1
    fi
done

# Only the files that changed since they last passed, or whose includes or checks did.
find base framework shared platform engine client tools -name '*.cpp' | scripts/tidy.py -p build/release --jobs "$jobs"
