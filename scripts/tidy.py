#!/usr/bin/python3
"""Runs clang-tidy over the given sources and prints only its findings, each file's together.

A file that passed is not checked again until something it is checked from has changed: its text, its compile command,
any file that it includes (as the build's last compile of it recorded them), the .clang-tidy configuration or the tool.
Each of these goes into a hash of the file, and the hashes of the files that passed are kept in the build folder.
Files with findings are never kept, so their findings show on every run until they are mended.
"""

import argparse
import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CACHE = "tidy-passed.txt"


_hashes = {}


def file_hash(path):
    """The hash of a file's bytes; a missing file hashes as such, so that it changes when the file comes."""
    if path not in _hashes:
        try:
            _hashes[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
        except OSError:
            _hashes[path] = "missing"
    return _hashes[path]


def recorded_includes(build):
    """What ninja recorded for each output at its last compile: {output: [input...]}, where that record is current."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    includes, output = {}, None
    for line in listing.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            # "OUTPUT: #deps N, deps mtime M (VALID)"; a stale record may miss an include that has been added since.
            name, _, state = line.rpartition(": #deps")
            output = os.path.normpath(os.path.join(build, name)) if state.endswith("(VALID)") else None
            if output:
                includes[output] = []
        elif output:
            includes[output].append(os.path.normpath(os.path.join(build, line.strip())))
    return includes


def commands_by_source(build):
    commands = {}
    for entry in json.loads((Path(build) / "compile_commands.json").read_text()):
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        command = entry.get("command") or shlex.join(entry["arguments"])
        # Older CMake leaves the output out of the entry, but not out of the command.
        words = shlex.split(command)
        output = entry.get("output") or next((b for a, b in zip(words, words[1:]) if a == "-o"), "")
        output = os.path.normpath(os.path.join(entry["directory"], output))
        commands.setdefault(source, (command, output))
    return commands


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sources", nargs="*", help="the files to check; read from standard input if none are given")
    parser.add_argument("-p", dest="build", required=True, help="the build folder, with compile_commands.json")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--tidy", default="clang-tidy-19")
    parser.add_argument("--verbose", action="store_true", help="name each file that is checked, on standard error")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    sources = [os.path.abspath(s) for s in (args.sources or sys.stdin.read().split())]
    commands = commands_by_source(build)
    includes = recorded_includes(build)

    version = subprocess.run([args.tidy, "--version"], capture_output=True, text=True, check=True).stdout

    def key(source):
        """None where it can't be known what the file includes."""
        command, output = commands.get(source, (None, None))
        if command is None or output not in includes:
            return None
        digest = hashlib.sha256(f"{version}\n{command}\n{source} {file_hash(source)}\n".encode())
        # clang-tidy reads the configuration of each folder above the file.
        for folder in Path(source).parents:
            config = str(folder / ".clang-tidy")
            digest.update(f"{config} {file_hash(config)}\n".encode())
        for path in sorted(set(includes[output])):
            digest.update(f"{path} {file_hash(path)}\n".encode())
        return digest.hexdigest()

    cache = Path(build) / CACHE
    passed = set(cache.read_text().split()) if cache.exists() else set()
    keys = {source: key(source) for source in sources}
    to_check = [s for s in sources if keys[s] is None or keys[s] not in passed]

    if args.verbose:
        sys.stderr.write("".join(f"checking {os.path.relpath(s)}\n" for s in to_check))

    def check(source):
        run = subprocess.run([args.tidy, "-p", build, "--quiet", source], capture_output=True, text=True)
        # On standard error clang-tidy counts the warnings that it hid, those of the system's headers.
        noise = ("warning generated.", "warnings generated.")
        errors = "".join(line for line in run.stderr.splitlines(True) if not line.rstrip().endswith(noise))
        return source, run.returncode, run.stdout + errors

    failed = 0
    with ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for source, status, findings in pool.map(check, to_check):
            if status == 0 and not findings.strip():
                if keys[source]:
                    passed.add(keys[source])
                continue
            failed += 1
            sys.stdout.write(findings if findings.strip() else f"{os.path.relpath(source)}: clang-tidy failed\n")
            sys.stdout.flush()

    # Only the hashes of this tree, so the file doesn't grow with every change.
    current = {keys[s] for s in sources if keys[s] in passed}
    cache.write_text("".join(f"{k}\n" for k in sorted(current)))
    if failed:
        print(f"clang-tidy: {failed} of {len(sources)} files have findings", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
