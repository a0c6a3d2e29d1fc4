"""A speech-dispatcher stand-in for the whole-program tests: listens on a unix socket,
answers the SSIP commands of a client and appends "PRIORITY|TEXT" to a file for each
message it is given. A client that asks for end and cancel events gets them: a message
"plays" for 40 ms a character, and CANCEL stops the one playing.
Usage: fake_speechd.py SOCKET MESSAGES"""
import socket
import sys
import threading

MESSAGE_SECONDS_PER_CHARACTER = 0.04


class Client:
    def __init__(self, connection, messages):
        self.connection = connection
        self.messages = messages
        self.lock = threading.Lock()
        self.events = False
        self.playing = None  # (message id, timer)
        self.last_id = 0

    def send(self, text):
        with self.lock:
            self.connection.sendall(text.encode())

    def event(self, code, name, message):
        self.send(f"{code}-{message}\r\n{code}-1\r\n{code} {name}\r\n")

    def ended(self, message):
        with self.lock:
            if self.playing is None or self.playing[0] != message:
                return
            self.playing = None
        self.event(702, "END", message)

    def cancel(self):
        with self.lock:
            playing, self.playing = self.playing, None
        if playing is not None:
            playing[1].cancel()
            self.event(703, "CANCELED", playing[0])

    def queued(self, priority, text):
        with open(self.messages, "a", encoding="utf-8") as out:
            out.write(f"{priority}|{text}\n")
        self.last_id += 1
        message = self.last_id
        self.send(f"225-{message}\r\n225 OK MESSAGE QUEUED\r\n")
        if self.events:
            self.cancel()
            timer = threading.Timer(len(text) * MESSAGE_SECONDS_PER_CHARACTER, self.ended, [message])
            with self.lock:
                self.playing = (message, timer)
            timer.start()

    def talk(self):
        pending = b""
        priority = ""
        text = None
        while True:
            data = self.connection.recv(4096)
            if not data:
                return
            pending += data
            while b"\r\n" in pending:
                line, pending = pending.split(b"\r\n", 1)
                line = line.decode("utf-8", "replace")
                command = line.upper()
                if text is not None and line == ".":
                    self.queued(priority, text)
                    text = None
                elif text is not None:
                    text = line if not text else text + "\n" + line
                elif command.startswith("SET SELF PRIORITY "):
                    priority = line[len("SET SELF PRIORITY "):]
                    self.send("202 OK PRIORITY SET\r\n")
                elif command.startswith("SET SELF NOTIFICATION ") and command.endswith(" ON"):
                    self.events = True
                    self.send("218 OK NOTIFICATION SET\r\n")
                elif command == "SPEAK":
                    text = ""
                    self.send("230 OK RECEIVING DATA\r\n")
                elif command.startswith("CANCEL"):
                    self.cancel()
                    self.send("213 OK CANCELED\r\n")
                elif command.startswith("QUIT"):
                    self.send("231 HAPPY HACKING\r\n")
                    return
                else:
                    self.send("200 OK\r\n")


def main():
    path, messages = sys.argv[1], sys.argv[2]
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(4)
    open(messages, "w").close()
    while True:
        connection, _ = server.accept()
        client = Client(connection, messages)
        threading.Thread(target=lambda c=client: (c.talk(), c.connection.close()),
                         daemon=True).start()


if __name__ == "__main__":
    main()
