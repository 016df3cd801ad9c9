#!/usr/bin/env python3
"""Runs the examples of a README and of manual pages, as a newcomer would.

Every line of a ```sh block is a command (a line that ends in a backslash
goes on in the next); so is every line between .EX and .EE of a manual page.
A command runs with bash in a fresh copy of the repository, where
`zeb4decode-cli` is the one of the build and build/ is the build folder.
Where a ```text block follows the command block, the block's output (standard
output and standard error) must read as that text, in which a line "..."
stands for any number of lines; else every command must end well. A ```python
block runs as one script in the same copy, with the build's module on its
path. Commands that need a display, root, the network, a long time, or that
are a synopsis rather than a command, are skipped, each with its reason; the
files that a skipped command reads must still exist.
"""
import argparse
import ast
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

# (pattern, reason, whether its file names are still checked): a command that
# matches is not run.
SKIPS = [
    (r"\[-|\bINPUTS?\b|\[PAYLOAD|\bFILE\b|\bDIR\b", "a synopsis, not a command", False),
    (r"^(sudo|apt|apt-get|dpkg)\b|\bxargs rm\b", "needs root", False),
    (r"^scripts/run\.sh", "builds the project and opens a window", True),
    (r"^scripts/", "installs packages and builds the project", False),
    (r"\bcpack\b|^cmake\b|^\(cd build", "builds or installs the project", False),
    (r"^xvfb-run\b|build/app/Zeb4Decode|^Zeb4Decode\b|QT_QPA_PLATFORM=", "opens a window", True),
    (r"^build/bench/", "a benchmark, long-running", False),
    (r"^fuzz/campaign\.sh", "a fuzzing campaign, long-running", False),
    (r"\bZEB_OPERATOR_ACTIONS=", "a random-operator run, long-running", False),
    (r"build-asan|build-fuzz", "needs the sanitized or fuzzing build of scripts/test.sh", False),
    (r"^man\b", "needs the installed manual pages", False),
    (r"^zeb4decode-cli --follow\b", "follows until it is stopped, as a service does", False),
]
# A Python block that reaches a cluster needs the network.
PYTHON_SKIPS = [(r"\bClient\(\s*[\"']tcp://", "needs a Dask cluster on the network", False)]
# Words that name an input file: the examples' own, and the kinds of file the
# decoder reads.
INPUT_NAME = re.compile(r"^examples/|\.(sbd|txt|eml|mbox)(#\d+)?$", re.IGNORECASE)
TIMEOUT_SECONDS = 60


class Block:
    """Commands of one example block, where it stands, and what it prints."""

    def __init__(self, where, language, commands, expected=None):
        self.where, self.language, self.commands, self.expected = where, language, commands, expected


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


def readme_blocks(name, markdown):
    """The sh blocks, each with the text block right after it, and the Python blocks."""
    blocks = list(code_blocks(markdown))
    for position, (language, lines, line_number) in enumerate(blocks):
        expected = None
        if position + 1 < len(blocks) and blocks[position + 1][0] == "text":
            following = blocks[position + 1]
            # Only a text block right after this one, with nothing between.
            if following[2] == line_number + len(lines) + 2:
                expected = following[1]
        where = f"{name} line {line_number}"
        if language in ("sh", "bash", "shell"):
            yield Block(where, "sh", commands_of(lines), expected)
        elif language == "python":
            yield Block(where, "python", ["\n".join(lines)], expected)


# The escapes of roff that the manual pages' examples use.
ROFF_ESCAPES = [(r"\-", "-"), (r"\(aq", "'"), (r"\(dq", '"'), (r"\&", ""), (r"\ ", " "), (r"\e", "\\")]


def man_blocks(name, page):
    """The example blocks (.EX to .EE) of a manual page, in plain text."""
    lines, start = None, 0
    for number, line in enumerate(page.splitlines(), 1):
        if line.startswith(".EX"):
            lines, start = [], number
        elif line.startswith(".EE") and lines is not None:
            yield Block(f"{name} line {start}", "sh", commands_of(lines))
            lines = None
        elif lines is not None and not line.startswith("."):
            for escape, text in ROFF_ESCAPES:
                line = line.replace(escape, text)
            lines.append(line)


def skip_reason(block, command):
    """(reason, whether its files are still checked), or None to run it."""
    if block.language == "python":
        for pattern, reason, check in PYTHON_SKIPS:
            if re.search(pattern, command):
                return reason, check
        return None
    # A comment after the command is the README's explanation, not a part of it.
    bare = re.sub(r"\s+#\s.*$", "", command)
    for pattern, reason, check in SKIPS:
        if re.search(pattern, bare):
            return reason, check
    return None


def named_inputs(block, command):
    """The input files that a command or a Python block names."""
    if block.language == "python":
        return [node.value for node in ast.walk(ast.parse(command))
                if isinstance(node, ast.Constant) and isinstance(node.value, str)
                and INPUT_NAME.search(node.value)]
    bare = re.sub(r"\s+#\s.*$", "", command)
    try:
        words = shlex.split(bare)
    except ValueError:
        return []
    names = []
    for previous, word in zip([""] + words, words):
        # What a command writes, and a pattern that find matches, are no inputs.
        if previous in (">", ">>", "2>", "-name") or word.startswith("-"):
            continue
        if previous == "<" or INPUT_NAME.search(word):
            names.append(word)
    return names


def missing_inputs(block, command, copy):
    """The named input files that are not in the copy of the repository."""
    missing = []
    for name in named_inputs(block, command):
        path = re.sub(r"#\d+$", "", name)
        if not glob.glob(os.path.join(copy, path)):
            missing.append(name)
    return missing


def matches(actual, expected):
    """True when the actual lines read as the expected ones; "..." is any lines."""
    if not expected:
        return not actual
    if expected[0].strip() == "...":
        return any(matches(actual[start:], expected[1:]) for start in range(len(actual) + 1))
    return bool(actual) and actual[0].rstrip() == expected[0].rstrip() and matches(actual[1:], expected[1:])


def prepare(source, build, python_path, work):
    """A copy of the repository's files, with the build and the decoder on hand."""
    copy = os.path.join(work, "repository")
    shutil.copytree(source, copy, symlinks=True,
                    ignore=shutil.ignore_patterns(".git", "build", "build-*", ".cache"))
    os.symlink(build, os.path.join(copy, "build"))
    tools = os.path.join(work, "bin")
    os.mkdir(tools)
    os.symlink(os.path.join(build, "cli", "zeb4decode-cli"), os.path.join(tools, "zeb4decode-cli"))
    environment = dict(os.environ, PATH=tools + os.pathsep + os.environ.get("PATH", ""), LC_ALL="C.UTF-8",
                       PYTHONDONTWRITEBYTECODE="1")
    if python_path:
        environment["PYTHONPATH"] = python_path
    environment.pop("DISPLAY", None)
    environment.pop("WAYLAND_DISPLAY", None)
    return copy, environment


def run_block(block, copy, environment, python):
    """Runs one block; returns the number of commands run and the failures found."""
    failures, output, ran = [], "", 0
    for command in block.commands:
        shown = f"`{command}`" if block.language == "sh" else "the Python block"
        skipped = skip_reason(block, command)
        if skipped is None and block.language == "python" and not python:
            skipped = ("the Python module is not in this build", False)
        if skipped is None or skipped[1]:
            missing = missing_inputs(block, command, copy)
            if missing:
                failures.append(f"{block.where}: {shown} names files that are not in the repository: "
                                + ", ".join(missing))
        if skipped:
            print(f"skipped ({block.where}, {skipped[0]}): {shown.strip('`')}")
            continue
        ran += 1
        arguments = ["bash", "-o", "pipefail", "-c", command] if block.language == "sh" else [python, "-c", command]
        try:
            result = subprocess.run(arguments, cwd=copy, env=environment, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            failures.append(f"{block.where}: {shown} did not end within {TIMEOUT_SECONDS} s")
            continue
        text = result.stdout.decode("utf-8", "replace")
        output += text
        print(f"ran ({block.where}, status {result.returncode}): {shown.strip('`')}")
        if block.expected is None and result.returncode != 0:
            failures.append(f"{block.where}: {shown} ended with status {result.returncode}:\n{text}")
    # A report ends in a blank line, which a README leaves out.
    if ran and block.expected is not None and not matches(output.rstrip("\n").splitlines(), block.expected):
        failures.append(f"{block.where}: the output is not what the README shows.\n"
                        f"--- README\n" + "\n".join(block.expected) + "\n--- printed\n" + output)
    return ran, failures


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readme", required=True)
    parser.add_argument("--man", action="append", default=[], help="a manual page whose examples run too")
    parser.add_argument("--source", required=True, help="the repository's top folder")
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--python", help="the interpreter the build's Python module is for")
    parser.add_argument("--python-path", help="the folder that holds the build's Python module")
    arguments = parser.parse_args()
    blocks = list(readme_blocks(os.path.basename(arguments.readme), read(arguments.readme)))
    for page in arguments.man:
        blocks += man_blocks(os.path.basename(page), read(page))
    failures, ran = [], 0
    with tempfile.TemporaryDirectory(prefix="zeb-readme-") as work:
        copy, environment = prepare(os.path.abspath(arguments.source), os.path.abspath(arguments.build),
                                    arguments.python_path, work)
        for block in blocks:
            block_ran, block_failures = run_block(block, copy, environment, arguments.python)
            ran += block_ran
            failures += block_failures
    for failure in failures:
        print("FAILED " + failure)
    print(f"{ran} commands run, {len(failures)} failures")
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
