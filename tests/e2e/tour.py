"""tour.py STYLE... | RevuReze: walks through the sample, and writes build/screens/STYLE[-SCREEN].png."""

import subprocess
import sys
import time

import installation
from driver import box, event, key_style, on_top, sample, wait_for, xdotool
from layouts import HMI, LAYOUTS, PANEL, PC, PURE

SCREENS = installation.ROOT / "build/screens"
STILL_SECONDS = 0.25


def shoot(app, name):
    """Takes the window with its frame, as soon as it has stopped changing."""
    xdotool("mousemove", 9999, 9999)
    command = ["import", "-silent", "-frame", "-screen", "-window", app.window]

    seen = set()

    def is_still():
        # Not only the same as the last one: a caret blinks.
        picture = subprocess.run([*command, "ppm:-"], check=True, capture_output=True).stdout
        if picture in seen:
            return True
        seen.add(picture)
        time.sleep(STILL_SECONDS)
        return False

    wait_for("a still picture", is_still)
    path = SCREENS / f"{name}.png"
    subprocess.run([*command, "-strip", path], check=True)
    print(path.relative_to(installation.ROOT), flush=True)


def show_job(app, name):
    """Stops the job on its way. Its end would open a box, so nothing slow may come between."""
    app.click("V1", on_top("Job"))
    app.click("V1", event("kJobChanged", "PUMP-HOUSING-0815", 35))
    app.click("V2", event("kStopJob"))
    shoot(app, name)
    app.click("V6", on_top("Overview"))


def show_tools(app, style):
    cancel = "V4" if app.layout is PURE else "V5"
    app.click("V2", on_top("ToolList"))
    app.click("V2", event("kNextTool"))
    shoot(app, f"{style}-tools")
    app.click("V3", on_top("ToolEditor"))
    shoot(app, f"{style}-editor")
    app.click("V6", on_top("ToolList"))
    app.click("V4", box("kProbeFaultText"))
    shoot(app, f"{style}-box")
    app.click(cancel, on_top("ToolList"))
    app.click("V5", box("kToolNamePrompt"))
    app.type("REAMER_D10")
    shoot(app, f"{style}-input")
    app.click("V5" if app.layout is PURE else "V6", on_top("ToolList"))
    app.click("V6", on_top("Overview"))


def tour(style):
    with sample(style) as app:
        shoot(app, f"{style}-overview")
        show_job(app, style)
        show_tools(app, style)
        if app.layout is PC:
            app.click("V2", on_top("ToolList"))
            app.press("ctrl+t", event("eLayoutToolbar"))
            shoot(app, f"{style}-toolbar")
        elif app.layout is PANEL:
            app.press("F1")
            shoot(app, f"{style}-h-bar")
        app.close()

    if LAYOUTS[style] in (HMI, PURE):
        with sample(style, key_style(1)) as app:
            show_job(app, f"{style}-old-keys")
            app.close()


def tour_revureze():
    """The host chooses this layout for a window of 1280 x 768 on an upper screen of 1280 x 1024."""
    files = {"user/Regie.ini": "[UpperScreen]\nUpperScreen=TRUE\n",
             "oem/sample/quav_face.ini": "[WindowSize]\nWidth=19200\nHeight=11520\n"}
    with sample("OEM_FRAME", files) as app:
        app.press("F3", on_top("ToolList"))
        shoot(app, "OEM_FRAME-RevuReze")
        app.close()


if __name__ == "__main__":
    SCREENS.mkdir(parents=True, exist_ok=True)
    with installation.installed():
        for name in sys.argv[1:]:
            tour_revureze() if name == "RevuReze" else tour(name)
