"""Where an operator finds the keys of each style: their centres, in twips of the window's design."""

from dataclasses import dataclass


@dataclass
class Layout:
    places: dict
    design: tuple = (9600, 7200)
    menu_height: int = 0  # pixels of the window above the area that the design fills


def row(name, x, y, dx=0, dy=0, numbers=range(8)):
    return {f"{name}{i}": (x + i * dx, y + i * dy) for i in numbers}


PC = Layout(
    row("H", 530, 5880, dx=1200) | row("V", 8930, 310, dy=700)
    # A corner of the toolbar's icons, counted from the left, while no key between them is empty.
    | row("ICON", 190, 240, dx=650)
    | {"RECALL": (185, 6355), "ETC": (9285, 6355)},
    design=(9480, 6795), menu_height=19)

HMI = Layout(
    row("H", 600, 6960, dx=1200) | row("V", 9020, 790, dy=800)
    | {"RECALL": (160, 6565), "ETC": (8260, 6565), "EXIT": (400, 250), "VERSION": (7300, 6565)})

PURE = Layout(
    row("V", 9020, -650, dy=1150, numbers=range(1, 7))
    | {"RECALL": (160, 6965), "ETC": (8260, 6965)})

# The two bars take turns in one place. In MTX the masks cover the exit button.
PANEL = Layout(
    row("H", 570, 6990, dx=1200) | row("V", 570, 6990, dx=1200)
    | {"RECALL": (165, 6455), "EXIT": (450, 6430)})

LAYOUTS = {
    "WINDOWS_PC": PC,
    "PC_TRANSP": PC,
    "OEM_FRAME": HMI,
    "ZUL_Offline": HMI,
    "HMI_TRANSP": HMI,
    "HMI_PURE": PURE,
    "BoschRexrothBTV40": PANEL,
    "MTX": PANEL,
}
