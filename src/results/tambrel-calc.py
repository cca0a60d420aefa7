#!/usr/bin/python3
# Drives LibreOffice Calc for Tambrel's spreadsheet export, so that Tambrel itself links no
# office libraries. Started once per export with the office program and its extra arguments:
#
#     tambrel-calc SOFFICE [ARGUMENT...]
#
# It reaches the office through a pipe of its own (starting the office when none answers),
# then reads one JSON request a line on stdin and answers each, and its start, with one line
# on stdout: {"ok": true} or {"error": "why"}. End of input ends it; the office and the new
# workbook stay open. Debian's own interpreter, because python3-uno is built for it.
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import time

try:
    import uno
    from com.sun.star.connection import NoConnectException
except ImportError as error:
    print(json.dumps({"error": "The LibreOffice Python bridge is missing (install python3-uno): %s"
                      % error}), flush=True)
    sys.exit(1)

# A first start on a new profile takes a while on a slow machine.
START_SECONDS = 90
# How long a running office may take to open our pipe once it has our arguments.
HANDOVER_SECONDS = 10


class Failure(Exception):
    pass


def describe(error):
    message = getattr(error, "Message", "") or str(error)
    return "%s: %s" % (type(error).__name__, message) if message else type(error).__name__


def pipe_name(program, arguments):
    # One office per program and profile: a test's private profile never reaches the
    # user's own office, and the user's office is reached again on the next export.
    key = "\0".join([program] + arguments).encode()
    return "tambrel-" + hashlib.sha1(key).hexdigest()[:16]


def connect(name):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % name)


def start_office(program, arguments, name):
    # The office outlives us: its own session, and its messages go to a file it can keep
    # writing to after we are gone (a pipe would break under it).
    log = tempfile.TemporaryFile()
    command = [program] + arguments + [
        "--nologo", "--nodefault", "--accept=pipe,name=%s;urp;" % name]
    try:
        office = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=log, start_new_session=True)
    except OSError as error:
        raise Failure("Cannot start %s: %s" % (program, error.strerror or error))
    deadline = time.monotonic() + START_SECONDS
    ended = None
    while True:
        try:
            return connect(name)
        except NoConnectException:
            pass
        # An office already running takes our arguments over and the new process ends with
        # 0 before the pipe answers; any other end, or a pipe still silent a while after,
        # means it failed.
        status = office.poll()
        if status is not None and ended is None:
            ended = time.monotonic()
        if status not in (None, 0) or (ended and time.monotonic() > ended + HANDOVER_SECONDS):
            log.seek(0)
            said = log.read().decode(errors="replace").strip()
            raise Failure("%s ended with exit code %d%s" % (
                program, status, ": " + said if said else "."))
        if time.monotonic() > deadline:
            raise Failure("%s did not answer within %d s." % (program, START_SECONDS))
        time.sleep(0.05)


def reach(program, arguments):
    name = pipe_name(program, arguments)
    try:
        context = connect(name)
    except NoConnectException:
        context = start_office(program, arguments, name)
    return context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)


class Workbook:
    def __init__(self, desktop):
        self.desktop = desktop
        self.document = None

    def new(self, request):
        self.document = self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
        if self.document is None:
            raise Failure("LibreOffice made no new workbook.")

    def show(self, request):
        # Calc shows a new workbook at once; this brings it in front of the user's windows.
        window = self.document.getCurrentController().getFrame().getContainerWindow()
        window.setVisible(True)
        window.toFront()

    def fill(self, request):
        rows = request["rows"]
        width = max((len(row) for row in rows), default=0)
        if width == 0:
            return
        data = tuple(tuple(row) + ("",) * (width - len(row)) for row in rows)
        sheet = self.document.getCurrentController().getActiveSheet()
        cells = sheet.getCellRangeByPosition(0, 0, width - 1, len(rows) - 1)
        # Strings go in as text: "=1+1" stays a text and "" leaves its cell empty. Writing
        # marks the workbook modified, as typing does: closing it asks whether to save it.
        self.document.lockControllers()
        try:
            cells.setDataArray(data)
            cells.getColumns().OptimalWidth = True
        except Exception as error:
            raise Failure("Cannot write the cells: %s" % describe(error))
        finally:
            self.document.unlockControllers()


def answer(reply):
    sys.stdout.write(json.dumps(reply) + "\n")
    sys.stdout.flush()


def main():
    if len(sys.argv) < 2:
        answer({"error": "usage: tambrel-calc SOFFICE [ARGUMENT...]"})
        return 2
    try:
        workbook = Workbook(reach(sys.argv[1], sys.argv[2:]))
    except Failure as failure:
        answer({"error": str(failure)})
        return 1
    except Exception as error:  # the bridge's own exceptions: reported, not a traceback
        answer({"error": "Cannot reach %s: %s" % (sys.argv[1], describe(error))})
        return 1
    answer({"ok": True})
    for line in sys.stdin:
        try:
            request = json.loads(line)
            if request.get("op") not in ("new", "show", "fill"):
                raise Failure("Unknown request: %s" % line.strip())
            getattr(workbook, request["op"])(request)
        except Failure as failure:
            answer({"error": str(failure)})
        except Exception as error:
            answer({"error": describe(error)})
        else:
            answer({"ok": True})
    return 0


if __name__ == "__main__":
    sys.exit(main())
