"""Payloads per second through the Python module's decode_many against
zeb4decode-cli --lines --json on the same input, both reading one file of
payload lines; elapsed and processor time, the median of a few runs.

    build/bench/python_decode_bench [--count N] [--runs R]
"""

import argparse
import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time

import zeb4decode


def write_payloads(path, count):
    generator = random.Random(1)
    with open(path, "w", encoding="ascii") as out:
        for _ in range(count):
            out.write(generator.randbytes(9).hex().upper() + "\n")


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def time_module(path):
    started, cpu = time.perf_counter(), time.process_time()
    with open(path, encoding="ascii") as lines:
        for _ in zeb4decode.decode_many(lines):
            pass
    return time.perf_counter() - started, time.process_time() - cpu


def time_cli(cli, path):
    started, cpu = time.perf_counter(), children_cpu()
    with open(path, "rb") as stdin:
        subprocess.run([cli, "--lines", "--json"], stdin=stdin, stdout=subprocess.DEVNULL,
                       check=True)
    return time.perf_counter() - started, children_cpu() - cpu


def report(name, count, timings):
    elapsed = statistics.median(timing[0] for timing in timings)
    cpu = statistics.median(timing[1] for timing in timings)
    print(f"{name:<40} {count / elapsed:>12,.0f} /s elapsed {count / cpu:>12,.0f} /s processor")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--count", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "payloads.txt")
        write_payloads(path, options.count)
        module = [time_module(path) for _ in range(options.runs)]
        cli = [time_cli(options.cli, path) for _ in range(options.runs)]
    print(f"{options.count:,} payloads, median of {options.runs} runs, "
          f"Python {sys.version.split()[0]}")
    report("zeb4decode.decode_many", options.count, module)
    report("zeb4decode-cli --lines --json", options.count, cli)


if __name__ == "__main__":
    main()
