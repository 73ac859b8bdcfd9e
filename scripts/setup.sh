#!/usr/bin/env bash
# Installs those packages of packages.txt that this machine lacks. It names each stage, and in a terminal shows how far
# the stage has got; the package manager's own words go to build/setup.log, and only its last lines reach the terminal,
# when the installation fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
    exit 0
fi

missing=()
for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

mkdir -p "$root/build"
log=$root/build/setup.log
: >"$log"
echo "== Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)

# apt-get ARGUMENT...: says how far it has got on lines of its own, "dlstatus:FILE:PERCENT:TEXT" and
# "pmstatus:PACKAGE:PERCENT:TEXT", which show on one row in a terminal; the rest goes to the log. sudo asks for a
# password on the terminal itself, not on the redirected output.
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o APT::Status-Fd=1 "$@" </dev/null 2>&1 |
        while IFS= read -r line; do
            if [[ $line =~ ^dlstatus:[0-9]+:([0-9]+)[.0-9]*:(.*)$ ||
                $line =~ ^pmstatus:[^:]+(:[a-z][^:]*)?:([0-9]+)[.0-9]*:(.*)$ ]]; then
                local matched=("${BASH_REMATCH[@]}")
                echo "   ${matched[-2]}% ${matched[-1]}"
            else
                echo "$line" >&3
            fi
        done 3>>"$log" | "$root/scripts/progress.sh" '^   '
}

if ! { echo "   updating the package lists" && apt_get update &&
    echo "   fetching and setting them up" && apt_get install -y --no-install-recommends "${missing[@]}"; }; then
    tail -n 20 "$log" >&2
    echo "The installation failed: the whole of it is in build/setup.log" >&2
    exit 1
fi
echo "== Installed them"
