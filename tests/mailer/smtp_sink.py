"""SMTP handler for the mailer tests: run with
   python3 -m aiosmtpd -n -l 127.0.0.1:PORT -c smtp_sink.Sink OUTDIR
Each message is parsed with the standard library and written to OUTDIR as one JSON file (envelope,
decoded headers, text body, attachments), so that the tests read what a mail client would show.
Recipients whose local part starts with "recusado" are refused for good (550), those starting with
"adiado" for now (451). A local part "lentoN" (N seconds) has its RCPT answered after N seconds, as a slow
relay does, and leaves a file "*.held" in OUTDIR when it starts holding one, so that a test knows the mail
is in the conversation."""

import asyncio
import base64
import itertools
import json
import os
import time
from email import message_from_bytes, policy


class Sink:
    def __init__(self, outdir):
        self.outdir = outdir
        self.counter = itertools.count(1)

    @classmethod
    def from_cli(cls, parser, *args):
        if len(args) != 1:
            parser.error("Sink takes the output folder")
        return cls(args[0])

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        local = address.split("@")[0].lower()
        if local.startswith("lento") and local[5:].isdigit():
            open(os.path.join(self.outdir, "%06d.held" % next(self.counter)), "w").close()
            await asyncio.sleep(int(local[5:]))
        if local.startswith("recusado"):
            return "550 5.1.1 mailbox unavailable"
        if local.startswith("adiado"):
            return "451 4.3.0 try again later"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        content = envelope.original_content or envelope.content
        msg = message_from_bytes(content, policy=policy.default)
        body = msg.get_body(preferencelist=("plain",))
        attachments = []
        for part in msg.iter_attachments():
            attachments.append({
                "filename": part.get_filename(),
                "content_type": part.get_content_type(),
                "content": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
            })
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "headers": [[name, str(value)] for name, value in msg.items()],
            "raw_headers": content.split(b"\r\n\r\n", 1)[0].decode("ascii", "replace"),
            "body": body.get_content() if body is not None else None,
            "attachments": attachments,
        }
        name = os.path.join(self.outdir, "%020d-%06d.json" % (time.time_ns(), next(self.counter)))
        with open(name + ".tmp", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(name + ".tmp", name)
        return "250 OK"
