"""decode_many(): a result for each item, taken one at a time, equal to the
objects of zeb4decode-cli --lines --json; a failed item does not end it."""

import itertools

import pytest

import zeb4decode
from conftest import cli_json, cli_lines_json, without_line_numbers

POSITION_REPORT = "113C7BDE2D41C87A2A"
BGAN_STATUS = "2E2C7DAB20B893058C"


def test_lines_of_a_file_give_the_objects_of_lines_json(in_temp_dir):
    lines = [POSITION_REPORT + "\n", BGAN_STATUS.lower() + "\r\n", "zz\n", "0x12\r\n",
             "0X" + BGAN_STATUS + "\n", "missing.sbd\n", POSITION_REPORT]
    (in_temp_dir / "day.txt").write_text("".join(lines), newline="")
    with open(in_temp_dir / "day.txt", newline="", encoding="utf-8") as day:
        results = list(zeb4decode.decode_many(day))
    assert results == without_line_numbers(cli_lines_json(lines))
    assert [result.get("error") is None for result in results] == [
        True, True, False, False, True, False, True]


def test_each_item_gives_one_result_in_order():
    items = [bytes.fromhex(BGAN_STATUS), "", "  ", POSITION_REPORT, bytearray(3)]
    results = list(zeb4decode.decode_many(items))
    assert len(results) == len(items)
    assert results[0] == cli_json(BGAN_STATUS)
    assert results[1]["error"] == cli_json("")["error"]
    assert results[2]["error"] == cli_json("  ")["error"]
    assert results[3] == cli_json(POSITION_REPORT)
    assert results[4] == {"input": "000000",
                          "error": "the payload has 3 bytes; a payload is 9 bytes"}


def test_a_str_item_is_read_as_a_line_of_lines_is_read():
    results = list(zeb4decode.decode_many(
        [f"  {POSITION_REPORT}\t\r\r\n", POSITION_REPORT + "\r", "missing.sbd\r\r\n"]))
    assert [result.get("payload") for result in results] == [POSITION_REPORT, POSITION_REPORT, None]
    assert results[2]["error"] == cli_json("missing.sbd")["error"]


def test_a_line_of_bytes_names_decode_lines():
    (result,) = zeb4decode.decode_many([POSITION_REPORT.encode() + b"\r\n"])
    assert result["error"] == ("the payload has 20 bytes; a payload is 9 bytes; bytes that end in "
                               "a line feed are a line of text, which decode_lines reads")


def test_long_input_is_named_cut_as_the_command_line_cuts_it():
    long_input = "9" * 100_000
    (result,) = zeb4decode.decode_many([long_input])
    assert result == without_line_numbers(cli_lines_json([long_input + "\n"]))[0]
    assert len(result["input"]) < 300


def test_items_are_taken_only_as_results_are_asked_for():
    taken = []

    def payloads():
        for number in itertools.count():
            taken.append(number)
            yield f"{number:018X}"

    results = zeb4decode.decode_many(payloads())
    assert taken == []
    first_three = list(itertools.islice(results, 3))
    assert taken == [0, 1, 2]
    assert [result["payload"] for result in first_three] == [
        "000000000000000000", "000000000000000001", "000000000000000002"]


def test_bias_applies_to_every_item():
    bias = ("1-00.000N", "0-30W")
    results = list(zeb4decode.decode_many([POSITION_REPORT, POSITION_REPORT], bias=bias))
    expected = cli_json("--bias-lat=1-00.000N", "--bias-lon=0-30W", POSITION_REPORT)
    assert results == [expected, expected]


def test_an_item_of_another_type_raises_type_error_where_it_stands():
    results = zeb4decode.decode_many([POSITION_REPORT, 7, POSITION_REPORT])
    assert next(results)["payload"] == POSITION_REPORT
    with pytest.raises(TypeError, match="not int"):
        next(results)


def test_an_error_of_the_iterable_comes_through():
    def failing():
        yield POSITION_REPORT
        raise OSError("disk gone")

    results = zeb4decode.decode_many(failing())
    next(results)
    with pytest.raises(OSError, match="disk gone"):
        next(results)


def test_results_stay_as_they_were_given():
    results = zeb4decode.decode_many([POSITION_REPORT, BGAN_STATUS])
    first = next(results)
    second = next(results)
    assert first == cli_json(POSITION_REPORT)
    assert second == cli_json(BGAN_STATUS)


def test_it_is_an_iterator_of_its_own():
    results = zeb4decode.decode_many([])
    assert iter(results) is results
    assert list(results) == []
    with pytest.raises(TypeError, match="^decode_many takes an iterable of payloads, not int$"):
        zeb4decode.decode_many(7)
