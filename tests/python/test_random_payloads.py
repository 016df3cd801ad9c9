"""10^5 random payloads, in every form a payload takes, give through the
module exactly the objects that zeb4decode-cli --lines --json writes."""

import random

import pytest

import zeb4decode
from conftest import cli_lines_json, without_line_numbers

COUNT = 100_000
SEED = 20


def random_items(count, seed):
    """Payloads in every form, with a few that are none (but never blank: the
    command line skips blank lines), as (item, line) pairs:
    what the module is given and the line that zeb4decode-cli reads for it."""
    generator = random.Random(seed)
    forms = [
        lambda payload: (payload.hex().upper(),) * 2,
        lambda payload: (payload.hex(),) * 2,
        lambda payload: ("0x" + payload.hex(),) * 2,
        lambda payload: ("0X" + payload.hex().upper(),) * 2,
        lambda payload: (payload, payload.hex().upper()),
        lambda payload: (payload.hex()[:generator.randrange(1, 18)],) * 2,
        lambda payload: (payload.hex()[:17] + generator.choice("gxZ-."),) * 2,
    ]
    weights = [30, 20, 10, 10, 26, 2, 2]
    for _ in range(count):
        payload = generator.randbytes(9)
        yield generator.choices(forms, weights)[0](payload)


@pytest.mark.parametrize(
    "bias", [None, ("12-34.567S", "123-45.678E")], ids=["no-bias", "bias"])
def test_every_result_equals_the_command_lines(bias):
    items, lines = zip(*random_items(COUNT, SEED))
    options = [f"--bias-lat={bias[0]}", f"--bias-lon={bias[1]}"] if bias else []
    # An item is no line of a list: its error names no line.
    expected = without_line_numbers(cli_lines_json([line + "\n" for line in lines], *options))
    assert len(expected) == COUNT

    mismatches = 0
    for item, line, want in zip(items, lines, expected):
        if isinstance(item, bytes):
            want = dict(want, input=item.hex().upper())
        if "error" in want:
            with pytest.raises(ValueError) as raised:
                zeb4decode.decode(item, bias=bias)
            got = {"input": line, "error": str(raised.value)}
        else:
            got = zeb4decode.decode(item, bias=bias)
        mismatches += got != want
    assert mismatches == 0

    many = zeb4decode.decode_many(items, bias=bias)
    mismatches = sum(got != want for got, want in zip(many, expected) if "error" not in want)
    assert mismatches == 0
    pages = {want.get("page") for want in expected}
    assert pages == {"zeb3", "bgan", "invalid", None}
