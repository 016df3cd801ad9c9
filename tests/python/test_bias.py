"""The table of bias texts that the command line's test reads too, through the
module's bias: each accepted text gives its value, and each refused one raises
ValueError with the command line's words for it, which show both forms."""

import json
import os
import subprocess
from pathlib import Path

import pytest

import zeb4decode
from conftest import CLI

POSITION_REPORT = "113C7BDE2D41C87A2A"
TABLE = json.loads(Path(os.environ["ZEB_BIAS_TABLE"]).read_text(encoding="utf-8"))
KEYS = {"latitude": "biasLatitude", "longitude": "biasLongitude"}
OPTIONS = {"latitude": "--bias-lat", "longitude": "--bias-lon"}


def bias_with(axis, text):
    return (text, "0-00E") if axis == "latitude" else ("0-00N", text)


def rows(kind):
    return [pytest.param(axis, *row, id=f"{axis}-{row[0]!r}")
            for axis in KEYS for row in TABLE[axis][kind]]


@pytest.mark.parametrize("axis, text, value, why", rows("accepted"))
def test_accepted_text_gives_its_value(axis, text, value, why):
    result = zeb4decode.decode(POSITION_REPORT, bias=bias_with(axis, text))
    assert result["zeb3"][KEYS[axis]]["value"] == value, why


@pytest.mark.parametrize("axis, text, why", rows("refused"))
def test_refused_text_raises_the_command_lines_words(axis, text, why):
    with pytest.raises(ValueError) as raised:
        zeb4decode.decode(POSITION_REPORT, bias=bias_with(axis, text))
    message = str(raised.value)
    assert message.startswith('bias: "'), why
    assert f'" is not a {axis}. Write degrees-minutes, as ' in message, why
    assert ", or decimal degrees, as " in message, why
    if "\0" in text:
        return  # an argument of a process holds no NUL
    run = subprocess.run([CLI, OPTIONS[axis], text, POSITION_REPORT], capture_output=True,
                         check=False)
    assert run.returncode == 2
    first_line = run.stderr.decode("utf-8").splitlines()[0]
    assert first_line.removeprefix(f"zeb4decode-cli: {OPTIONS[axis]}: ") == message.removeprefix(
        "bias: ")
