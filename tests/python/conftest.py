"""What every test of the Python module shares: the command-line decoder that
its results must equal, run as a script would run it."""

import io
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


def cli_csv(arguments, stdin=b""):
    """What zeb4decode-cli --format csv writes for the arguments, as bytes."""
    run = subprocess.run([CLI, "--format", "csv", *arguments], input=stdin, capture_output=True,
                         check=False)
    return run.stdout


def read_cli_csv(data, texts=(), chunksize=None):
    """The command line's CSV (its bytes, or its file) as pandas reads it,
    every number as written and the columns named in `texts` as strings;
    with `chunksize`, a reader of so many rows at a time."""
    import pandas as pd
    return pd.read_csv(io.BytesIO(data) if isinstance(data, bytes) else data,
                       float_precision="round_trip", low_memory=False, chunksize=chunksize,
                       dtype={name: str for name in texts})


def text_columns(frame):
    return [name for name in frame.columns if frame[name].dtype == "string"]


def comparable(column, csv_column):
    """A frame's column and the same column as read_csv gave it, the second
    in the type of the first: (got, want). An empty text and no text are one
    empty cell in a CSV, so both are "" here; categories are compared as
    their words, so that a word that is none of them would show. The texts
    compared hold no control character, which the CSV escapes."""
    dtype = column.dtype
    if dtype == "string":
        # The CSV puts a quote before a text that a spreadsheet would run as
        # a formula; the frame holds the text.
        unguarded = csv_column.astype("string").str.replace(r"^'(?=[=@\t\r]|[+-].)", "", regex=True)
        return column.fillna(""), unguarded.fillna("")
    if str(dtype) == "category":
        return (column.astype(object).where(column.notna(), None),
                csv_column.astype(object).where(csv_column.notna(), None))
    return column, csv_column.astype(dtype)


def assert_frame_equals_csv(frame, csv, skip=(), errors=None):
    """Every column of a frame, but those in `skip`, equals the same column
    of the command line's CSV (its bytes, or read_cli_csv's frame of it)
    once the frame's types are applied; `errors` changes the CSV's errors
    first."""
    if isinstance(csv, bytes):
        csv = read_cli_csv(csv, text_columns(frame))
    if errors is not None:
        csv["error"] = csv["error"].map(errors, na_action="ignore")
    assert [name for name in frame.columns if name not in skip] == list(csv.columns)
    assert len(frame) == len(csv)
    for name in csv.columns:
        got, want = (column.reset_index(drop=True) for column in comparable(frame[name], csv[name]))
        same = (got == want).fillna(False).to_numpy(dtype=bool) | (got.isna() & want.isna()).to_numpy()
        assert same.all(), (name, list(zip(got[~same][:3], want[~same][:3])))
