#!/usr/bin/python3
"""scripts/fuzz.sh on a tree of its own, whose fuzz targets are scripts that pass, crash or fail to merge."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

FUZZ = Path(__file__).resolve().parents[2] / "scripts" / "fuzz.sh"

# Each is called as libFuzzer is: to fuzz, with -max_total_time, -artifact_prefix, the new folder and the corpus; to
# merge, with -merge=1, the corpus and the new folder.
TARGETS = {
    "sound": """
if [ "$1" = -merge=1 ]; then cp "$3"/* "$2"/; exit 0; fi
echo '#42	DONE'; echo found >"$3/input"
""",
    "crashing": """
if [ "$1" = -merge=1 ]; then exit 0; fi
echo '#7	crash'; echo boom >"${2#-artifact_prefix=}crash-1"; exit 1
""",
    "unmergeable": """
if [ "$1" = -merge=1 ]; then echo 'cannot read the corpus'; exit 1; fi
echo '#42	DONE'
""",
}


class FuzzScript(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        (self.root / "scripts").mkdir()
        shutil.copy(FUZZ, self.root / "scripts" / "fuzz.sh")
        # The targets are built already.
        (self.root / "scripts" / "build.sh").write_text("#!/bin/sh\n")
        (self.root / "scripts" / "build.sh").chmod(0o755)
        bin = self.root / "build" / "fuzz" / "bin"
        bin.mkdir(parents=True)
        (self.root / "fuzz").mkdir()
        for name, body in TARGETS.items():
            (self.root / "fuzz" / f"{name}_fuzzer.cpp").touch()
            (bin / f"{name}_fuzzer").write_text("#!/bin/sh\n" + body)
            (bin / f"{name}_fuzzer").chmod(0o755)

    def tearDown(self):
        shutil.rmtree(self.root)

    def fuzz(self, *names):
        """(exit status, the line of each target)"""
        run = subprocess.run(
            [str(self.root / "scripts" / "fuzz.sh"), *names, "--seconds", "1"],
            capture_output=True,
            text=True,
            env={"PATH": "/usr/bin:/bin", "RIDIVER_JOBS": "2"},
        )
        lines = {line.split(":")[0].split(" ")[0]: line for line in run.stdout.splitlines()[1:]}
        return run.returncode, lines

    def test_a_target_fails_the_run_whichever_step_fails(self):
        cases = [
            ("sound", 0, "sound: 42 runs, 1 new in fuzz/corpus/sound"),
            ("crashing", 1, "crashing failed after 7 runs on build/fuzz/runs/crashing/crash-1"),
            ("unmergeable", 1, "unmergeable: the merge into fuzz/corpus/unmergeable failed"),
        ]
        for name, status, line in cases:
            with self.subTest(name):
                returncode, lines = self.fuzz(name)
                self.assertEqual(returncode, status)
                self.assertIn(line, lines[name])

    def test_one_failing_target_fails_a_run_of_all_but_spares_the_others(self):
        returncode, lines = self.fuzz()
        self.assertEqual(returncode, 1)
        self.assertEqual(sorted(lines), sorted(TARGETS))
        self.assertIn("sound: 42 runs, 1 new", lines["sound"])


if __name__ == "__main__":
    unittest.main()
