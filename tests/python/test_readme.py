"""The README's pandas example, run as it stands on a day's file of payloads."""

import random
import re

import pytest

import zeb4decode
from conftest import readme_block


def degrees(text):
    """Decimal degrees from the text form that the page shows, 45-30.123N."""
    whole, minutes, hemisphere = re.fullmatch(r"(\d+)-(\d+\.\d+)([NSEW])", text).groups()
    value = int(whole) + float(minutes) / 60
    return -value if hemisphere in "SW" else value


def day_of_payloads(count, seed):
    """Random payloads, with every kind of message among them."""
    generator = random.Random(seed)
    return [generator.randbytes(9).hex().upper() for _ in range(count)]


def test_pandas_example_gives_positions_in_decimal_degrees(in_temp_dir, capsys):
    payloads = day_of_payloads(2000, 3) + ["not a payload"]
    # A day of random payloads where the example reads its file, for more
    # positions of both hemispheres than the examples hold.
    (in_temp_dir / "examples").mkdir()
    (in_temp_dir / "examples" / "payloads.txt").write_text("\n".join(payloads) + "\n", encoding="ascii")

    namespace = {}
    exec(compile(readme_block("pandas"), "README.md", "exec"), namespace)
    positions = namespace["positions"]

    fixes = [result["zeb3"] for result in map(zeb4decode.decode, payloads[:-1])
             if result["page"] == "zeb3" and result["zeb3"]["kind"] == "position"
             and result["zeb3"]["valid"]]
    assert len(fixes) > 10
    assert len(positions) == len(fixes)
    # Checked against the text form that the page shows, which covers the
    # values of a real position (a report's field reaches beyond 90 degrees).
    in_range = 0
    for (_, row), fix in zip(positions.iterrows(), fixes):
        latitude, longitude = fix["adjustedLatitude"], fix["adjustedLongitude"]
        if abs(latitude["value"]) < 90 * 60000 and abs(longitude["value"]) < 180 * 60000:
            in_range += 1
            assert row["latitude"] == pytest.approx(degrees(latitude["text"]), abs=1e-6)
            assert row["longitude"] == pytest.approx(degrees(longitude["text"]), abs=1e-6)
    assert in_range > 10
    assert (positions["latitude"] < 0).any() and (positions["longitude"] < 0).any()
    assert "latitude" in capsys.readouterr().out
