#!/usr/bin/env bash
# pch_checksum.sh SOURCE_DIR COMMAND...: runs a compile and, when it makes a precompiled header, writes the checksum
# that ccache hashes in its place. The header itself holds the paths of its build folder, so every object compiled with
# it would miss the cache in any other folder; the checksum covers what went into it, and the flags, with both folders'
# paths left out. It is removed first, so that a failed compile leaves none that is out of date.
set -euo pipefail
source_dir=$1
shift
args=("$@") output='' depfile='' makes_pch=false
for ((i = 0; i < ${#args[@]}; ++i)); do
    case ${args[i]} in
    -o) output=${args[i + 1]} ;;
    -MF) depfile=${args[i + 1]} ;;
    -emit-pch) makes_pch=true ;;
    esac
done
$makes_pch || exec "$@"

rm -f "$output.sum"
"$@"
{
    printf '%s\n' "${args[@]}" | sed -e "s|$PWD|<build>|g" -e "s|$source_dir|<source>|g"
    # The depfile's first line names the output; every later word is an input, or a line's backslash.
    sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile" | tr -s ' ' '\n' | sed '/^$/d' | xargs sha256sum | cut -d' ' -f1
} | sha256sum | cut -d' ' -f1 >"$output.sum.new"
mv "$output.sum.new" "$output.sum"
