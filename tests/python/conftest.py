"""What every test of the Python module shares: the command-line decoder that
its results must equal, run as a script would run it."""

import json
import os
import re
import subprocess
from pathlib import Path

import pytest

CLI = os.environ["ZEB_CLI"]


def run_cli(arguments, stdin=b""):
    """Runs zeb4decode-cli and returns its exit status and JSON objects."""
    run = subprocess.run([CLI, *arguments], input=stdin, capture_output=True, check=False)
    objects = [json.loads(line) for line in run.stdout.decode("utf-8").splitlines()]
    return run.returncode, objects


def cli_json(*arguments, stdin=b""):
    """The one JSON object that zeb4decode-cli --json writes for one input."""
    _, objects = run_cli(["--json", *arguments], stdin)
    assert len(objects) == 1, objects
    return objects[0]


def cli_lines_json(lines, *options):
    """The JSON objects of zeb4decode-cli --lines --json for the given lines."""
    _, objects = run_cli(["--lines", "--json", *options], "".join(lines).encode("utf-8"))
    return objects


def without_line_numbers(objects):
    """The objects with their errors' "line N: " taken off, as a result of an
    item that is no line of a list reads."""
    for result in objects:
        if "error" in result:
            result["error"] = re.sub(r"^line [0-9]+: ", "", result["error"])
    return objects


def cli_version():
    """The version that zeb4decode-cli --version names."""
    run = subprocess.run([CLI, "--version"], capture_output=True, text=True, check=True)
    return run.stdout.split()[-1]


def readme_block(containing):
    """The README's Python code block that holds the given text."""
    readme = Path(os.environ["ZEB_README"]).read_text(encoding="utf-8")
    blocks = re.findall(r"```python\n(.*?)```", readme, re.DOTALL)
    (block,) = [block for block in blocks if containing in block]
    return block


@pytest.fixture(name="in_temp_dir")
def fixture_in_temp_dir(tmp_path, monkeypatch):
    """Runs the test in a folder of its own, as a user's session would."""
    monkeypatch.chdir(tmp_path)
    return tmp_path
