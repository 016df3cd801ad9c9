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
import math
import os
import re
import subprocess
from datetime import datetime, timezone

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
    assert [{key: value for key, value in row.items() if key != "fix"} for row in listed] == walked
    run = subprocess.run([CLI, "--format", "csv", *map(str, paths)], capture_output=True, check=False)
    assert run.returncode == 1  # the mails without a message
    table = list(csv.DictReader(io.StringIO(run.stdout.decode("utf-8"), newline="")))
    assert [(r["input"], r["payload"] or None, bool(r["error"])) for r in table] == [
        (row["input"], row.get("payload"), "error" in row) for row in walked]
    assert [line.removeprefix("zeb4decode-cli: ") for line in run.stderr.decode().splitlines()] == [
        row["error"] for row in walked if "error" in row]


def iso(seconds):
    return None if seconds is None else datetime.fromtimestamp(seconds, timezone.utc).strftime(
        "%Y-%m-%dT%H:%M:%SZ")


def haversine_km(lat1, lon1, lat2, lon2):
    """The great-circle distance on the mean Earth radius."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    h = (math.sin((p2 - p1) / 2) ** 2
         + math.cos(p1) * math.cos(p2) * math.sin(math.radians(lon2 - lon1) / 2) ** 2)
    return 2 * 6371.0088 * math.asin(min(1.0, math.sqrt(h)))


def expected_gateway(reference):
    """The command line's "gateway" object for a row Python's email package read."""
    fields = reference["gateway"]
    radius = fields["cepRadiusKm"]
    return {
        "imei": reference["imei"], "momsn": reference["momsn"], "subject": fields["subject"],
        "date": fields["date"], "mtmsn": fields["mtmsn"], "sessionTimeText": fields["sessionTimeText"],
        "sessionTime": iso(fields["sessionTime"]), "sessionStatus": fields["sessionStatus"],
        "sessionStatusCode": fields["sessionStatusCode"], "networkLatitude": fields["latitude"],
        "networkLongitude": fields["longitude"], "networkRadiusKm": radius,
        "circleKm": None if radius is None else 3 * radius + 10,
    }


def expected_fix(report, reference):
    """The fix check as Python works it out from the JSON report's adjusted
    position and the network's location the email package read."""
    fields = reference["gateway"]
    zeb3 = report.get("zeb3") or {}
    if fields["latitude"] is None or not zeb3.get("valid") or zeb3.get("kind") not in ("position", "combined"):
        return None, None
    distance = haversine_km(fields["latitude"], fields["longitude"],
                            zeb3["adjustedLatitude"]["degrees"], zeb3["adjustedLongitude"]["degrees"])
    radius = fields["cepRadiusKm"]
    return distance, None if radius is None else distance <= 3 * radius + 10


def test_the_gateway_fields_of_json_csv_and_the_list_equal_what_python_reads(corpus):
    paths = list(corpus.values())
    reference = {}
    for path in paths:
        reference.update({row["input"]: row for row in mail_corpus.read_file(path)})
    run = subprocess.run([CLI, "--json", *map(str, paths)], capture_output=True, check=False)
    reports = [json.loads(line) for line in run.stdout.decode("utf-8").splitlines()]
    table = subprocess.run([CLI, "--format", "csv", *map(str, paths)], capture_output=True, check=False)
    rows = list(csv.DictReader(io.StringIO(table.stdout.decode("utf-8"), newline="")))
    listed = dump("--list", *paths)
    assert len(reports) == len(rows) == len(listed) == len(reference)
    verdicts = set()
    for report, row, shown in zip(reports, rows, listed):
        expected = reference[report["input"]]
        gateway = dict(report["gateway"])
        notes = gateway.pop("notes")
        assert gateway == expected_gateway(expected), report["input"]
        for key, value in expected_gateway(expected).items():
            cell = row["gateway." + key]
            if value is None:
                assert cell == "", (report["input"], key)
            elif isinstance(value, (int, float)):
                assert float(cell) == value, (report["input"], key)
            else:
                assert cell == value, (report["input"], key)
        assert row["gateway.notes"] == "; ".join(notes)
        if "error" in report:
            assert shown["fix"] == ""
            continue
        distance, inside = expected_fix(report, expected)
        zeb3 = report["zeb3"] or {}
        if distance is None:
            assert zeb3.get("fixDistanceKm") is None and shown["fix"] == ""
            continue
        assert math.isclose(zeb3["fixDistanceKm"], distance, rel_tol=1e-9, abs_tol=1e-9), report["input"]
        assert zeb3["fixInCircle"] == inside
        assert float(row["zeb3.fixDistanceKm"]) == zeb3["fixDistanceKm"]
        assert row["zeb3.fixInCircle"] == {True: "true", False: "false", None: ""}[inside]
        verdict = {True: " in", False: " out", None: ""}[inside]
        assert shown["fix"] == f"{distance:.{1 if distance < 100 else 0}f} km{verdict}", report["input"]
        verdicts.add(inside)
    # The corpus's mails place the device near Aberdeen; their payloads' fixes lie there and far away.
    assert verdicts == {True, False}
