"""zeb4decode.dask.read without a cluster: lists cut into parts whose lines
are numbered as in the whole list, attachments taken together, the meta
known before anything is read; each equal to the command line's CSV."""

import dask
import pandas as pd
import pytest

import zeb4decode
import zeb4decode.dask
from conftest import assert_frame_equals_csv, cli_csv

LIST_COLUMNS = ["list.source", "list.imei", "list.momsn", "list.time"]


@pytest.fixture(autouse=True)
def synchronous():
    with dask.config.set(scheduler="sync"):
        yield


def tricky_list(long_line):
    """Payloads with CRLF and blank lines, faulty lines, a line that names a
    text of notifications, and maybe a line longer than any input."""
    lines = []
    for number in range(400):
        lines.append(f"{number:018X}" + ("\r" if number % 3 == 0 else ""))
        if number % 17 == 0:
            lines.append("")
        if number % 41 == 0:
            lines.append("not a payload")
    if long_line:
        lines[200] = "A" * (1 << 20) + "B"
    lines.append("day.txt")
    return "\n".join(lines) + "\n"


@pytest.mark.parametrize("encoding, blocksize, long_line", [
    ("utf-8", 100, False), ("utf-8", 1 << 16, True), ("utf-8", 1 << 30, True),
    ("utf-8-sig", 97, False), ("utf-16", 100, False)])
def test_a_list_in_parts_equals_the_command_lines_lines(in_temp_dir, encoding, blocksize, long_line):
    (in_temp_dir / "day.txt").write_text("Unix Time: 1797414067\nPayload: 111478C839019A0238\n",
                                         encoding="ascii")
    text = tricky_list(long_line)
    (in_temp_dir / "list.txt").write_bytes(text.encode(encoding))
    frame = zeb4decode.dask.read("list.txt", blocksize=blocksize)
    if encoding == "utf-16" or blocksize > len(text):
        assert frame.npartitions == 1
    else:
        assert frame.npartitions > 5
    got = frame.compute()
    assert_frame_equals_csv(got, cli_csv(["--lines"], text.encode(encoding)), skip=LIST_COLUMNS)
    # The last part's failures name their lines as in the whole list.
    last = len(text.split("\n")) - text.split("\n")[::-1].index("not a payload")
    assert got["error"].str.startswith(f"line {last}: ").fillna(False).any()
    assert (got["list.source"][:2] == got["input"][:2]).all()


def test_files_folders_and_patterns_in_order(in_temp_dir):
    (in_temp_dir / "unit").mkdir()
    for momsn in (100, 9, 11, 10):
        (in_temp_dir / "unit" / f"300234010753370_{momsn}.sbd").write_bytes(bytes.fromhex("111478C839019A0238"))
    (in_temp_dir / "unit" / "day.txt").write_text("Payload: 113C7BDE2D41C87A2A\n", encoding="ascii")
    (in_temp_dir / "payloads.txt").write_text("113C7BDE2D41C87A2A\n", encoding="ascii")
    frame = zeb4decode.dask.read(["unit", "payloads.*", "missing.sbd"], files_per_partition=2)
    # Two and two attachment files, the text, the list, the missing file.
    assert frame.npartitions == 5
    got = frame.compute().reset_index(drop=True)
    assert got["input"][5] == "113C7BDE2D41C87A2A"
    pd.testing.assert_frame_equal(got.drop(index=5).reset_index(drop=True),
                                  zeb4decode.read(["unit", "missing.sbd"]))
    assert got["input"][:4].tolist() == [f"unit/300234010753370_{momsn}.sbd" for momsn in (9, 10, 11, 100)]


def test_the_meta_is_known_before_anything_is_read(in_temp_dir):
    (in_temp_dir / "payloads.txt").write_text("113C7BDE2D41C87A2A\n0E0000000000000000\n", encoding="ascii")
    frame = zeb4decode.dask.read("payloads.txt", family="zeb3", texts=False)
    want = zeb4decode.read([], family="zeb3", texts=False)
    pd.testing.assert_series_equal(frame.dtypes, want.dtypes)
    assert frame["zeb3.kind"].cat.known
    pd.testing.assert_series_equal(frame.compute().dtypes, want.dtypes)
    sizes = frame.groupby("page").size().compute()
    assert sizes.to_dict() == {"zeb3": 1, "bgan": 1, "invalid": 0}


@pytest.mark.parametrize("arguments, error, words", [
    ({"paths_or_glob": "nothing/*.sbd"}, ValueError, "matches no file"),
    ({"paths_or_glob": [], "blocksize": 0}, TypeError, "blocksize is a number of bytes"),
    ({"paths_or_glob": [], "files_per_partition": 1.5}, TypeError, "files_per_partition"),
    ({"paths_or_glob": [], "family": "zeb9"}, ValueError, "family is one of"),
    ({"paths_or_glob": [5]}, TypeError, "a path is a str"),
])
def test_bad_arguments_raise_before_anything_is_read(in_temp_dir, arguments, error, words):
    with pytest.raises(error, match=words):
        zeb4decode.dask.read(**arguments)
