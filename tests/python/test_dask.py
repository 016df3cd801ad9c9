"""The module inside Dask, on a local cluster of two worker processes: a
million-line file decoded with dask.bag equals, result for result, the
objects of zeb4decode-cli --lines --json; and zeb4decode.dask.read of a
folder of 10,000 attachment files and of a million-line list equals the
command line's CSV of them, row for row."""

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
import zeb4decode.dask
from conftest import (CLI, assert_frame_equals_csv, cli_csv, read_cli_csv, readme_block, text_columns,
                      without_line_numbers)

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
            if number % 1000 == 999:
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


LIST_COLUMNS = ["list.source", "list.imei", "list.momsn", "list.time"]
ATTACHMENTS = 10_000


def test_a_folder_of_attachment_files_equals_the_command_lines_csv(client, tmp_path):
    folder = tmp_path / "unit"
    folder.mkdir()
    generator = random.Random(SEED)
    for momsn in range(ATTACHMENTS):
        (folder / f"300234010753370_{momsn}.sbd").write_bytes(generator.randbytes(9))
    started = time.monotonic()
    frame = zeb4decode.dask.read(folder)
    assert frame.npartitions == ATTACHMENTS // zeb4decode.dask.DEFAULT_FILES_PER_PARTITION
    got = frame.compute()
    print(f"{ATTACHMENTS} files read on {len(client.nthreads())} workers in "
          f"{time.monotonic() - started:.1f} s")
    assert_frame_equals_csv(got, cli_csv([str(folder)]), skip=LIST_COLUMNS)
    assert got["list.momsn"].tolist() == list(range(ATTACHMENTS))
    assert (got["list.imei"] == "300234010753370").all()


def test_a_million_line_list_equals_the_command_lines_csv(client, tmp_path):
    lines = tmp_path / "lines.txt"
    write_lines(lines, LINES, SEED + 1)
    with open(lines, "rb") as stdin, open(tmp_path / "cli.csv", "wb") as stdout:
        subprocess.run([CLI, "--lines", "--format", "csv"], stdin=stdin, stdout=stdout,
                       stderr=subprocess.DEVNULL, check=False)

    started = time.monotonic()
    frame = zeb4decode.dask.read(str(lines), blocksize=BLOCK_SIZE)
    assert frame.npartitions > 2
    kinds = frame.groupby("zeb3.kind").size().compute()
    print(f"{LINES} lines: the ZEB-3 reports counted by kind in {time.monotonic() - started:.1f} s")
    # Each part as it comes, beside the same rows of the command line's CSV.
    csv = read_cli_csv(tmp_path / "cli.csv", text_columns(frame._meta), chunksize=1)
    want_kinds = 0
    compared = 0
    for part in client.compute(frame.to_delayed()):
        got = part.result()
        part.release()
        want = csv.get_chunk(len(got))
        assert_frame_equals_csv(got, want, skip=LIST_COLUMNS)
        want_kinds = want["zeb3.kind"].value_counts() + want_kinds
        compared += len(got)
    print(f"{LINES} lines read and compared in {time.monotonic() - started:.1f} s")
    assert compared == LINES
    assert kinds.to_dict() == want_kinds.to_dict() and len(kinds) == 5
