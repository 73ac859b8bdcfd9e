#!/usr/bin/python3
"""The names that ctest gives the tests of a build folder, the first argument: each a plain line of words, and a
parameterised test named by what its parameter is, not by its index or a print of its bytes."""

import json
import re
import subprocess
import sys
import unittest

# Suite.Test, or Prefix/Suite.Test/Name for a parameterised one: letters, digits and underscores.
READABLE = re.compile(r"^(\w+/)?\w+\.\w+(/\w+)?$")
INDEX = re.compile(r"/\d+$|^\d+/")


class TestNames(unittest.TestCase):
    def test_every_test_of_the_build_has_a_readable_name(self):
        listed = subprocess.run(
            ["ctest", "--show-only=json-v1"], cwd=BUILD, capture_output=True, text=True, check=True
        ).stdout
        names = [test["name"] for test in json.loads(listed)["tests"]]
        gtest = [name for name in names if "." in name]
        self.assertGreater(len(gtest), 100)
        unreadable = [name for name in gtest if not READABLE.match(name) or INDEX.search(name)]
        self.assertEqual(unreadable, [])
        # Those of a name generator are among them.
        self.assertTrue(any("/" in name for name in gtest))


if __name__ == "__main__":
    BUILD = sys.argv.pop(1)
    unittest.main()
