#!/usr/bin/env python3
"""Runs the shell commands of a README's code blocks, as a newcomer would.

Every line of a ```sh block is a command (a line that ends in a backslash
goes on in the next). A command runs with bash in a fresh copy of the
repository, where `zeb4decode-cli` is the one of the build and build/ is the
build folder. Where a ```text block follows the command block, the block's
output (standard output and standard error) must read as that text, in which
a line "..." stands for any number of lines; else every command must end
well. Commands that need a display, root, the network, a long time, or that
are a synopsis rather than a command, are skipped, each with its reason.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

# (pattern, reason): a command that matches is not run.
SKIPS = [
    (r"\[-|\bINPUTS?\b|\[PAYLOAD|\bFILE\b|\bDIR\b", "a synopsis, not a command"),
    (r"^(sudo|apt|apt-get|dpkg)\b|\bxargs rm\b", "needs root"),
    (r"^scripts/run\.sh", "builds the project and opens a window"),
    (r"^scripts/", "installs packages and builds the project"),
    (r"\bcpack\b|^cmake\b|^\(cd build", "builds or installs the project"),
    (r"^xvfb-run\b|build/app/Zeb4Decode|QT_QPA_PLATFORM=", "opens a window"),
    (r"^build/bench/", "a benchmark, long-running"),
    (r"^fuzz/campaign\.sh", "a fuzzing campaign, long-running"),
    (r"\bZEB_OPERATOR_ACTIONS=", "a random-operator run, long-running"),
    (r"build-asan|build-fuzz", "needs the sanitized or fuzzing build of scripts/test.sh"),
    (r"^man\b", "needs the installed manual pages"),
]
TIMEOUT_SECONDS = 60


def code_blocks(markdown):
    """Yields (language, lines, line number) of each fenced block."""
    lines = markdown.splitlines()
    index = 0
    while index < len(lines):
        opening = re.match(r"^```(\w*)\s*$", lines[index])
        if not opening:
            index += 1
            continue
        start = index + 1
        end = start
        while end < len(lines) and not lines[end].startswith("```"):
            end += 1
        yield opening.group(1), lines[start:end], start
        index = end + 1


def commands_of(lines):
    """Joins continued lines; drops blank lines and whole-line comments."""
    commands, pending = [], ""
    for line in lines:
        pending += line
        if pending.endswith("\\"):
            pending += "\n"
            continue
        if pending.strip() and not pending.lstrip().startswith("#"):
            commands.append(pending.strip())
        pending = ""
    return commands


def walk(markdown):
    """Yields (commands, expected output or None, line number) per sh block."""
    blocks = list(code_blocks(markdown))
    for position, (language, lines, line_number) in enumerate(blocks):
        if language not in ("sh", "bash", "shell"):
            continue
        expected = None
        if position + 1 < len(blocks) and blocks[position + 1][0] == "text":
            following = blocks[position + 1]
            # Only a text block right after this one, with nothing between.
            if following[2] == line_number + len(lines) + 2:
                expected = following[1]
        yield commands_of(lines), expected, line_number


def skip_reason(command):
    # A comment after the command is the README's explanation, not a part of it.
    bare = re.sub(r"\s+#\s.*$", "", command)
    for pattern, reason in SKIPS:
        if re.search(pattern, bare):
            return reason
    return None


def matches(actual, expected):
    """True when the actual lines read as the expected ones; "..." is any lines."""
    if not expected:
        return not actual
    if expected[0].strip() == "...":
        return any(matches(actual[start:], expected[1:]) for start in range(len(actual) + 1))
    return bool(actual) and actual[0].rstrip() == expected[0].rstrip() and matches(actual[1:], expected[1:])


def prepare(source, build, work):
    """A copy of the repository's files, with the build and the decoder on hand."""
    copy = os.path.join(work, "repository")
    shutil.copytree(source, copy, symlinks=True,
                    ignore=shutil.ignore_patterns(".git", "build", "build-*", ".cache"))
    os.symlink(build, os.path.join(copy, "build"))
    tools = os.path.join(work, "bin")
    os.mkdir(tools)
    os.symlink(os.path.join(build, "cli", "zeb4decode-cli"), os.path.join(tools, "zeb4decode-cli"))
    environment = dict(os.environ, PATH=tools + os.pathsep + os.environ.get("PATH", ""), LC_ALL="C.UTF-8")
    environment.pop("DISPLAY", None)
    environment.pop("WAYLAND_DISPLAY", None)
    return copy, environment


def run_block(commands, expected, line_number, copy, environment):
    """Runs one block; returns the failures it found."""
    failures, output, ran = [], "", False
    for command in commands:
        reason = skip_reason(command)
        if reason:
            print(f"skipped (line {line_number}, {reason}): {command}")
            continue
        ran = True
        try:
            result = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=copy, env=environment,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                    timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            failures.append(f"line {line_number}: `{command}` did not end within {TIMEOUT_SECONDS} s")
            continue
        text = result.stdout.decode("utf-8", "replace")
        output += text
        print(f"ran (line {line_number}, status {result.returncode}): {command}")
        if expected is None and result.returncode != 0:
            failures.append(f"line {line_number}: `{command}` ended with status {result.returncode}:\n{text}")
    # A report ends in a blank line, which a README leaves out.
    if ran and expected is not None and not matches(output.rstrip("\n").splitlines(), expected):
        failures.append(f"line {line_number}: the output is not what the README shows.\n"
                        f"--- README\n" + "\n".join(expected) + "\n--- printed\n" + output)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readme", required=True)
    parser.add_argument("--source", required=True, help="the repository's top folder")
    parser.add_argument("--build", required=True, help="the build folder")
    arguments = parser.parse_args()
    with open(arguments.readme, encoding="utf-8") as readme:
        markdown = readme.read()
    failures, ran = [], 0
    with tempfile.TemporaryDirectory(prefix="zeb-readme-") as work:
        copy, environment = prepare(os.path.abspath(arguments.source), os.path.abspath(arguments.build), work)
        for commands, expected, line_number in walk(markdown):
            ran += sum(1 for command in commands if not skip_reason(command))
            failures += run_block(commands, expected, line_number, copy, environment)
    for failure in failures:
        print("FAILED " + failure)
    print(f"{ran} commands run, {len(failures)} failures")
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
