"""The module as-is inside Dask: a local cluster of worker processes decodes a
million-line file with dask.bag, and every result equals the object that
zeb4decode-cli --lines --json writes for the same line."""

import json
import random
import re
import subprocess
import time
from pathlib import Path

import dask.bag as db
import pytest
from dask.distributed import Client, LocalCluster

import zeb4decode
from conftest import CLI, readme_block, without_line_numbers

LINES = 1_000_000
SEED = 7
# About a dozen partitions, so both workers have work until the end.
BLOCK_SIZE = 2 << 20


def write_lines(path, count, seed):
    """Payloads in the forms a line takes, a few with CRLF line ends and a few
    that are no payload; never a blank line, which the command line skips."""
    generator = random.Random(seed)
    with open(path, "w", encoding="ascii", newline="") as out:
        for number in range(count):
            digits = generator.randbytes(9).hex()
            line = generator.choice([digits.upper(), digits, "0x" + digits, "0X" + digits])
            if number % 1000 == 0:
                line = line[:17]
            out.write(line + ("\r\n" if number % 7 == 0 else "\n"))


def same_json(line):
    """A JSON object's text in one form, whichever writer wrote it, its error
    without the line number that a line of --lines gives it and an item of
    decode_many does not."""
    return json.dumps(without_line_numbers([json.loads(line)])[0])


def numbered(folder):
    return sorted(Path(folder).glob("*.jsonl"), key=lambda path: int(path.stem))


def joined_lines(paths):
    for path in paths:
        with open(path, encoding="utf-8") as part:
            yield from part


@pytest.fixture(name="client", scope="module")
def fixture_client():
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        yield client


def test_million_lines_equal_the_command_lines_objects(client, tmp_path):
    lines = tmp_path / "lines.txt"
    write_lines(lines, LINES, SEED)
    with open(lines, "rb") as stdin, open(tmp_path / "cli.jsonl", "wb") as stdout:
        # Exit status 1 and a message for each line that is no payload.
        subprocess.run([CLI, "--lines", "--json"], stdin=stdin, stdout=stdout,
                       stderr=subprocess.DEVNULL, check=False)

    started = time.monotonic()
    results = db.read_text(str(lines), blocksize=BLOCK_SIZE).map_partitions(
        zeb4decode.decode_many)
    assert results.npartitions > 2
    results.map(json.dumps).to_textfiles(str(tmp_path / "module" / "*.jsonl"))
    print(f"{LINES} lines decoded on {len(client.nthreads())} workers in "
          f"{time.monotonic() - started:.1f} s")
    db.read_text(str(tmp_path / "cli.jsonl"), blocksize=BLOCK_SIZE).map(same_json).to_textfiles(
        str(tmp_path / "cli" / "*.jsonl"))

    compared = mismatches = 0
    for got, want in zip(joined_lines(numbered(tmp_path / "module")),
                         joined_lines(numbered(tmp_path / "cli")), strict=True):
        compared += 1
        mismatches += got.rstrip("\n") != want.rstrip("\n")
    assert (compared, mismatches) == (LINES, 0)


def test_readme_example_runs_on_a_cluster(client, in_temp_dir, capsys):
    example = readme_block("dask.bag")
    address = re.search(r'Client\("([^"]+)"\)', example).group(1)
    (in_temp_dir / "archive").mkdir()
    for day in range(3):
        write_lines(in_temp_dir / "archive" / f"day{day}.txt", 2000, day)
    expected = 0
    for day in range(3):
        with open(in_temp_dir / "archive" / f"day{day}.txt", encoding="ascii") as lines:
            expected += sum(result.get("page") == "zeb3" and result["zeb3"]["kind"] == "position"
                            for result in zeb4decode.decode_many(lines))

    namespace = {}
    exec(compile(example.replace(address, client.scheduler_info()["address"]), "README.md", "exec"),
         namespace)
    namespace["client"].close()
    assert capsys.readouterr().out.split()[0] == str(expected)
