"""A speech-dispatcher stand-in for the whole-program tests: listens on a unix socket,
answers the SSIP commands of a client and appends "PRIORITY|TEXT" to a file for each
message it is given.
Usage: fake_speechd.py SOCKET MESSAGES"""
import os
import socket
import sys


def talk(client, messages):
    pending = b""
    priority = ""
    text = None
    while True:
        data = client.recv(4096)
        if not data:
            return
        pending += data
        while b"\r\n" in pending:
            line, pending = pending.split(b"\r\n", 1)
            line = line.decode("utf-8", "replace")
            if text is not None and line == ".":
                with open(messages, "a", encoding="utf-8") as out:
                    out.write(f"{priority}|{text}\n")
                text = None
                client.sendall(b"225-1\r\n225 OK MESSAGE QUEUED\r\n")
            elif text is not None:
                text = line if not text else text + "\n" + line
            elif line.startswith("SET SELF PRIORITY "):
                priority = line[len("SET SELF PRIORITY "):]
                client.sendall(b"202 OK PRIORITY SET\r\n")
            elif line.upper() == "SPEAK":
                text = ""
                client.sendall(b"230 OK RECEIVING DATA\r\n")
            elif line.upper().startswith("QUIT"):
                client.sendall(b"231 HAPPY HACKING\r\n")
                return
            else:
                client.sendall(b"200 OK\r\n")


def main():
    path, messages = sys.argv[1], sys.argv[2]
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(4)
    open(messages, "w").close()
    while True:
        client, _ = server.accept()
        with client:
            talk(client, messages)


if __name__ == "__main__":
    main()
