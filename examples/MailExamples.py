"""Writes the mail examples as the satellite service sends them and as mail
clients store them, with Python's own email and mailbox packages:
gateway.eml (one mail), gateway.mbox (an mbox of three) and Maildir/ (a
Maildir of two). Run from examples/: python3 MailExamples.py"""

import mailbox
import os
import time
from email.message import EmailMessage
from pathlib import Path

IMEI = "300234010753370"


def gateway_mail(momsn, payload, minute, location, radius):
    message = EmailMessage()
    message["From"] = "sbdservice@example.org"
    message["To"] = "operations@example.org"
    message["Subject"] = f"SBD Msg From Unit: {IMEI}"
    message["Date"] = f"Wed, 16 Dec 2026 {9 + minute // 60:02d}:{minute % 60:02d}:09 +0000"
    message.set_content(
        f"MOMSN: {momsn}\nMTMSN: 0\n"
        f"Time of Session (UTC): Wed Dec 16 {9 + minute // 60:02d}:{minute % 60:02d}:07 2026\n"
        f"Session Status: 00 - Transfer OK\nMessage Size (bytes): 9\n\n"
        f"Unit Location: {location}\nCEPradius = {radius}\n")
    message.add_attachment(bytes.fromhex(payload), maintype="application", subtype="octet-stream",
                           filename=f"{IMEI}_{momsn:06d}.sbd")
    return message


def main():
    here = Path(__file__).resolve().parent
    near = "Lat = 57.13612 Long = -2.09288"
    (here / "gateway.eml").write_bytes(gateway_mail(123, "111478C839019A0238", 41, near, 3).as_bytes())
    box_path = here / "gateway.mbox"
    box_path.unlink(missing_ok=True)
    box = mailbox.mbox(box_path)
    for mail, minute in [
        (gateway_mail(124, "111563C83900BE023A", 51, "Lat = 57.14107 Long = -2.08412", 2), 51),
        # The network placed this session near London: the device's fix is
        # far outside its circle.
        (gateway_mail(125, "111262C8390386023C", 61, "Lat = 51.47213 Long = -0.45106", 4), 61),
        (gateway_mail(126, "111367C839028F0238", 71, "Lat = 57.15002 Long = -2.07311", 3), 71),
    ]:
        stored = mailbox.mboxMessage(mail)
        stored.set_from("sbdservice@example.org", time.gmtime(1797413949 + 60 * minute))
        box.add(stored)
    box.close()
    for subfolder in ("tmp", "new", "cur"):
        (here / "Maildir" / subfolder).mkdir(parents=True, exist_ok=True)
    maildir = mailbox.Maildir(here / "Maildir")
    for key in list(maildir.keys()):
        maildir.remove(key)
    # Fixed names in the form mail programs give them, so the examples stay
    # alike; without the ":2,S" of a mail that was read, which Windows cannot
    # hold in a file name.
    for subfolder, name, message in [
        ("new", "1797417069.M1P1Q1.gateway", gateway_mail(127, "111060C939017C023A", 81, near, 5)),
        ("cur", "1797416469.M1P1Q2.gateway", gateway_mail(128, "111154C9390078023C", 91, near, 5)),
    ]:
        key = maildir.add(message)
        os.replace(here / "Maildir" / "new" / key, here / "Maildir" / subfolder / name)
    maildir.close()


if __name__ == "__main__":
    main()
