"""Ctrl+C stops a long frame or read within a second, as KeyboardInterrupt,
wherever the call is: reading items, walking a list or a text."""

import os
import signal
import subprocess
import sys
import time

import pytest

PROGRAM = """
import itertools, sys
import zeb4decode
calls = {
    "items": lambda: zeb4decode.frame(itertools.repeat("113C7BDE2D41C87A2A", 10**9), texts=False),
    "list": lambda: zeb4decode.frame(sys.argv[2]),
    "text": lambda: zeb4decode.read(sys.argv[2]),
}
print("started", flush=True)
try:
    calls[sys.argv[1]]()
except KeyboardInterrupt:
    print("interrupted", flush=True)
"""


def write_file(path, block, count):
    with open(path, "w", encoding="ascii") as out:
        for _ in range(count):
            out.write(block)


@pytest.mark.parametrize("call", ["items", "list", "text"])
def test_ctrl_c_stops_a_long_call_within_a_second(call, tmp_path):
    path = tmp_path / "input.txt"
    if call == "list":
        write_file(path, "113C7BDE2D41C87A2A\n" * 1000, 20_000)
    elif call == "text":
        write_file(path, "Unix Time: 1797414067\nPayload: 111478C839019A0238\n\n" * 1000, 2_000)
    child = subprocess.Popen([sys.executable, "-c", PROGRAM, call, str(path)],
                             stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline() == "started\n"
    time.sleep(0.5)  # well into the call, which takes many seconds
    sent = time.monotonic()
    child.send_signal(signal.SIGINT)
    output, _ = child.communicate(timeout=30)
    elapsed = time.monotonic() - sent
    assert (output, child.returncode) == ("interrupted\n", 0)
    assert elapsed < 1.0
