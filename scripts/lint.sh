#!/usr/bin/env bash
# Checks the format, the order of the layers and the clang-tidy rules. Needs a finished build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each check prints only its findings, and runs at most RIDIVER_JOBS jobs at once.
jobs=${RIDIVER_JOBS:-$(nproc)}
find base framework shared platform engine client tools tests bench fuzz cmake -name '*.h' -o -name '*.cpp' |
    xargs -P "$jobs" -n 50 clang-format-19 --dry-run --Werror

# The build writes each layer's folders down, with those that they may include from, as CMakeLists.txt declares them.
mapfile -t layers <build/release/layers.txt
for layer in "${layers[@]}"; do
    folder=${layer%% *}
    if grep -rn '#include "' "$folder" | grep -vE "#include \"(${layer// /|})/"; then
        echo "$folder includes from a layer that it doesn't link." >&2
        exit 1
    fi
done
# The architecture's table of layers names each layer's folder, or the tools' one folder for all of theirs.
documented=$(sed -n '/^## Layers/,/^## /p' docs/architecture.md | awk -F'|' '/^\|/ { print $2 }' |
    grep -o '`[^`]*/`' | tr -d '`')
built=$(printf '%s/\n' "${layers[@]%% *}" | sed 's|^tools/.*|tools/|' | sort -u)
if [[ $(sort -u <<<"$documented") != "$built" ]]; then
    echo "docs/architecture.md's table of layers differs from the build's:" >&2
    diff <(sort -u <<<"$documented") - <<<"$built" >&2 || true
    exit 1
fi

# Only the files that changed since they last passed, or whose includes or checks did.
find base framework shared platform engine client tools -name '*.cpp' | scripts/tidy.py -p build/release --jobs "$jobs"
