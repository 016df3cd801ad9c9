"""zeb4decode.read: what the message list shows for folders, mailbox exports
and files, then the columns of the command line's CSV for the same paths."""

import os
import shutil
from pathlib import Path

import pandas as pd
import pytest

import zeb4decode
from conftest import assert_frame_equals_csv, cli_csv

EXAMPLES = Path(os.environ["ZEB_README"]).parent / "examples"
LIST_COLUMNS = ["list.source", "list.imei", "list.momsn", "list.time"]


@pytest.fixture(name="examples")
def fixture_examples(in_temp_dir):
    """A copy of the examples, named as the command line is given them."""
    shutil.copytree(EXAMPLES, in_temp_dir / "examples")
    return Path("examples")


def test_a_mix_of_inputs_equals_the_command_lines_csv_after_the_lists_columns(examples):
    paths = [str(examples), str(examples / "gateway.mbox"), str(examples / "Maildir"),
             str(examples / "300234010753370_000123.sbd"), "missing.sbd"]
    frame = zeb4decode.read(paths)
    assert list(frame.columns[:4]) == LIST_COLUMNS
    assert_frame_equals_csv(frame, cli_csv(paths), skip=LIST_COLUMNS)


def test_the_lists_columns_are_what_the_list_shows(examples):
    frame = zeb4decode.read([examples / "300234010753370_000120.sbd", examples / "notifications.txt",
                             examples / "gateway.eml", "missing.sbd"]).set_index("input")
    rows = frame.loc[["examples/300234010753370_000120.sbd", "examples/notifications.txt#2",
                      "examples/gateway.eml#1", "missing.sbd"], LIST_COLUMNS]
    assert rows.astype(object).where(rows.notna(), None).values.tolist() == [
        ["300234010753370_000120.sbd", "300234010753370", 120, None],
        ["notifications.txt#2", "300234010753370", 124, pd.Timestamp("2026-12-16 09:51:07", tz="UTC")],
        ["300234010753370_000123.sbd", "300234010753370", 123, None],
        ["missing.sbd", "", None, None]]
    assert frame.dtypes[LIST_COLUMNS].astype(str).tolist() == ["string", "string", "Int64",
                                                               "datetime64[ns, UTC]"]
    assert '"missing.sbd": No such file' in frame.loc["missing.sbd", "error"]


def test_a_time_beyond_the_years_that_pandas_holds_is_no_time(tmp_path):
    day = tmp_path / "day.txt"
    day.write_text("Unix Time: 99999999999\nPayload: 111478C839019A0238\n\n"
                   "Unix Time: 0\nPayload: 111478C839019A0238\n", encoding="ascii")
    frame = zeb4decode.read(day)
    assert frame["list.time"].isna().tolist() == [True, False]
    assert frame["list.time"][1] == pd.Timestamp(0, tz="UTC")
    assert frame["time"][0].endswith("(99999999999)")


def test_options_are_those_of_frame(examples):
    frame = zeb4decode.read(examples / "notifications.txt", bias_lat="1.5N", family="zeb3", texts=False)
    want = zeb4decode.frame([f"examples/notifications.txt#{number}" for number in range(1, 7)],
                            bias_lat="1.5N", family="zeb3", texts=False)
    pd.testing.assert_frame_equal(frame.drop(columns=LIST_COLUMNS), want)
    assert list(frame.columns[:4]) == LIST_COLUMNS


@pytest.mark.parametrize("paths, error, words", [
    (5, TypeError, "a list of paths"),
    ([b"examples"], TypeError, "an input is a str or a path"),
    ("-", None, "names standard input"),
    # The system would take the folder named up to the NUL.
    ("examples\x00junk", None, '"examples\\x00junk": a file name holds no NUL character'),
])
def test_bad_paths(examples, paths, error, words):
    if error is None:
        (failure,) = zeb4decode.read(paths)["error"]
        assert words in failure
        return
    with pytest.raises(error, match=words):
        zeb4decode.read(paths)
