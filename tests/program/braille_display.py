"""A braille display for BRLTTY's virtual driver: connects to the driver's socket, says
it has 40 cells, writes each text the driver shows (one line, trailing blanks dropped) to
a file, and sends the driver each command line read from standard input.
Usage: braille_display.py SOCKET SHOWN_FILE"""
import select
import socket
import sys

display = socket.socket(socket.AF_UNIX)
display.connect(sys.argv[1])
display.sendall(b"cells 40\n")
received = b""
with open(sys.argv[2], "a", encoding="utf-8") as shown:
    while True:
        ready, _, _ = select.select([display, sys.stdin], [], [])
        if sys.stdin in ready:
            command = sys.stdin.readline()
            if not command:
                break
            display.sendall(command.encode())
        if display in ready:
            data = display.recv(4096)
            if not data:
                break
            received += data
            while b"\n" in received:
                line, received = received.split(b"\n", 1)
                if line.startswith(b'Visual "'):
                    text = line[len(b'Visual "'):].rstrip(b'\r').rstrip(b'"')
                    shown.write(text.decode("utf-8", "replace").rstrip() + "\n")
                    shown.flush()
