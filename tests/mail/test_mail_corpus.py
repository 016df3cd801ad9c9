"""Mail written by Python's email and mailbox packages, as mail clients store
it, read by the mail layer, the command line and the message list's reader:
the same rows everywhere, and the fields equal to what Python's email package
reads from the same files."""

import csv
import email
import email.policy
import io
import json
import mailbox
import os
import re
import subprocess

import pytest

import mail_corpus

DUMP = os.environ["ZEB_MAIL_DUMP"]
CLI = os.environ["ZEB_CLI"]


def dump(*arguments):
    run = subprocess.run([DUMP, *map(str, arguments)], capture_output=True, check=True)
    return [json.loads(line) for line in run.stdout.decode("utf-8").splitlines()]


@pytest.fixture(name="corpus", scope="module")
def fixture_corpus(tmp_path_factory):
    return mail_corpus.write_corpus(tmp_path_factory.mktemp("corpus"))


def test_every_mail_reads_as_pythons_email_package_reads_it(corpus):
    for name in ["gateway.eml", "two.eml", "none.eml", "foreign.eml", "thousand.mbox"] + [
            name for name in corpus if name.startswith("notification-")]:
        path = corpus[name]
        if name.endswith(".mbox"):
            messages = list(mailbox.mbox(path, factory=lambda f: email.message_from_binary_file(
                f, policy=email.policy.default), create=False))
        else:
            with open(path, "rb") as handle:
                messages = [email.message_from_binary_file(handle, policy=email.policy.default)]
        ours = dump("--mails", path)
        assert len(ours) == len(messages), name
        for mail, message in zip(ours, messages):
            assert mail["subject"] == str(message["subject"]), name
            assert mail["date"] == str(message["date"]), name
            assert mail["fault"] == ""
            expected = []
            for part in message.walk():
                filename = part.get_filename() or ""
                if part.is_multipart():
                    continue
                if filename.lower().endswith(".sbd"):
                    expected.append(("attachment", filename, part.get_payload(decode=True).hex().upper()))
                elif part.get_content_type() == "text/plain":
                    expected.append(("text", filename, part.get_content()))
            assert [(p["kind"], p["name"], p["content"]) for p in mail["parts"]] == expected, name


def test_rows_and_gateway_fields_equal_what_python_reads(corpus):
    for name, path in corpus.items():
        expected = {row["input"]: row for row in mail_corpus.read_file(path)}
        ours = dump(path)
        assert sorted(row["input"] for row in ours) == sorted(expected), name
        for row in ours:
            reference = expected[row["input"]]
            assert row.get("payload") == reference["payload"], row
            assert ("error" in row) == (reference["payload"] is None), row
            assert row["imei"] == reference["imei"], row
            assert row["momsn"] == reference["momsn"], row
            gateway = dict(row["gateway"])
            notes = gateway.pop("notes")
            assert gateway == reference["gateway"], row
            # A mail's second attachment is named by the next MOMSN.
            named = re.fullmatch(r"\d+_(\d+)\.sbd", row["source"])
            disagrees = bool(named) and int(named[1]) != int(row["momsn"])
            assert bool(notes) == (name == "badlocation.eml" or disagrees), row
            if reference["source"]:
                assert row["source"] == reference["source"]


def test_a_maildir_and_an_mbox_of_a_thousand_give_every_message(corpus):
    box = dump(corpus["thousand.mbox"])
    assert len(box) == 1000 + 143 + 1
    assert [row["input"] for row in box] == [f"{corpus['thousand.mbox']}#{n}" for n in range(1, len(box) + 1)]
    assert sum("error" in row for row in box) == 1
    maildir = dump(corpus["Maildir"])
    assert len(maildir) == 1000 and not any("error" in row for row in maildir)
    # In natural name order, which begins with the time of delivery.
    def natural(text):
        return [int(run) if run.isdigit() else run for run in re.split(r"(\d+)", text)]
    assert [row["input"] for row in maildir] == sorted((row["input"] for row in maildir), key=natural)


def test_the_command_line_and_the_message_list_read_the_same_rows(corpus):
    paths = list(corpus.values())
    walked = dump(*paths)
    listed = dump("--list", *paths)
    assert listed == [{key: value for key, value in row.items() if key != "gateway"} for row in walked]
    run = subprocess.run([CLI, "--format", "csv", *map(str, paths)], capture_output=True, check=False)
    assert run.returncode == 1  # the mails without a message
    table = list(csv.DictReader(io.StringIO(run.stdout.decode("utf-8"), newline="")))
    assert [(r["input"], r["payload"] or None, bool(r["error"])) for r in table] == [
        (row["input"], row.get("payload"), "error" in row) for row in walked]
    assert [line.removeprefix("zeb4decode-cli: ") for line in run.stderr.decode().splitlines()] == [
        row["error"] for row in walked if "error" in row]
