#!/usr/bin/env bash
# Installs those packages of packages.txt that this machine lacks. The package manager's own words go to
# build/setup.log, and only its last lines reach the terminal, when the installation fails.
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
echo "== Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
# sudo asks for a password on the terminal itself, not on the redirected output.
if ! { "${as_root[@]}" apt-get update &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; } \
    </dev/null >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "The installation failed: the whole of it is in build/setup.log" >&2
    exit 1
fi
echo "== Installed them"
