"""Python's own way through a mailbox of gateway mails, for the mail
benchmark: `--write COUNT PATH` writes the mbox with Python's mailbox and
email packages, as a mail client stores it; `PATH` alone pulls every .sbd
attachment out of it with the same packages, as a script does with the
mailbox's own messages, and prints their count. (With the email package's
modern policy, email.policy.default, the same takes five times as long.)"""

import mailbox
import sys
from email.message import EmailMessage

PAYLOADS = ["111478C839019A0238", "111563C83900BE023A", "111262C8390386023C", "113C7BDE2D41C87A2A"]


def gateway_mail(momsn):
    message = EmailMessage()
    message["From"] = "sbdservice@example.org"
    message["To"] = "operations@example.org"
    message["Subject"] = "SBD Msg From Unit: 300234010753370"
    message["Date"] = "Wed, 16 Dec 2026 09:41:09 +0000"
    message.set_content(
        f"MOMSN: {momsn}\nMTMSN: 0\nTime of Session (UTC): Wed Dec 16 09:41:07 2026\n"
        "Session Status: 00 - Transfer OK\nMessage Size (bytes): 9\n\n"
        "Unit Location: Lat = 57.13533 Long = -2.09017\nCEPradius = 3\n")
    message.add_attachment(bytes.fromhex(PAYLOADS[momsn % len(PAYLOADS)]), maintype="application",
                           subtype="octet-stream", filename=f"300234010753370_{momsn:06d}.sbd")
    return message


def write(count, path):
    box = mailbox.mbox(path)
    box.lock()
    for momsn in range(count):
        box.add(gateway_mail(momsn))
    box.flush()
    box.unlock()


def pull(path):
    count = 0
    for message in mailbox.mbox(path, create=False):
        for part in message.walk():
            if (part.get_filename() or "").lower().endswith(".sbd"):
                part.get_payload(decode=True)
                count += 1
    print(count)


if __name__ == "__main__":
    if sys.argv[1] == "--write":
        write(int(sys.argv[2]), sys.argv[3])
    else:
        pull(sys.argv[1])
