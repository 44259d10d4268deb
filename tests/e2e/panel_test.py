"""The styles BoschRexrothBTV40 and MTX: F1 switches the bars, and F2..F9 are the keys of the one shown."""

import tempfile
import unittest
from pathlib import Path

import installation
from driver import box, event, find_window, on_top, sample, wait_for, wait_until_active

BTV40 = "BoschRexrothBTV40"
NO_WINDOW_TO_JUMP_TO = 12
MANUAL_EXIT = 9990


def setUpModule():
    unittest.enterModuleContext(installation.installed())


class PanelTest(unittest.TestCase):
    def test_both_bars_reach_the_module(self):
        for style, etc in ((BTV40, "F10"), ("MTX", "F1 shift+F1")):
            with self.subTest(style), sample(style) as app:
                # The same key and the same place, on either bar.
                app.press("F1 F4", event("kShowTools"), on_top("ToolList"))
                app.press("F4", event("kNextTool"))
                app.click("V1", event("kPreviousTool"))
                app.press("F1")
                app.click("H1", event("kShowJob"), on_top("Job"))
                app.press(etc, event("eKeyEtc"), on_top("ToolList"))

                app.press("F5", on_top("ToolEditor"))
                app.type("PROBE\t60")
                app.press("F8", event("kToolChanged", "PROBE", 60), on_top("ToolList"))

                app.press("F6", box("kProbeFaultText"))
                app.press("x F9", "answer 4", on_top("ToolList"))
                app.click("V4", box("kProbeFaultText"))
                app.click("V5", "answer 2", on_top("ToolList"))

                app.click("RECALL", event("kBack"), on_top("Overview"))
                app.press("F1 F9", box("kExitQuestion"))
                app.press("F9", "answer 6")
                app.expect_clean_exit()

    def test_btv40_takes_f10_and_alt_keys_from_a_text_box(self):
        with sample(BTV40) as app:
            app.press("alt+F3", on_top("Job"))
            app.press("F5", box("kJobNamePrompt"))
            # Neither may open a menu, which would swallow the next letter.
            app.press("a F10 b alt c alt+F9", "answer 'abc'", on_top("Job"))
            # Tries to jump with the last modifier, and again with the letter.
            app.press("shift+ctrl+alt+j")
            app.click("EXIT")
            app.expect_clean_exit([NO_WINDOW_TO_JUMP_TO, NO_WINDOW_TO_JUMP_TO, MANUAL_EXIT])

    def test_btv40_jumps_to_the_other_application(self):
        program = installation.BUILD / "tests/e2e/other_application.exe"
        with tempfile.NamedTemporaryFile() as states, installation.started(program, stdout=states):
            def wait_until_it_is(state):
                wait_for(f"it to be {state}", lambda: Path(states.name).read_text().split()[-1:] == [state])

            wait_until_active(find_window("Indramat"))
            with sample(BTV40) as app:
                app.press("F4", on_top("ToolList"))
                app.press("F5", on_top("ToolEditor"))
                wait_until_it_is("inactive")
                app.press("shift+ctrl+alt+j")
                wait_until_it_is("active")
