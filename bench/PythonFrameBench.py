"""zeb4decode.frame against decode_many and against pandas.read_csv of the
command line's CSV, side by side in one run on the same random payloads:
payloads per processor second and per elapsed second (medians), and the
memory of a frame of them.

    build/bench/python_frame_bench [--count N] [--runs R]
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

import pandas as pd

import zeb4decode

# The memory of one frame, in a process of its own: its peak resident size
# (the process's own, which getrusage would not give after a fork of this
# large one) before and after the call, the resident size after it, and what
# pandas counts in the frame.
MEMORY_PROGRAM = """
import re, sys
import zeb4decode
def kib(name):
    with open("/proc/self/status", encoding="ascii") as status:
        return int(re.search(name + r":\\s+(\\d+) kB", status.read()).group(1))
with open(sys.argv[1], encoding="ascii") as lines:
    payloads = lines.read().splitlines()
before = kib("VmHWM")
frame = zeb4decode.frame(payloads, texts=sys.argv[2] == "texts")
print(before, kib("VmHWM"), kib("VmRSS"), frame.memory_usage(deep=True).sum())
"""


def write_payloads(path, count):
    generator = random.Random(1)
    with open(path, "w", encoding="ascii") as out:
        for _ in range(count):
            out.write(generator.randbytes(9).hex().upper() + "\n")


def timed(call):
    """The call's times, its result kept until they are taken: what it costs
    to free a frame is not what it costs to make one."""
    started, cpu = time.perf_counter(), time.process_time()
    result = call()
    timing = time.perf_counter() - started, time.process_time() - cpu
    del result
    return timing


def drain(iterator):
    for _ in iterator:
        pass


def report(name, count, timings):
    elapsed = statistics.median(timing[0] for timing in timings)
    cpu = statistics.median(timing[1] for timing in timings)
    print(f"{name:<52} {count / cpu:>12,.0f} /s processor {count / elapsed:>12,.0f} /s elapsed"
          f"   ({cpu:.2f} s of processor)")
    return count / cpu


def memory(path, texts):
    run = subprocess.run([sys.executable, "-c", MEMORY_PROGRAM, path, texts], capture_output=True,
                         text=True, check=True)
    before, peak, after, counted = (int(value) for value in run.stdout.split())
    return (peak - before) / 1024, (after - before) / 1024, counted / 2**20


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--count", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "payloads.txt")
        csv = os.path.join(folder, "payloads.csv")
        write_payloads(path, options.count)
        with open(path, "rb") as stdin, open(csv, "wb") as stdout:
            subprocess.run([options.cli, "--lines", "--format", "csv"], stdin=stdin, stdout=stdout,
                           check=True)
        with open(path, encoding="ascii") as lines:
            payloads = lines.read().splitlines()
        calls = {
            "frame(list, texts=False)": lambda: zeb4decode.frame(payloads, texts=False),
            "frame(list)": lambda: zeb4decode.frame(payloads),
            "frame(path, texts=False)": lambda: zeb4decode.frame(path, texts=False),
            "frame(path)": lambda: zeb4decode.frame(path),
            "decode_many(list), each result a dict": lambda: drain(zeb4decode.decode_many(payloads)),
            "pandas.read_csv of zeb4decode-cli --format csv": lambda: pd.read_csv(csv, low_memory=False),
        }
        # In turn, so that the load of the machine weighs on each alike.
        timings = {name: [] for name in calls}
        for _ in range(options.runs):
            for name, call in calls.items():
                timings[name].append(timed(call))
        print(f"{options.count:,} random payloads, median of {options.runs} runs, Python "
              f"{sys.version.split()[0]}, pandas {pd.__version__}, load average "
              f"{os.getloadavg()[0]:.1f}")
        rates = {name: report(name, options.count, timings[name]) for name in calls}
        many = rates["decode_many(list), each result a dict"]
        read_csv = rates["pandas.read_csv of zeb4decode-cli --format csv"]
        print(f"frame(list, texts=False) is {rates['frame(list, texts=False)'] / many:.1f} times "
              f"decode_many; frame(list) is {rates['frame(list)'] / read_csv:.1f} times read_csv")
        for texts in ("texts", "no texts"):
            peak, kept, counted = memory(path, texts)
            print(f"memory of a {options.count:,}-row frame, {texts}: {counted:,.0f} MiB in its "
                  f"columns (pandas, deep); resident {kept:,.0f} MiB above the list's after the "
                  f"call, {peak:,.0f} MiB at its peak")


if __name__ == "__main__":
    main()
