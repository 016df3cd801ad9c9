"""zeb4decode.frame: the CSV of zeb4decode-cli as typed columns, from every
form of payloads that pandas and NumPy users hold."""

import pathlib
import random
import re

import numpy as np
import pandas as pd
import pytest

import zeb4decode
from conftest import assert_frame_equals_csv, cli_csv

SEED = 11
COUNT = 100_000
# Lines that give no payload, each a row with its error.
FAULTY = ["113C7BDE2D41C87A2", "not a payload, \"quoted\"", "0x113C7BDE2D41C87A2AFF", "missing.sbd"]
BIAS = ("1-00.000N", "0-30W")


def seeded_lines(count, seed):
    """Payloads in the forms a line takes, every kind among them, and faulty
    lines here and there."""
    generator = random.Random(seed)
    lines = []
    for number in range(count):
        digits = generator.randbytes(9).hex()
        lines.append(generator.choice([digits.upper(), digits, "0x" + digits, " 0X" + digits + " \r"]))
        if number % 997 == 0:
            lines.append(FAULTY[number % len(FAULTY)])
    return lines


@pytest.fixture(name="payload_list", scope="module")
def fixture_payload_list(tmp_path_factory):
    path = tmp_path_factory.mktemp("frame") / "payloads.txt"
    path.write_text("\n".join(seeded_lines(COUNT, SEED)) + "\n", encoding="utf-8")
    return path


@pytest.fixture(name="cli_frame", scope="module")
def fixture_cli_frame(payload_list):
    """zeb4decode-cli --lines --format csv of the list, with the bias."""
    return cli_csv(["--lines", "--bias-lat", BIAS[0], "--bias-lon", BIAS[1]], payload_list.read_bytes())


def test_a_list_read_from_its_path_equals_the_command_lines_csv(payload_list, cli_frame):
    frame = zeb4decode.frame(payload_list, bias_lat=BIAS[0], bias_lon=BIAS[1])
    assert_frame_equals_csv(frame, cli_frame)
    assert frame["error"].str.startswith("line ").sum() == COUNT // 997 + 1
    # A latitude beyond 90 degrees is no place: its degrees are NaN beside its value.
    beyond = frame["zeb3.rawLatitude.value"].abs() >= 90 * 60000
    assert beyond.sum() > 1000 and frame.loc[beyond, "zeb3.rawLatitude.degrees"].isna().all()
    assert frame.loc[beyond == False, "zeb3.rawLatitude.degrees"].notna().all()  # noqa: E712


def test_items_equal_the_lines_of_the_command_lines_csv(payload_list, cli_frame):
    # The same lines as items: a failure does not name a line.
    lines = payload_list.read_text(encoding="utf-8").splitlines()
    frame = zeb4decode.frame(lines, bias_lat=BIAS[0], bias_lon=BIAS[1])
    assert_frame_equals_csv(frame, cli_frame, errors=lambda error: re.sub(r"^line \d+: ", "", error))


def test_columns_are_typed_by_their_kind_of_field():
    frame = zeb4decode.frame(["113C7BDE2D41C87A2A", "0E0000000000000000", "13A50000000000FF00", "bad"])
    dtypes = frame.dtypes.astype(str)
    assert dtypes["zeb3.batteryLevel"] == dtypes["zeb1.alarmLevel.0"] == "Int64"
    assert dtypes["zeb3.adjustedLatitude.value"] == "Int64"
    assert dtypes["zeb3.valid"] == dtypes["zeb1.rfChannel.3"] == dtypes["bgan.audioBits.7"] == "boolean"
    assert dtypes["bgan.voltage"] == dtypes["zeb3.rawLongitude.degrees"] == "float64"
    assert dtypes["input"] == dtypes["zeb3.rawLatitude.text"] == dtypes["zeb3.groups"] == "string"
    assert list(frame["page"].cat.categories) == ["zeb3", "bgan", "invalid"]
    assert list(frame["zeb3.kind"].cat.categories) == ["combined", "bit", "position",
                                                      "ccConfirmation", "beacon"]
    assert list(frame["page"][:3]) == [zeb4decode.decode(payload)["page"] for payload in frame["input"][:3]]
    # A reading that the message has not is empty; so is every field of a failure.
    assert frame["bgan.voltage"].isna().tolist() == [True, False, True, True]
    assert frame.iloc[3].drop(["input", "error"]).isna().all()


@pytest.mark.parametrize("family", ["zeb1", "zeb3", "bgan"])
def test_family_keeps_the_messages_own_columns_and_that_readings(family):
    everything = zeb4decode.frame(["113C7BDE2D41C87A2A"])
    one = zeb4decode.frame(["113C7BDE2D41C87A2A"], family=family)
    assert list(one.columns) == [name for name in everything.columns
                                 if "." not in name or name.startswith(family + ".")]


def test_without_texts_the_text_columns_go_but_the_error_and_the_categories():
    frame = zeb4decode.frame(["113C7BDE2D41C87A2A", "bad"], texts=False)
    everything = zeb4decode.frame(["113C7BDE2D41C87A2A", "bad"])
    kept = [name for name in everything.columns
            if everything[name].dtype != "string" or name == "error"]
    assert list(frame.columns) == kept
    assert "page" in kept and "zeb3.adjustedLatitude.degrees" in kept
    pd.testing.assert_frame_equal(frame, everything[kept])


def notification_file(folder):
    path = folder / "day.txt"
    path.write_text("Unix Time: 1797414067\nIMEI: 300234010753370\nPayload: 111478C839019A0238\n",
                    encoding="ascii")
    return path


def test_every_form_of_items_gives_the_rows_of_a_list_of_them(tmp_path):
    attachment = tmp_path / "300234010753370_000123.sbd"
    attachment.write_bytes(bytes.fromhex("111478C839019A0238"))
    day = notification_file(tmp_path)
    texts = ["113C7BDE2D41C87A2A", "0x113c7bde2d41c87a2a\n", str(attachment), f"{day}#1", "bad"]
    want = zeb4decode.frame(texts)
    series = pd.Series(texts, index=[7, 8, 9, 10, 11])
    forms = {
        "tuple": tuple(texts),
        "generator": (text for text in texts),
        "array of str": np.array(texts),
        "array of objects": np.array(texts, dtype=object),
        "paths": [pathlib.Path(text) if text.endswith(".sbd") else text for text in texts],
    }
    for name, form in forms.items():
        pd.testing.assert_frame_equal(zeb4decode.frame(form), want, obj=name)
    # A Series' index stays with its rows.
    for form in (series, series.astype("string")):
        pd.testing.assert_frame_equal(zeb4decode.frame(form), want.set_axis(series.index))
    assert want["time"][3] == "Wed Dec 16 09:41:07 2026 - (1797414067)"


def test_bytes_are_the_payload_itself():
    payloads = [bytes.fromhex("113C7BDE2D41C87A2A"), bytes.fromhex("1122334455667788" + "00")]
    want = zeb4decode.frame([payload.hex().upper() for payload in payloads])
    for form in (payloads, [bytearray(payload) for payload in payloads], np.array(payloads, dtype="S9")):
        got = zeb4decode.frame(form)
        pd.testing.assert_frame_equal(got.drop(columns="input"), want.drop(columns="input"))
        assert list(got["input"]) == list(want["input"])
    short = zeb4decode.frame([b"\x11" * 8, np.array([b"\x11" * 8], dtype="S10")[0]])
    assert list(short["error"]) == ["the payload has 8 bytes; a payload is 9 bytes"] * 2


def test_a_nul_in_a_text_is_an_error_of_its_row_kept_as_given(tmp_path):
    # The system would open the file named up to the NUL; the CSV escapes a
    # NUL for its readers, and the frame holds the text itself.
    notification_file(tmp_path)
    items = ["11\x003C7BDE2D41C87A2A", f"{tmp_path / 'day.txt'}\x00#1"]
    frame = zeb4decode.frame(items)
    assert list(frame["input"]) == items
    assert frame["error"].tolist() == [next(zeb4decode.decode_many([item]))["error"] for item in items]
    assert frame["error"][0].startswith('"11\\x003C7BDE2D41C87A2A" has 19 characters')
    assert frame["error"][1].endswith(": a file name holds no NUL character")
    lines = tmp_path / "lines.txt"
    lines.write_text("113C7BDE2D41C87A2A\n" + items[1] + "\n", encoding="utf-8")
    assert zeb4decode.frame(lines)["error"][1].startswith("line 2: ")


def test_missing_items_give_rows_that_say_so():
    frame = zeb4decode.frame(pd.Series(["113C7BDE2D41C87A2A", None, float("nan"), pd.NA], dtype=object))
    assert list(frame["error"].fillna("")) == [
        "", "None is a missing value, which holds no payload",
        "nan is a missing value, which holds no payload",
        "<NA> is a missing value, which holds no payload"]


@pytest.mark.parametrize("call, error, words", [
    (lambda: zeb4decode.frame(["113C7BDE2D41C87A2A", 5]), TypeError, "item 1: a payload is"),
    (lambda: zeb4decode.frame(5), TypeError, "not int"),
    (lambda: zeb4decode.frame(b"\x11" * 9), TypeError, "frame([payload])"),
    (lambda: zeb4decode.frame(np.zeros((2, 9), dtype="S1")), TypeError, "one-dimensional"),
    (lambda: zeb4decode.frame(np.arange(3)), TypeError, "not one of int64"),
    (lambda: zeb4decode.frame([], bias_lat=1.5), TypeError, "bias_lat is a text"),
    (lambda: zeb4decode.frame([], bias_lon="1,5E"), ValueError, "bias_lon: \"1,5E\""),
    (lambda: zeb4decode.frame([], family="zeb9"), ValueError, "\"zeb1\", \"zeb3\", \"bgan\""),
    (lambda: zeb4decode.frame([], texts="no"), TypeError, "texts is True or False"),
    (lambda: zeb4decode.frame("no such list.txt"), ValueError, "No such file or directory"),
    (lambda: zeb4decode.frame("list\x00.txt"), ValueError, "holds no NUL"),
    (lambda: zeb4decode.frame("."), ValueError, "zeb4decode.read(folder)"),
])
def test_bad_arguments_raise_in_the_modules_words(call, error, words):
    with pytest.raises(error) as raised:
        call()
    assert words in str(raised.value)


def test_a_path_that_is_a_pipe_is_refused_at_once(tmp_path):
    fifo = tmp_path / "payloads.txt"
    os_mkfifo = __import__("os").mkfifo
    os_mkfifo(fifo)
    with pytest.raises(ValueError, match="not a regular file"):
        zeb4decode.frame(fifo)


def test_a_generator_that_fails_half_way_raises_its_own_error():
    def payloads():
        for number in range(10_000_000):
            if number == 5_000_000:
                raise RuntimeError("the source broke")
            yield b"\x0e" * 9
    with pytest.raises(RuntimeError, match="the source broke"):
        zeb4decode.frame(payloads(), family="bgan", texts=False)
    assert len(zeb4decode.frame([b"\x0e" * 9])) == 1
