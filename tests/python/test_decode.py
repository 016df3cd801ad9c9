"""decode() and decode_text(): one result, key for key the object of
zeb4decode-cli --json, or ValueError with its message."""

import pytest

import zeb4decode
from conftest import cli_json, cli_version

POSITION_REPORT = "113C7BDE2D41C87A2A"
BGAN_STATUS = "2E2C7DAB20B893058C"
NOTIFICATION = "IMEI: 300234010753370\r\nUnix Time: 90\r\nPayload: 143412702D340E043C\r\n"


@pytest.mark.parametrize(
    "payload",
    [POSITION_REPORT, POSITION_REPORT.lower(), "0x" + POSITION_REPORT, "0X" + POSITION_REPORT,
     BGAN_STATUS, "000000000000000000", "FFFFFFFFFFFFFFFFFF"],
    ids=["upper", "lower", "0x", "0X", "bgan", "zeros", "ones"])
def test_text_payload_gives_the_json_object(payload):
    assert zeb4decode.decode(payload) == cli_json(payload)


@pytest.mark.parametrize("to_bytes", [bytes, bytearray, lambda data: memoryview(bytes(data))],
                         ids=["bytes", "bytearray", "memoryview"])
def test_payload_bytes_are_named_by_their_digits(to_bytes):
    result = zeb4decode.decode(to_bytes(bytes.fromhex(POSITION_REPORT)))
    assert result == cli_json(POSITION_REPORT)
    assert result["input"] == POSITION_REPORT


def test_attachment_file_is_read_as_the_command_line_reads_it(in_temp_dir):
    (in_temp_dir / "300234010753370_000123.SBD").write_bytes(bytes.fromhex(BGAN_STATUS))
    result = zeb4decode.decode("300234010753370_000123.SBD")
    assert result == cli_json("300234010753370_000123.SBD")
    assert result["page"] == "bgan"


@pytest.mark.parametrize(
    "payload",
    ["", "12", "0x12", "113C7BDE2D41C87A2G", "0x113C7BDE2D41C87A2A0", " " + POSITION_REPORT,
     POSITION_REPORT + "\n", "missing.sbd", "folder.sbd", "short.sbd", "\x1b[31m" * 100],
    ids=["empty", "short", "short-0x", "bad-digit", "long-0x", "leading-blank", "line-feed",
         "missing-file", "folder", "short-file", "control-characters"])
def test_refused_payload_raises_the_command_lines_message(payload, in_temp_dir):
    (in_temp_dir / "folder.sbd").mkdir()
    (in_temp_dir / "short.sbd").write_bytes(b"\x11\x3c")
    with pytest.raises(ValueError) as raised:
        zeb4decode.decode(payload)
    assert str(raised.value) == cli_json(payload)["error"]


@pytest.mark.parametrize("size", [0, 8, 10, 18], ids=lambda size: f"{size}-bytes")
def test_bytes_of_another_length_are_refused(size):
    with pytest.raises(ValueError, match=f"the payload has {size} bytes; a payload is 9 bytes"):
        zeb4decode.decode(b"\x11" * size)


def test_file_name_with_a_nul_character_opens_no_file(in_temp_dir):
    (in_temp_dir / "x").write_bytes(bytes.fromhex(BGAN_STATUS))
    with pytest.raises(ValueError, match=r'^"x\\x00\.sbd": a file name holds no NUL character$'):
        zeb4decode.decode("x\0.sbd")


def test_standard_input_is_never_read():
    with pytest.raises(ValueError, match='"-" names standard input, which the module does not read'):
        zeb4decode.decode("-")


@pytest.mark.parametrize("payload", [None, 12, 1.5, ["113C7BDE2D41C87A2A"]],
                         ids=["None", "int", "float", "list"])
def test_other_types_raise_type_error(payload):
    with pytest.raises(TypeError, match="^a payload is a str of hexadecimal digits, a path or 9 bytes"):
        zeb4decode.decode(payload)


def test_inputs_that_may_give_many_messages_name_the_call_that_reads_them(in_temp_dir):
    (in_temp_dir / "day.txt").write_text(NOTIFICATION + NOTIFICATION, newline="")
    (in_temp_dir / "folder").mkdir()
    with pytest.raises(ValueError, match=r'^"day\.txt" is a text of notifications.*decode_inputs'):
        zeb4decode.decode("day.txt")
    with pytest.raises(ValueError, match=r'^".*/folder" is a folder.*decode_inputs'):
        zeb4decode.decode(in_temp_dir / "folder")
    assert zeb4decode.decode("day.txt#2") == cli_json("day.txt#2")
    assert zeb4decode.decode(in_temp_dir / "day.txt#1")["payload"] == "143412702D340E043C"


def test_undecodable_bytes_of_a_file_name_reach_the_file_system(in_temp_dir):
    name = b"caf\xe9.sbd"
    (in_temp_dir / name.decode("utf-8", "surrogateescape")).write_bytes(bytes.fromhex(BGAN_STATUS))
    result = zeb4decode.decode(name.decode("utf-8", "surrogateescape"))
    assert result["page"] == "bgan"
    assert result["input"] == "caf\ufffd.sbd"


@pytest.mark.parametrize(
    "latitude, longitude",
    [("1-00.000N", "0-30W"), ("0-00.001S", "179-59.999E"), ("-1-00", "0-30.5E"),
     ("1.5N", "-0.5")],
    ids=["north-west", "south-east", "leading-minus", "decimal-degrees"])
def test_bias_is_read_as_the_command_line_reads_it(latitude, longitude):
    result = zeb4decode.decode(POSITION_REPORT, bias=(latitude, longitude))
    assert result == cli_json("--bias-lat", latitude, "--bias-lon", longitude, POSITION_REPORT)
    assert result["zeb3"]["biasLatitude"]["value"] != 0
    assert zeb4decode.decode(POSITION_REPORT, bias=[latitude, longitude]) == result


def test_bias_that_does_not_read_raises_before_anything_is_decoded():
    for call in (zeb4decode.decode, zeb4decode.decode_text, zeb4decode.decode_many):
        with pytest.raises(ValueError, match=r'^bias: "0-30N" is not a longitude\. Write '):
            call(POSITION_REPORT, bias=("1-00N", "0-30N"))


@pytest.mark.parametrize(
    "bias", ["1-00N", ("1-00N",), ("1-00N", "0-30W", "0-30W"), (1, 2), ("1-00N", b"0-30W"), 7,
             {"1-00N": "0-30W"}],
    ids=["str", "one", "three", "numbers", "bytes", "int", "dict"])
def test_bias_of_another_shape_raises_type_error_in_our_words(bias):
    with pytest.raises(TypeError, match=r"^bias is a pair of texts, a latitude and a longitude"):
        zeb4decode.decode(POSITION_REPORT, bias=bias)


def test_notification_gives_its_time_and_esn():
    result = zeb4decode.decode_text(NOTIFICATION)
    assert result == cli_json("-", stdin=NOTIFICATION.encode())
    assert result["input"] == "-"
    assert result["esn"] == "300234010753370"
    assert result["time"] == "Thu Jan 01 00:01:30 1970 - (90)"
    assert zeb4decode.decode_text(NOTIFICATION.encode()) == result


@pytest.mark.parametrize(
    "text",
    [" 113C7BDE2D41C87A2A\r\n", "ESN: \x1b]0;x\x07\xff\nPayload: 0x113c7bde2d41c87a2a\n",
     b"ESN: caf\xe9\nPayload: 113C7BDE2D41C87A2A\n"],
    ids=["bare-payload", "control-characters", "invalid-utf8"])
def test_text_is_decoded_as_standard_input_is(text):
    stdin = text if isinstance(text, bytes) else text.encode("utf-8")
    assert zeb4decode.decode_text(text) == cli_json("-", stdin=stdin)


@pytest.mark.parametrize(
    "text",
    ["", "  \n", "Unix Time: 90\n", "Payload: 0X113C7BDE2D41C87A2A\n", "Payload: 12\n",
     "Payload: " + POSITION_REPORT + "\n" + "x" * (1 << 20)],
    ids=["empty", "blank", "no-payload", "upper-0X", "short-payload", "over-1MiB"])
def test_text_without_a_payload_raises_the_command_lines_message(text):
    with pytest.raises(ValueError) as raised:
        zeb4decode.decode_text(text)
    assert str(raised.value) == cli_json("-", stdin=text.encode("utf-8"))["error"]


def test_results_are_plain_data_of_their_own():
    first = zeb4decode.decode(POSITION_REPORT)
    first["zeb1"]["latitude"]["value"] = 0
    assert zeb4decode.decode(POSITION_REPORT) == cli_json(POSITION_REPORT)


def test_version_is_the_command_lines():
    assert zeb4decode.__version__ == cli_version()
