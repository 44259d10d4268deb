"""The styles WINDOWS_PC and PC_TRANSP, and what all styles share: masks, boxes, timers and closing."""

import configparser
import contextlib
import math
import subprocess
import unittest

import installation
from driver import IDS, box, event, on_top, sample, visible_windows, wait_for, xdotool

STYLES = ("WINDOWS_PC", "PC_TRANSP")
FACE_INI = "oem/sample/Face.ini"
AREAS, OPTIONS = 50, 140  # pixels along the menu bar
BLUE, DISABLED_GREY = (45, 115, 190), (180, 188, 198)


def setUpModule():
    unittest.enterModuleContext(installation.installed())


@contextlib.contextmanager
def german_keyboard():
    """For a letter that has no key, xdotool borrows one for less time than a busy Wine needs."""
    subprocess.run(["setxkbmap", "de"], check=True)
    try:
        yield
    finally:
        subprocess.run(["setxkbmap", "us"], check=True)


def choose(app, menu_x, item):
    """Opens a menu with the mouse, and clicks its item with that number."""
    windows = visible_windows("--class", "sample.exe")
    app.click_at(menu_x, app.layout.menu_height // 2)
    wait_for("the menu", lambda: visible_windows("--class", "sample.exe") != windows)
    app.click_at(menu_x + 20, app.layout.menu_height + 11 + 17 * item)


def wait_for_icons(app, first_color):
    """The toolbar and the mirror menu follow the keys a moment later."""
    wait_for("the toolbar", lambda: math.dist(app.color_at("ICON0"), first_color) < 10)


def saved_size():
    ini = configparser.ConfigParser()
    ini.read(installation.DRIVE / FACE_INI)
    return tuple(ini.getint("Size", key, fallback=0) for key in ("Width", "Height"))


class PcTest(unittest.TestCase):
    def test_clicks_and_function_keys_reach_the_module(self):
        for style in STYLES:
            with self.subTest(style), sample(style) as app:
                app.click("H1", event("kShowJob"), on_top("Job"))
                app.click("ETC", event("eKeyEtc"), on_top("ToolList"))
                app.click("V2", event("kNextTool"), event("kNextTool"), times=2)
                app.click("RECALL", event("kBack"), on_top("Overview"))
                app.press("shift+F9", event("eKeyEtc"), on_top("Job"))
                app.press("F9", event("kBack"), on_top("Overview"))
                app.press("F3", event("kShowTools"), on_top("ToolList"))

                # From here on a text box has the focus. A bad number keeps the mask, and gets the focus.
                app.press("shift+F4", on_top("ToolEditor"))
                app.type("PROBE\tlong\t2,5")
                app.press("shift+F7", event("kSaveTool"))
                app.type("60")
                app.press("shift+F7", "ToolEditorMask: Free", event("kToolChanged", "PROBE", 60, 2.5))
                app.close()

    def test_each_kind_of_box_brings_its_answer(self):
        with german_keyboard(), sample("WINDOWS_PC") as app:
            app.click("H2", on_top("ToolList"))
            app.click("V4", box("kProbeFaultText"))
            app.click("V6", "answer 5", on_top("ToolList"))

            app.click("V5", box("kToolNamePrompt"))
            app.type("Fräser Ä")
            app.press("shift+F8", event("eMsgBoxResult", 1, IDS["kToolNamePrompt"], "Fräser Ä"))
            app.expect(on_top("ToolList"))

            app.click("H1", on_top("Job"))
            app.click("V3", box("kJobNamePrompt"))
            app.type("Gehäuse größer, Tür")
            app.click("V7", "answer 'Gehäuse größer, Tür'", on_top("Job"))

            app.click("V1", event("kStartJob"), box("kJobFinishedText"))
            app.click("V7", event("eMsgBoxResult", 1, IDS["kJobFinishedText"]), on_top("Job"))
            app.close()

    def test_menu_mirror_menu_shortcut_and_toolbar_reach_the_module(self):
        for style in STYLES:
            with self.subTest(style), sample(style) as app:
                choose(app, OPTIONS, 1)
                app.expect(event("kSwitchView"), event("eLayoutToolbar"))
                wait_for_icons(app, BLUE)
                app.click("ICON1", event("kShowTools"), on_top("ToolList"))
                wait_for_icons(app, DISABLED_GREY)
                app.click("ICON5", event("kBack"), on_top("Overview"))
                wait_for_icons(app, BLUE)
                app.click("ICON3", event("kSwitchView"), event("eLayoutSoftkey"))

                choose(app, AREAS, 2)
                app.expect(event("kShowTools"), on_top("ToolList"))
                app.click("V3", on_top("ToolEditor"))
                app.press("ctrl+l", event("kSwitchLanguage"), event("eActiveLanguage", "GR"))
                app.close()

    def test_a_new_size_scales_the_keys_and_is_kept_for_the_next_start(self):
        with sample("WINDOWS_PC") as app:
            _, _, width, height = app.bounds()
            wait_for("the first size in Face.ini", lambda: all(saved_size()))
            larger = tuple(twips + 15 * pixels for twips, pixels in zip(saved_size(), (300, 200)))
            xdotool("windowsize", app.window, width + 300, height + 200)
            wait_for("the new size in Face.ini", lambda: saved_size() == larger)
            app.click("V2", on_top("ToolList"))
            app.click("H0", on_top("Overview"))
            app.close()

        with sample("WINDOWS_PC", {FACE_INI: (installation.DRIVE / FACE_INI).read_text()}) as app:
            self.assertEqual(app.bounds()[2:], [width + 300, height + 200])
            app.click("V2", on_top("ToolList"))
            app.close()

    def test_every_way_of_closing_frees_everything_once(self):
        def face_close(app):
            app.click("H7", box("kExitQuestion"))
            app.click("V7", "answer 6")

        def shutdown_event_with_stacked_masks(app):
            app.click("V3", on_top("ToolEditor"))
            app.press("ctrl+q", "ToolEditorMask: Free", "ToolListMask: Free", "Application: Free")

        def shutdown_event_while_a_box_waits(app):
            app.click("V4", box("kProbeFaultText"))
            app.press("ctrl+q", "answer -20")

        def close_box_while_a_box_waits(app):
            app.click("H1", on_top("Job"))
            app.click("V3", box("kJobNamePrompt"))
            app.type("unsent")
            app.press("alt+F4", "answer ''")

        for close in (face_close, shutdown_event_with_stacked_masks, shutdown_event_while_a_box_waits,
                      close_box_while_a_box_waits):
            with self.subTest(close.__name__), sample("WINDOWS_PC") as app:
                app.click("H2", on_top("ToolList"))
                close(app)
                app.expect("FaceOpen returned 0")
                app.expect_clean_exit()

    def test_an_unknown_style_is_refused(self):
        with installation.started("sample.exe", "NO_SUCH_STYLE") as process:
            self.assertEqual(process.wait(installation.PATIENCE), 255)
