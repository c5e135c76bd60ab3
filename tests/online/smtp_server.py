#!/usr/bin/python3
"""SMTP server for the e-mail tests, on 127.0.0.1 with STARTTLS.

Every message is parsed back with the email package and stored as JSON in --out;
events.log there records MAIL and AUTH commands. Prints "READY <port>" once it listens
and stops when its standard input closes.
"""
import argparse
import asyncio
import base64
import json
import logging
import os
import socket
import ssl
import sys
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
from email import policy
from email.parser import BytesParser
from email.utils import getaddresses


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def describe(part):
    d = {
        "type": part.get_content_type(),
        "charset": part.get_content_charset(),
        "cte": part.get("Content-Transfer-Encoding"),
        "disposition": part.get_content_disposition(),
        "filename": part.get_filename(),
        "defects": [type(x).__name__ for x in part.defects],
    }
    if part.is_multipart():
        d["parts"] = [describe(p) for p in part.iter_parts()]
    elif part.get_content_maintype() == "text" and part.get_content_disposition() != "attachment":
        d["text"] = part.get_content()
    else:
        d["base64"] = base64.b64encode(part.get_payload(decode=True) or b"").decode()
    return d


def addresses(header):
    if header is None:
        return None
    if hasattr(header, "addresses"):
        return [[a.display_name, a.addr_spec] for a in header.addresses]
    return [list(a) for a in getaddresses([str(header)])]


class Handler:
    def __init__(self, args):
        self.args = args
        self.count = 0

    def event(self, text):
        with open(os.path.join(self.args.out, "events.log"), "a") as f:
            f.write(text + "\n")

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        self.event("MAIL %s tls=%s auth=%s" % (address, session.ssl is not None, session.authenticated))
        if self.args.drop == "mail":
            server.transport.abort()
            return "250 OK"
        if self.args.slow == "mail":
            # a server that takes its time: the sender is still waiting for this reply
            await asyncio.sleep(120)
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.args.refuse:
            return "550 5.1.1 <%s>: Mailbox unbekannt" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.args.drop == "data":
            server.transport.abort()
            return "250 OK"
        raw = envelope.original_content or envelope.content
        msg = BytesParser(policy=policy.default).parsebytes(raw)
        result = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "authenticated": bool(session.authenticated),
            "login": session.auth_data if isinstance(session.auth_data, str) else None,
            "subject": str(msg["Subject"]) if msg["Subject"] is not None else None,
            "from": addresses(msg["From"]),
            "to": addresses(msg["To"]),
            "cc": addresses(msg["Cc"]),
            "bcc": msg["Bcc"],
            "x_mailer": msg["X-Mailer"],
            "notification": addresses(msg["Disposition-Notification-To"]),
            "date": msg["Date"],
            "message_id": msg["Message-ID"],
            "mime_version": msg["MIME-Version"],
            "raw": raw.decode("latin-1"),
            "body": describe(msg),
        }
        self.count += 1
        path = os.path.join(self.args.out, "msg-%03d.json" % self.count)
        with open(path + ".tmp", "w") as f:
            json.dump(result, f)
        os.rename(path + ".tmp", path)
        return "250 2.0.0 Nachricht angenommen"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--auth-required", action="store_true")
    p.add_argument("--no-login", action="store_true")
    p.add_argument("--refuse", action="append", default=[])
    p.add_argument("--drop", choices=["mail", "data"])
    p.add_argument("--slow", choices=["mail"])
    args = p.parse_args()
    args.refuse = [a.lower() for a in args.refuse]
    # failed handshakes are what some tests want; their tracebacks are no news
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == args.user
              and auth_data.password.decode() == args.password)
        handler.event("AUTH %s %s" % (mechanism, "ok" if ok else "failed"))
        if ok:
            return AuthResult(success=True, auth_data=args.user)
        # handled=False lets the server send its 535 at once
        return AuthResult(success=False, handled=False)

    handler = Handler(args)
    kwargs = {}
    if args.cert:
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(args.cert, args.key)
        kwargs.update(tls_context=ctx, require_starttls=True)
    if args.user:
        kwargs.update(authenticator=authenticator, auth_required=args.auth_required, auth_require_tls=True)
        if args.no_login:
            kwargs["auth_exclude_mechanism"] = ["LOGIN"]
    else:
        # aiosmtpd offers its built-in mechanisms even without an authenticator
        kwargs["auth_exclude_mechanism"] = ["LOGIN", "PLAIN"]
    port = free_port()
    controller = Controller(handler, hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    print("READY %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
