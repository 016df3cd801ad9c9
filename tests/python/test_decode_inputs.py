"""decode_inputs(): inputs as the command line takes its INPUT arguments give
the objects of zeb4decode-cli --json for the same arguments, one for one; a
folder or a text of notifications gives many, made only as they are asked for."""

import itertools
import os
import shutil
from pathlib import Path

import pytest

import zeb4decode
from conftest import run_cli

POSITION_REPORT = "113C7BDE2D41C87A2A"
BGAN_STATUS = "2E2C7DAB20B893058C"


def notification(number):
    return f"IMEI: 300234010753370\r\nMOMSN: {number}\r\nUnix Time: {number}\r\nPayload: {number:018X}\r\n"


@pytest.fixture(name="inputs")
def fixture_inputs(in_temp_dir):
    (in_temp_dir / "day.txt").write_text("".join(map(notification, range(5))), newline="")
    (in_temp_dir / "payloads.txt").write_text(POSITION_REPORT + "\n", newline="")
    folder = in_temp_dir / "folder"
    folder.mkdir()
    for number in (10, 9):
        (folder / f"300234010753370_{number}.sbd").write_bytes(bytes.fromhex(BGAN_STATUS))
    (folder / "mail.txt").write_text(notification(7), newline="")
    (in_temp_dir / "empty").mkdir()
    return ["day.txt", "folder", POSITION_REPORT, "day.txt#3", "payloads.txt", "empty",
            "missing.sbd", "zz"]


def test_inputs_give_the_objects_of_the_command_line(inputs):
    results = list(zeb4decode.decode_inputs(inputs))
    _, expected = run_cli(["--json", *inputs])
    assert results == expected
    assert len(results) == 5 + 3 + 1 + 1 + 1 + 1 + 1 + 1
    assert [result["input"] for result in results[5:8]] == [
        "folder/300234010753370_9.sbd", "folder/300234010753370_10.sbd", "folder/mail.txt#1"]


def test_mails_give_their_gateways_fields_and_fix_checks_as_the_command_line_does(in_temp_dir):
    examples = Path(os.environ["ZEB_README"]).parent / "examples"
    mails = ["gateway.eml", "gateway.mbox", "Maildir"]
    for name in mails:
        (shutil.copytree if name == "Maildir" else shutil.copy)(examples / name, in_temp_dir / name)
    results = list(zeb4decode.decode_inputs(mails))
    _, expected = run_cli(["--json", *mails])
    assert results == expected
    assert results[0]["gateway"]["networkRadiusKm"] == 3.0
    assert results[0]["zeb3"]["fixInCircle"] is True


def test_paths_and_generators_are_inputs_too(inputs):
    results = list(zeb4decode.decode_inputs(Path(name) for name in inputs[:2]))
    assert results == list(zeb4decode.decode_inputs(inputs[:2]))


def test_a_large_text_is_read_as_its_results_are_asked_for(in_temp_dir):
    (in_temp_dir / "big.txt").write_text("".join(map(notification, range(20_000))), newline="")
    results = zeb4decode.decode_inputs(["big.txt", POSITION_REPORT])
    first = list(itertools.islice(results, 3))
    assert [result["input"] for result in first] == ["big.txt#1", "big.txt#2", "big.txt#3"]
    # Dropped half-way: the thread that reads the file stops.
    del results
    rest = list(zeb4decode.decode_inputs(["big.txt", POSITION_REPORT]))
    assert len(rest) == 20_001
    assert rest[-1]["payload"] == POSITION_REPORT


def test_standard_input_names_with_a_nul_and_other_types_are_refused(in_temp_dir):
    (result,) = zeb4decode.decode_inputs(["-"])
    assert result["error"].startswith('"-" names standard input, which the module does not read')
    # The system would take the folder named up to the NUL.
    (in_temp_dir / "folder").mkdir()
    (in_temp_dir / "folder" / "300234010753370_9.sbd").write_bytes(bytes(9))
    assert list(zeb4decode.decode_inputs(["folder\x00junk"])) == [
        {"input": "folder\x00junk", "error": '"folder\\x00junk": a file name holds no NUL character'}]
    results = zeb4decode.decode_inputs([POSITION_REPORT, b"payload"])
    next(results)
    with pytest.raises(TypeError, match="^an input is a str or a path, as zeb4decode-cli takes an INPUT, not bytes$"):
        next(results)
