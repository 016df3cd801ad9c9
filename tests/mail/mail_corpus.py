"""The test corpus of mail, written as mail clients store it by Python's own
email and mailbox packages, and what Python's email package reads from it:
the reference that the mail layer's rows must equal."""

import email
import email.policy
import mailbox
import re
from datetime import datetime, timezone
from email.message import EmailMessage
from pathlib import Path

IMEI = "300234010753370"
PAYLOADS = ["111478C839019A0238", "111563C83900BE023A", "111262C8390386023C",
            "113C7BDE2D41C87A2A", "143412702D340E043C", "0E00000000000000FF"]

# Texts of other scripts beside the ASCII labels, one for each charset.
CHARSETS = {
    "utf-8": "Relevé de la bouée, Станция, 観測所",
    "iso-8859-1": "Relevé de la bouée à Brest",
    "windows-1252": "Bouée “Nord” – relevé",
    "iso-8859-15": "Relevé: 5 €",
    "koi8-r": "Станция наблюдения",
    "shift_jis": "観測所からの報告",
    "iso-2022-jp": "観測所からの報告",
    "big5": "觀測站報告",
}


def gateway_mail(momsn, payload, location="Lat = 57.13533 Long = -2.09017", radius="3",
                 attachments=1, minute=41):
    """A mail as the satellite service sends it: fields in the body, the
    payload only in a base64 attachment named <IMEI>_<MOMSN>.sbd."""
    message = EmailMessage()
    message["From"] = "sbdservice@example.org"
    message["To"] = "operations@example.org"
    message["Subject"] = f"SBD Msg From Unit: {IMEI}"
    message["Date"] = f"Wed, 16 Dec 2026 09:{minute:02d}:09 +0000"
    message.set_content(
        f"MOMSN: {momsn}\nMTMSN: 0\nTime of Session (UTC): Wed Dec 16 09:{minute:02d}:07 2026\n"
        f"Session Status: 00 - Transfer OK\nMessage Size (bytes): 9\n\n"
        f"Unit Location: {location}\nCEPradius = {radius}\n")
    for index in range(attachments):
        message.add_attachment(bytes.fromhex(PAYLOADS[(momsn + index) % len(PAYLOADS)] if index else payload),
                               maintype="application", subtype="octet-stream",
                               filename=f"{IMEI}_{momsn + index:06d}.sbd")
    return message


def notification_mail(charset, encoding, payload, subject="Notification"):
    """A notification in the body, as most mail programs write a body that is
    not plain ASCII: base64, quoted-printable or 8-bit, in `charset`."""
    message = EmailMessage()
    message["From"] = "sbdservice@example.org"
    message["Subject"] = subject
    message["Date"] = "Wed, 16 Dec 2026 09:51:09 +0000"
    text = (f"{CHARSETS[charset]}\nIMEI: {IMEI}\nMOMSN: 124\nUnix Time: 1797414667\n"
            f"Payload: {payload}\n{CHARSETS[charset]}\n")
    message.set_content(text, charset=charset, cte=encoding)
    return message


def mail_without_message():
    message = EmailMessage()
    message["From"] = "someone@example.org"
    message["Subject"] = "=?utf-8?q?R=C3=A9union_=E2=80=94_agenda?="
    message["Date"] = "Thu, 17 Dec 2026 10:00:00 +0100"
    message.set_content("Nothing to decode here.\nFrom the desk of the operator.\n")
    message.add_attachment(b"\x89PNG\r\n", maintype="image", subtype="png", filename="map.png")
    return message


def foreign_name_mail():
    """An attachment whose name needs RFC 2231, and a subject that needs RFC 2047."""
    message = gateway_mail(130, PAYLOADS[3])
    message.replace_header("Subject", f"SBD Msg From Unit: {IMEI}")
    for part in message.iter_attachments():
        part.set_param("filename", "Relevé bouée_000130.sbd", header="Content-Disposition")
    return message


def write_corpus(folder):
    """Writes every file of the corpus into `folder` and returns their paths."""
    folder = Path(folder)
    files = {}
    singles = {
        "gateway.eml": gateway_mail(123, PAYLOADS[0]),
        "two.eml": gateway_mail(125, PAYLOADS[1], attachments=2),
        "none.eml": mail_without_message(),
        "foreign.eml": foreign_name_mail(),
        "badlocation.eml": gateway_mail(126, PAYLOADS[2], location="Lat = abc Long = -2.09", radius="x"),
    }
    for index, (charset, encoding) in enumerate(
            [(c, e) for c in CHARSETS for e in ("base64", "quoted-printable", "8bit")
             if not (e == "8bit" and c == "iso-2022-jp")]):
        singles[f"notification-{charset}-{encoding}.eml"] = notification_mail(
            charset, encoding, PAYLOADS[index % len(PAYLOADS)])
    for name, message in singles.items():
        (folder / name).write_bytes(message.as_bytes(policy=message.policy.clone(linesep="\n")))
        files[name] = folder / name
    box = mailbox.mbox(folder / "thousand.mbox")
    for index in range(1000):
        box.add(gateway_mail(1000 + index, PAYLOADS[index % len(PAYLOADS)], minute=index % 60,
                             attachments=1 + (index % 7 == 0)))
    box.add(mail_without_message())
    box.close()
    files["thousand.mbox"] = folder / "thousand.mbox"
    maildir = mailbox.Maildir(folder / "Maildir")
    for index in range(1000):
        maildir.add(gateway_mail(5000 + index, PAYLOADS[index % len(PAYLOADS)], minute=index % 60))
    maildir.close()
    files["Maildir"] = folder / "Maildir"
    return files


# What Python's email package reads.



def label(text, name):
    """The payload box's rule: the rest of the line after the first occurrence."""
    at = text.find(name)
    if at < 0:
        return ""
    return re.split(r"[\r\n]", text[at + len(name):], maxsplit=1)[0].strip(" \t\r\n\v\f")


def gateway_fields(message, text):
    """The gateway's fields as a reader of Python's email package reads them."""
    subject = str(message["subject"] or "")
    imei = subject.removeprefix("SBD Msg From Unit:").strip() if subject.startswith("SBD Msg From Unit:") else ""
    if not imei.isdigit():
        imei = label(text, "IMEI:") if label(text, "IMEI:").isdigit() else ""
    session = label(text, "Time of Session (UTC):")
    seconds = None
    if session:
        seconds = int(datetime.strptime(session, "%a %b %d %H:%M:%S %Y")
                      .replace(tzinfo=timezone.utc).timestamp())
    location = re.fullmatch(r"Lat = (-?\d+(?:\.\d+)?) Long = (-?\d+(?:\.\d+)?)", label(text, "Unit Location:"))
    radius = re.fullmatch(r"= (\d+(?:\.\d+)?)", label(text, "CEPradius"))
    status = label(text, "Session Status:")
    return {
        "imei": imei,
        "momsn": label(text, "MOMSN:") if label(text, "MOMSN:").isdigit() else "",
        "gateway": {
            "subject": subject,
            "date": str(message["date"] or ""),
            "mtmsn": label(text, "MTMSN:") if label(text, "MTMSN:").isdigit() else "",
            "sessionTimeText": session,
            "sessionTime": seconds,
            "sessionStatus": status,
            "sessionStatusCode": int(status.split()[0]) if status[:1].isdigit() else None,
            "latitude": float(location[1]) if location else None,
            "longitude": float(location[2]) if location else None,
            "cepRadiusKm": float(radius[1]) if radius else None,
        },
    }


def rows_of_message(message, name, first):
    """The rows of one mail, numbered from `first`: each .sbd attachment, each
    notification of a text/plain part, or one failure."""
    texts, parts = [], []
    for part in message.walk():
        if part.is_multipart():
            continue
        filename = part.get_filename() or ""
        if filename.lower().endswith(".sbd"):
            parts.append(("attachment", filename, part.get_payload(decode=True)))
        elif part.get_content_type() == "text/plain":
            text = part.get_content()
            texts.append(text)
            parts.append(("text", filename, text))
    fields = gateway_fields(message, "".join(text + "\n" for text in texts))
    rows = []
    for kind, filename, content in parts:
        if kind == "attachment":
            row = {"source": filename, "payload": content.hex().upper() if len(content) == 9 else None}
            rows.append(row)
        else:
            for notification in re.findall(r"(?:.*\n)*?.*Payload:.*(?:\n|$)", content):
                rows.append({"source": None, "payload": label(notification, "Payload:").upper()})
    if not rows:
        rows.append({"source": None, "payload": None})
    for offset, row in enumerate(rows):
        row.update(fields)
        row["input"] = f"{name}#{first + offset}"
    return rows


def read_file(path):
    """The rows of a single mail file, a mailbox or a Maildir."""
    path = Path(path)
    if path.is_dir():
        rows = []
        for key, _ in mailbox.Maildir(path, create=False).iteritems():
            sub = "cur" if (path / "cur" / key).exists() else "new"
            files = list((path / sub).glob(key + "*"))
            for file in files:
                with open(file, "rb") as handle:
                    message = email.message_from_binary_file(handle, policy=email.policy.default)
                rows += rows_of_message(message, str(file), 1)
        return rows
    if path.suffix == ".mbox":
        rows = []
        for message in mailbox.mbox(path, factory=lambda f: email.message_from_binary_file(
                f, policy=email.policy.default), create=False):
            rows += rows_of_message(message, str(path), len(rows) + 1)
        return rows
    with open(path, "rb") as handle:
        return rows_of_message(email.message_from_binary_file(handle, policy=email.policy.default),
                               str(path), 1)
