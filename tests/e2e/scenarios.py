"""What the menu must do when a person uses it, as a table of cases that the
end-to-end drivers play against a real menu on a real display.

Positions are the window's own pixels at 96 dpi (15 twips to the pixel).
Paths are relative to the collection's top folder, the folder the menu is
started from.
"""

from dataclasses import dataclass, field

WINDOW_TITLE = "Stakro Gallery"
WINDOW_SIZE = (540, 380)

# Centres of the controls, from their stored twips.
BUTTONS = {
    "Run": (476, 131),
    "register": (477, 194),
    "contest": (476, 258),
    "exit_btn": (477, 315),
}
FIRST_ITEM = (120, 121)  # "3D Sumpway", the first title of the sorted list


@dataclass(frozen=True)
class Key:
    """Keys pressed while the menu has the focus, in xdotool's names."""
    names: tuple


@dataclass(frozen=True)
class Click:
    at: tuple
    double: bool = False


@dataclass(frozen=True)
class DismissMessage:
    """A message box from the menu must come up; it is dismissed with Enter."""


@dataclass(frozen=True)
class CloseWindow:
    """The system asks the window to close, as a desktop's close command does."""


@dataclass(frozen=True)
class Launched:
    program: str
    folder: str
    arguments: tuple = ()


@dataclass
class Scenario:
    name: str
    steps: list
    launched: list = field(default_factory=list)
    removed: tuple = ()  # folders or files taken out of the collection first
    word_processor: str = "none"  # "none", "top folder", "on PATH" or "opener only"
    platforms: tuple = ("linux", "windows")
    games_keep_running: bool = False  # launched stand-ins stay up until closed
    menu_ends: bool = False


SCENARIOS = [
    Scenario(
        "a title chosen with the keyboard and Run pressed with Space starts its game from its folder",
        [Key(("Home", "Tab", "space"))],
        [Launched("3dsump.exe", "stakro/3D-Sumpway")],
    ),
    Scenario(
        "Enter on a focused Run presses it, and a second press starts a second copy",
        # Home first: in a Windows list with nothing selected, the first key
        # only selects the first title.
        [Key(("Home", "End", "Tab", "Return", "Return"))],
        [Launched("zelkro.exe", "stakro/Zelkro"), Launched("zelkro.exe", "stakro/Zelkro")],
    ),
    Scenario(
        "Enter presses a button that has the focus from a click",
        [Click(BUTTONS["contest"]), Key(("Return",))],
        [Launched("write.exe", ".", ("Contest.doc",)), Launched("write.exe", ".", ("Contest.doc",))],
        word_processor="top folder",
    ),
    Scenario(
        "Tab and Shift+Tab go round the controls in the stored order",
        [
            Key(("Tab", "Tab", "Tab", "space")),  # proggy, Run, exit_btn, register
            Key(("Tab", "Return")),  # contest
            Key(("Tab", "Home", "Tab", "Return")),  # round to proggy, then Run
            Key(("shift+Tab",) * 4 + ("Return",)),  # back round to exit_btn
        ],
        [
            Launched("write.exe", ".", ("Registration.doc",)),
            Launched("write.exe", ".", ("Contest.doc",)),
            Launched("3dsump.exe", "stakro/3D-Sumpway"),
        ],
        word_processor="top folder",
        menu_ends=True,
    ),
    Scenario(
        "the list keeps the shared order: a space before any letter, Zelkro last",
        [Key(("Home",) + ("Down",) * 20 + ("Tab", "space")), Key(("shift+Tab", "End", "Tab", "space"))],
        [Launched("install.exe", "stakro/Kro-Go"), Launched("zelkro.exe", "stakro/Zelkro")],
    ),
    Scenario(
        "a double-click on a title starts its game",
        [Click(FIRST_ITEM, double=True)],
        [Launched("3dsump.exe", "stakro/3D-Sumpway")],
    ),
    Scenario(
        "Run with nothing selected does nothing",
        [Click(BUTTONS["Run"])],
        [],
    ),
    Scenario(
        "Enter and Esc in the list do nothing",
        [Key(("Home", "Return", "Escape"))],
        [],
    ),
    Scenario(
        "a missing game folder is reported and the menu stays open",
        # The focus comes back to Run once the message is dismissed.
        [Key(("Home", "Tab", "space")), DismissMessage(), Key(("shift+Tab", "End", "Tab", "space"))],
        [Launched("zelkro.exe", "stakro/Zelkro")],
        removed=("stakro/3D-Sumpway",),
    ),
    Scenario(
        "a missing program is reported and the menu stays open",
        [Click(FIRST_ITEM), Click(BUTTONS["Run"]), DismissMessage()],
        [],
        removed=("stakro/3D-Sumpway/3dsump.exe",),
    ),
    Scenario(
        "Register and Stakro Contest open their documents from the top folder, after a game too",
        [Click(BUTTONS["register"]), Click(FIRST_ITEM), Click(BUTTONS["Run"]), Click(BUTTONS["contest"])],
        [
            Launched("write.exe", ".", ("Registration.doc",)),
            Launched("3dsump.exe", "stakro/3D-Sumpway"),
            Launched("write.exe", ".", ("Contest.doc",)),
        ],
        word_processor="top folder",
    ),
    Scenario(
        "the word processor first on PATH opens each document from the top folder",
        [Click(BUTTONS["contest"]), Click(BUTTONS["register"])],
        [Launched("write.exe", ".", ("Contest.doc",)), Launched("write.exe", ".", ("Registration.doc",))],
        word_processor="on PATH",
        platforms=("linux",),
    ),
    Scenario(
        "with no word processor anywhere the desktop's opener gets the document",
        [Click(BUTTONS["register"])],
        [Launched("xdg-open", ".", ("Registration.doc",))],
        word_processor="opener only",
        platforms=("linux",),
    ),
    Scenario(
        "Exit ends the menu and what it started keeps running",
        # Tab from Run goes to Exit, the lowest button; keys reach the menu
        # even where the game's window covers it.
        [Click(FIRST_ITEM), Click(BUTTONS["Run"]), Key(("Tab", "space"))],
        [Launched("3dsump.exe", "stakro/3D-Sumpway")],
        games_keep_running=True,
        menu_ends=True,
    ),
    Scenario(
        "closing the window at the system's request ends the menu",
        [CloseWindow()],
        [],
        menu_ends=True,
    ),
]
