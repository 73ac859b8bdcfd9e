#!/usr/bin/python3
"""scripts/tidy.py on a tree of three sources, built by ninja as the project's build is, with the real clang-tidy."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TIDY = Path(__file__).resolve().parents[2] / "scripts" / "tidy.py"

# a.cpp includes inner.h through outer.h; b.cpp and c.cpp include nothing.
SOURCES = {
    "a.cpp": '#include "outer.h"\nint A() { return Outer(); }\n',
    "b.cpp": "int B() { return 2; }\n",
    "c.cpp": "int C() { return 3; }\n",
    "outer.h": '#include "inner.h"\ninline int Outer() { return Inner(); }\n',
    "inner.h": "inline int Inner() { return 1; }\n",
}
CONFIG = "Checks: '-*,misc-redundant-expression'\nWarningsAsErrors: '*'\nHeaderFilterRegex: '.*'\n"
NINJA = """rule cc
  command = clang++-19 $flags -MD -MF $out.d -c $in -o $out
  depfile = $out.d
  deps = gcc
"""
FINDING = "inline int Inner() { int x = 1; return x - x + 1; }\n"


class TidyCache(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        (self.root / "src").mkdir()
        (self.root / "build").mkdir()
        for name, text in SOURCES.items():
            (self.root / "src" / name).write_text(text)
        (self.root / ".clang-tidy").write_text(CONFIG)
        self.flags = {"a.cpp": "", "b.cpp": "", "c.cpp": ""}

    def tearDown(self):
        subprocess.run(["rm", "-rf", str(self.root)], check=True)

    def lint(self):
        """Builds as ./test does before it lints, then lints: (passed, the files checked, the findings)."""
        build = self.root / "build"
        rules = [NINJA] + [f"build {Path(s).stem}.o: cc ../src/{s}\n  flags = {f}\n" for s, f in self.flags.items()]
        (build / "build.ninja").write_text("".join(rules))
        commands = [
            {
                "directory": str(build),
                "file": f"../src/{s}",
                "command": f"clang++-19 {f} -c ../src/{s} -o {Path(s).stem}.o",
            }
            for s, f in self.flags.items()
        ]
        (build / "compile_commands.json").write_text(json.dumps(commands))
        subprocess.run(["ninja", "-C", str(build)], check=True, capture_output=True)
        sources = [f"src/{s}" for s in self.flags]
        run = subprocess.run(
            [sys.executable, str(TIDY), "-p", "build", "--jobs", "2", "--verbose", *sources],
            cwd=self.root,
            capture_output=True,
            text=True,
        )
        checked = {line.split("/")[-1] for line in run.stderr.splitlines() if line.startswith("checking ")}
        return run.returncode == 0, checked, run.stdout

    def test_only_what_a_change_reaches_is_checked_again(self):
        self.assertEqual(self.lint(), (True, {"a.cpp", "b.cpp", "c.cpp"}, ""))
        self.assertEqual(self.lint(), (True, set(), ""))

        def write(name, text):
            return lambda: (self.root / name).write_text(text)

        def flag(source, value):
            return lambda: self.flags.update({source: value})

        cases = [
            ("a header two includes down", write("src/inner.h", "inline int Inner() { return 4; }\n"), {"a.cpp"}),
            ("a source itself", write("src/b.cpp", "int B() { return 5; }\n"), {"b.cpp"}),
            ("a compile command", flag("c.cpp", "-DSOMETHING"), {"c.cpp"}),
            ("the checks", write(".clang-tidy", CONFIG + "# another\n"), {"a.cpp", "b.cpp", "c.cpp"}),
            ("a folder's own checks", write("src/.clang-tidy", CONFIG), {"a.cpp", "b.cpp", "c.cpp"}),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                change()
                self.assertEqual(self.lint(), (True, expected, ""))
                self.assertEqual(self.lint(), (True, set(), ""))

    def test_a_finding_shows_on_every_run_until_mended(self):
        self.lint()
        (self.root / "src" / "inner.h").write_text(FINDING)
        for _ in range(2):
            passed, checked, findings = self.lint()
            self.assertFalse(passed)
            self.assertEqual(checked, {"a.cpp"})
            self.assertIn("inner.h:1:", findings)
            self.assertIn("misc-redundant-expression", findings)
            self.assertNotIn("generated", findings)

        (self.root / "src" / "inner.h").write_text(SOURCES["inner.h"])
        self.assertEqual(self.lint(), (True, {"a.cpp"}, ""))
        self.assertEqual(self.lint(), (True, set(), ""))


if __name__ == "__main__":
    unittest.main()
