"""Drives the sample with the real mouse and keyboard, and follows what it writes to the system log."""

import contextlib
import os
import re
import subprocess
import tempfile
import time
from collections import Counter

import installation
from installation import LOG, PATIENCE, ROOT
from layouts import LAYOUTS

TITLE = "quavface sample"

# The event ids by name, the framework's and the sample's.
IDS = {name: number
       for source in ("core/quavface.idl", "examples/sample/common/ids.h")
       for name, number in re.findall(r"\b([ek][A-Z]\w+) = (\d+)", (ROOT / source).read_text())}


def event(name, *tags):
    """The line that the sample's module writes for an event, as far as `tags` go."""
    return " ".join(["event", IDS[name], *(f"'{tag}'" for tag in tags)])


def box(prompt):
    return f"box {IDS[prompt]}"


def on_top(mask):
    return f"{mask}Mask: on top"


def key_style(mode):
    """The files that choose the host's own soft keys (0) or the old ones (1)."""
    return {"user/VRM.ini": f"[LANGUAGE]\nLanguage=UK\n[BTSS-Settings]\n$VR_LAYOUT_MODE={mode}\n"}


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE).stdout.strip()


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=PATIENCE)


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.02)
    return result


def visible_windows(*criteria):
    return output("xdotool", "search", "--onlyvisible", *criteria)


def find_window(title):
    return wait_for(f"the window '{title}'", lambda: visible_windows("--name", f"^{title}$"))


def wait_until_active(window):
    wait_for("the window to get the keyboard", lambda: output("xdotool", "getwindowfocus") == window)


def log_lines():
    """Each complete line, from its module id on. The log is in Windows' ANSI code page."""
    return re.findall(r"(M:\d+ .*)\r\n", LOG.read_bytes().decode("cp1252")) if LOG.exists() else []


def error_codes():
    return sorted(int(match[1]) for line in log_lines() if (match := re.match(r"M:\d+ E:(\d+)", line)))


def bounds(window):
    """Left, top, width and height of a window inside the window manager's frame."""
    info = output("xwininfo", "-id", window)
    return [int(re.search(rf"{name}: +(-?\d+)", info)[1])
            for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]


def locate(window, layout, place):
    """A place of the layout, in pixels of the window as large as it is now."""
    _, _, width, height = bounds(window)
    (x, y), (design_width, design_height) = layout.places[place], layout.design
    menu = layout.menu_height
    return x * width // design_width, menu + y * (height - menu) // design_height


def click_at(window, x, y, times=1):
    left, top, _, _ = bounds(window)
    xdotool("mousemove", left + x, top + y, "click", "--delay", 1, "--repeat", times, 1)


class Sample:
    """The running sample, once it shows its first mask."""

    def __init__(self, style, process):
        self.layout = LAYOUTS[style]
        self.process = process
        self.lines_read = 0
        self.expect(on_top("Overview"))
        self.window = find_window(TITLE)
        wait_until_active(self.window)

    def bounds(self):
        return bounds(self.window)

    def locate(self, place):
        return locate(self.window, self.layout, place)

    def color_at(self, place):
        crop = "1x1+{}+{}".format(*self.locate(place))
        pixel = output("import", "-silent", "-window", self.window, "-crop", crop, "-depth", "8", "txt:-")
        return tuple(bytes.fromhex(re.search(r" #(\w{6})", pixel)[1]))

    def click(self, place, *lines, times=1):
        """Clicks a key of the layout, and waits for `lines`."""
        self.click_at(*self.locate(place), times)
        self.expect(*lines)

    def click_at(self, x, y, times=1):
        click_at(self.window, x, y, times)

    def press(self, keys, *lines):
        """Presses keys, named as xdotool does, and waits for `lines`."""
        xdotool("key", *keys.split())
        self.expect(*lines)

    def type(self, text):
        xdotool("type", text)

    def expect(self, *lines):
        """Waits for log lines that begin with these words, in this order, after those seen before."""
        for line in lines:
            self.lines_read = wait_for(f"'{line}'", lambda: self.find(line))

    def skip_log(self):
        self.lines_read = len(log_lines())

    def find(self, words):
        ended = self.process.poll() is not None
        for number, line in enumerate(log_lines()[self.lines_read:], self.lines_read + 1):
            if re.match(rf"M:\d+ +{re.escape(words)}( |$)", line):
                return number
        assert not ended, f"the sample ended with {self.process.returncode} before '{words}'"
        return None

    def expect_clean_exit(self, errors=()):
        """Exit code 0, each mask and module was freed once, and just these error codes were logged."""
        wait_for("the sample to end", lambda: self.process.poll() is not None)
        assert self.process.returncode == 0, f"the sample ended with {self.process.returncode}"
        log = "\n".join(log_lines())
        begun, freed = (Counter(re.findall(rf"(\w+): {call}$", log, re.M)) for call in ("init", "Free"))
        assert begun == freed, f"init: {begun}, Free: {freed}"
        assert error_codes() == sorted(errors), f"error codes: {error_codes()}"

    def close(self, errors=()):
        """Has the window manager close the window."""
        self.press("alt+F4")
        self.expect_clean_exit(errors)


@contextlib.contextmanager
def without_crashes(*command):
    """Wine passes over a crash inside a window procedure, and only says so when asked."""
    environment = os.environ | {"WINEDEBUG": os.environ["WINEDEBUG"] + ",err+seh"}
    with tempfile.TemporaryFile("w+") as messages:
        try:
            with installation.started(*command, env=environment, stderr=messages) as process:
                yield process
        finally:
            messages.seek(0)
            print(text := messages.read(), end="")
        assert "err:seh" not in text, "the sample crashed and went on"


@contextlib.contextmanager
def sample(style, files=None):
    """Runs the sample from a new installation. A failure inside the block prints the end of the log."""
    installation.copy(files)
    with installation.host_for(style), without_crashes("sample.exe", style) as process:
        try:
            yield Sample(style, process)
        except AssertionError:
            print(f"\nThe log of {style} ends with:", *log_lines()[-25:], sep="\n  ")
            raise
