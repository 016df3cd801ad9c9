"""decode_lines(): the lines of a text, in pieces of str or bytes, give the
objects of zeb4decode-cli --lines --json for the same text, one for one."""

import itertools

import pytest

import zeb4decode
from conftest import run_cli

POSITION_REPORT = "113C7BDE2D41C87A2A"
BGAN_STATUS = "2E2C7DAB20B893058C"
NOTIFICATION = "IMEI: 300234010753370\r\nUnix Time: 90\r\nPayload: 143412702D340E043C\r\n"


def cli_lines(text: bytes):
    return run_cli(["--lines", "--json"], text)[1]


# A list as careless editors and hostile sources leave it, as bytes.
HOSTILE = {
    "blanks-and-carriage-returns": f"  {POSITION_REPORT} \t\r\r\n\r\n\r0x{BGAN_STATUS}\r".encode(),
    "utf-8-mark": ("\ufeff" + POSITION_REPORT + "\nzz\n").encode(),
    "utf-16le-mark": ("\ufeff" + POSITION_REPORT + "\r\nzz\r\n" + BGAN_STATUS).encode("utf-16-le"),
    "utf-16be-mark": ("\ufeff" + POSITION_REPORT + "\n").encode("utf-16-be"),
    "nul-and-escape": f"{POSITION_REPORT}\0\n\x1b[2J{BGAN_STATUS}\n{BGAN_STATUS}\n".encode(),
    "invalid-utf-8": b"\xff" + POSITION_REPORT.encode() + b"\n\xc3\n" + BGAN_STATUS.encode(),
    "long-line": (POSITION_REPORT + "\n" + "7" * (3 << 20) + "\n" + BGAN_STATUS).encode(),
}


@pytest.mark.parametrize("text", HOSTILE.values(), ids=HOSTILE.keys())
def test_every_way_of_handing_a_text_over_gives_the_objects_of_lines(text, in_temp_dir):
    expected = cli_lines(text)
    assert expected
    (in_temp_dir / "list.txt").write_bytes(text)
    with open(in_temp_dir / "list.txt", "rb") as binary:
        assert list(zeb4decode.decode_lines(binary)) == expected
    assert list(zeb4decode.decode_lines([text])) == expected
    # Pieces cut anywhere, even inside a line or a character.
    assert list(zeb4decode.decode_lines(text[i:i + 7] for i in range(0, len(text), 7))) == expected
    if not text.startswith((b"\xff\xfe", b"\xfe\xff")) and b"\xff" not in text and b"\xc3" not in text:
        with open(in_temp_dir / "list.txt", encoding="utf-8", newline="") as lines:
            assert list(zeb4decode.decode_lines(lines)) == expected


def test_lines_naming_files_and_folders_are_walked(in_temp_dir):
    (in_temp_dir / "day.txt").write_text(NOTIFICATION * 3, newline="")
    (in_temp_dir / "folder").mkdir()
    (in_temp_dir / "folder" / "300234010753370_000001.sbd").write_bytes(bytes.fromhex(BGAN_STATUS))
    text = "day.txt\nday.txt#2\nfolder\nmissing.sbd\n-\n"
    results = list(zeb4decode.decode_lines(text.splitlines(keepends=True)))
    expected = cli_lines(text.encode())
    assert results[:-1] == expected[:-1]
    assert len(results) == 7
    assert results[-1] == {"input": "-", "error": "line 5: \"-\" names standard input, which the "
                           "module does not read; a notification's text is decoded by decode_text"}


def test_lines_are_taken_only_as_results_are_asked_for():
    taken = []

    def lines():
        for number in itertools.count():
            taken.append(number)
            yield f"{number:018X}\n"

    results = zeb4decode.decode_lines(lines())
    assert taken == []
    first_two = list(itertools.islice(results, 2))
    assert [result["payload"] for result in first_two] == ["000000000000000000", "000000000000000001"]
    assert len(taken) <= 3


def test_errors_of_the_iterable_and_of_a_piece_come_after_the_lines_before_them():
    def failing():
        yield POSITION_REPORT + "\n"
        raise OSError("disk gone")

    results = zeb4decode.decode_lines(failing())
    assert next(results)["payload"] == POSITION_REPORT
    with pytest.raises(OSError, match="disk gone"):
        next(results)

    results = zeb4decode.decode_lines([POSITION_REPORT + "\n", 7])
    assert next(results)["payload"] == POSITION_REPORT
    with pytest.raises(TypeError, match="^a piece of a text is a str or bytes, not int$"):
        next(results)
    with pytest.raises(TypeError, match="^decode_lines takes an iterable of lines, str or bytes, not int$"):
        zeb4decode.decode_lines(7)


def test_bias_applies_to_every_line():
    results = list(zeb4decode.decode_lines([POSITION_REPORT + "\n"] * 2, bias=("1.5N", "-0.5")))
    expected = run_cli(["--lines", "--json", "--bias-lat", "1.5N", "--bias-lon", "-0.5"],
                       (POSITION_REPORT + "\n").encode() * 2)[1]
    assert results == expected
