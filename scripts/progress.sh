#!/usr/bin/env bash
# progress.sh PATTERN: passes its input on, but for the lines that match PATTERN, an extended regular expression. In a
# terminal the latest of those stands on one row, cut to the terminal's width so that it never wraps, and the row is
# gone at the end; elsewhere they are left out. Each line is passed on as it comes.
set -uo pipefail
pattern=$1 width=0 shown=false
# The terminal's own width, which stty reads from it, not that of its type.
if [[ -t 1 ]]; then
    exec 3>&1
    width=$(stty size <&3 2>/dev/null | cut -d' ' -f2)
    exec 3>&-
    [[ $width =~ ^[0-9]+$ ]] || width=80
fi

clear_row() {
    if $shown; then printf '\r\033[K'; fi
    shown=false
}

while IFS= read -r line || [[ -n $line ]]; do
    if [[ $line =~ $pattern ]]; then
        if ((width > 1)); then
            printf '\r%s\033[K' "${line:0:width-1}"
            shown=true
        fi
        continue
    fi
    clear_row
    printf '%s\n' "$line"
done
clear_row
