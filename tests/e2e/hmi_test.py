"""The four HMI styles, and the link to the host."""

import shutil
import subprocess
import unittest

import installation
from driver import (box, click_at, error_codes, event, find_window, key_style, locate, log_lines, on_top,
                    sample, wait_for)
from installation import PATIENCE, host
from layouts import PURE

MANUAL_EXIT = 9990
LOST_LINKS = [1, 11, 12, 13]


def setUpModule():
    unittest.enterModuleContext(installation.installed())


def line_number(words):
    return next(number for number, line in enumerate(log_lines()) if line.endswith(words))


def device_events():
    events = (line.split(maxsplit=1)[1] for line in log_lines())
    return [words for words in events if words.startswith(("LevelHasChanged", "ZULActive", "VrmReady"))]


def wait_for_first_values(app):
    """Each link brings its present value; level and ready state come again a second after ZULActive."""
    wait_for("the host's first values", lambda: device_events().count("VrmReady 1") == 2)
    app.skip_log()


class HmiTest(unittest.TestCase):
    def test_clicks_and_function_keys_reach_the_module_in_both_key_styles(self):
        for style in ("OEM_FRAME", "ZUL_Offline", "HMI_TRANSP"):
            for mode in (0, 1):
                with self.subTest(style, mode=mode), sample(style, key_style(mode)) as app:
                    app.click("H1", event("kShowJob"), on_top("Job"))
                    app.click("RECALL", event("kBack"), on_top("Overview"))
                    app.click("ETC", event("eKeyEtc"), on_top("Job"))
                    app.press("F3", event("kShowTools"), on_top("ToolList"))
                    app.click("V3", on_top("ToolEditor"))
                    app.type("PROBE\t60")
                    app.press("shift+F7", event("kToolChanged", "PROBE", 60), on_top("ToolList"))
                    app.click("V4", box("kProbeFaultText"))
                    app.click("V7", "answer 4", on_top("ToolList"))
                    app.close()

    def test_hmi_pure_returns_at_once_and_runs_in_the_clients_loop(self):
        for mode in (0, 1):
            with self.subTest(mode=mode), sample("HMI_PURE", key_style(mode)) as app:
                self.assertLess(line_number("FaceOpen returned 0"), line_number(event("eFaceStartup")))
                app.click("ETC", event("eKeyEtc"), on_top("Job"))
                app.click("RECALL", event("kBack"), on_top("Overview"))
                app.click("V2", event("kShowTools"), on_top("ToolList"))
                app.click("V3", on_top("ToolEditor"))
                app.type("PROBE\t60")
                app.click("V6", event("kToolChanged", "PROBE", 60), on_top("ToolList"))
                app.click("V6", on_top("Overview"))
                app.click("V6", box("kExitQuestion"))
                if mode == 0:
                    app.click("V6", "answer 6")
                else:
                    app.press("alt+F4", "answer -20")
                app.expect_clean_exit()

    def test_the_script_of_a_few_lines_gets_its_answer(self):
        installation.copy()
        shutil.copy(installation.ROOT / "examples/hello.vbs", installation.FOLDER)
        command = ("cscript", "//nologo", "hello.vbs")
        with installation.started(*command, stdout=subprocess.PIPE, text=True) as script:
            window = find_window("Hello")
            click_at(window, *locate(window, PURE, "V6"))  # Yes, in the plain English of a face without texts
            self.assertEqual(script.communicate(timeout=PATIENCE)[0].strip(), "Started")
            self.assertEqual(script.returncode, 0)

    def test_the_hosts_changes_reach_the_client_in_order(self):
        with sample("OEM_FRAME") as app:
            wait_for_first_values(app)
            first = len(device_events())

            for item, value, line in (("language", "GR", event("eActiveLanguage", "GR")),
                                      ("level", "5", "LevelHasChanged 5"),
                                      ("ready", "0", "VrmReady 0"),
                                      ("application", "Machine", "ZULActive 0")):
                host("set", item, value)
                app.expect(line)

            # Held back while another application is shown. Invalid data changes nothing.
            for item, value in (("level", "2"), ("level", "#error"), ("ready", "8"), ("application", "ZUL")):
                host("set", item, value)
            app.expect("VrmReady 1")
            self.assertEqual(device_events()[first:], ["LevelHasChanged 5", "VrmReady 0", "ZULActive 0",
                                                       "ZULActive 1", "LevelHasChanged 2", "VrmReady 1"])
            app.click("EXIT")
            app.expect_clean_exit([MANUAL_EXIT])

    def test_hmi_transp_follows_the_hosts_language(self):
        with sample("HMI_TRANSP") as app:
            host("set", "language", "GR")
            app.expect(event("eActiveLanguage", "GR"))
            app.click("VERSION", times=2)
            app.expect_clean_exit()

    def test_the_keys_work_on_while_the_host_hangs_and_after_it_has_died(self):
        with sample("OEM_FRAME") as app:
            wait_for_first_values(app)
            host("hang")
            app.click("H1", on_top("Job"))
            host("resume")
            host("crash")
            wait_for("each link to report its loss", lambda: error_codes() == LOST_LINKS)
            app.click("H2", on_top("ToolList"))
            app.close(LOST_LINKS)
