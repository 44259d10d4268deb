"""The sample and the simulated host, installed on Wine's drive C as they would be on a machine.

The library reads meaning into its own path, so nothing is run from the build folder.
As a program: `installation.py STYLE` opens the sample for a person to use.
"""

import contextlib
import os
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("QUAVFACE_BUILD", ROOT / "build/win64"))
# The loader of the build's architecture, which Wine's own programs, such as cscript, start in.
WINE = os.environ.get("QUAVFACE_WINE", "/usr/lib/wine/wine64")
HOST_TREE = ROOT / "examples/host/tree"
DRIVE = Path(os.environ.get("WINEPREFIX") or sys.exit("Run this through scripts/with-wine.sh.")) / "drive_c"
FOLDER = DRIVE / "oem/sample"
LOG = FOLDER / "sample.log"

PATIENCE = 60  # seconds; only a failure takes that long
STYLES_WITH_HOST = ("OEM_FRAME", "HMI_TRANSP")
PROGRAMS = ("quavface.dll", "examples/sample/sample_masks.dll", "examples/sample/sample.exe",
            "examples/host/host.exe")


def wine(*command):
    subprocess.run([WINE, *command], cwd=FOLDER, check=True, timeout=PATIENCE)


@contextlib.contextmanager
def started(*command, **options):
    """A Windows program that does not outlive the block."""
    with subprocess.Popen([WINE, *command], cwd=FOLDER, **options) as process:
        try:
            yield process
        finally:
            process.kill()


def remove():
    for layer in HOST_TREE.iterdir():
        shutil.rmtree(DRIVE / layer.name, ignore_errors=True)


def copy(files=None):
    """A new installation, with `files` (path from C: to text) added."""
    remove()
    shutil.copytree(HOST_TREE, DRIVE, dirs_exist_ok=True)
    shutil.copytree(ROOT / "examples/sample/data", FOLDER)
    for program in PROGRAMS:
        shutil.copy(BUILD / program, FOLDER)
    for path, text in (files or {}).items():
        (DRIVE / path).write_text(text)


@contextlib.contextmanager
def installed():
    copy()
    try:
        wine("regsvr32", "/s", r"C:\oem\sample\quavface.dll", r"C:\oem\sample\sample_masks.dll")
        yield
    finally:
        remove()


def host(*command):
    """Controls the running host; see examples/host/README.md."""
    wine("host.exe", *command)


@contextlib.contextmanager
def host_for(style):
    """The simulated host, if the style talks to one."""
    if style not in STYLES_WITH_HOST:
        yield
        return
    with started("host.exe") as process:
        host("wait")
        yield
        if process.poll() is None:
            host("quit")
            process.wait(PATIENCE)


def open_sample(style):
    with installed(), host_for(style), started("sample.exe", style) as sample:
        print(f"The sample is opening. While it runs, its log is {LOG}")
        with contextlib.suppress(KeyboardInterrupt):
            return sample.wait()
    return 130


if __name__ == "__main__":
    sys.exit(open_sample(sys.argv[1]))
