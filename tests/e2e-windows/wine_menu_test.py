#!/usr/bin/env python3
"""The Windows menu end to end: the cross-built program runs under Wine on an
Xvfb screen of its own, driven with xdotool through the scenarios of
tests/e2e/scenarios.py that are marked for Windows, with stand-ins for the
games and the word processor.

    wine_menu_test.py --menu stakro-menu.exe --stand-in stakro-stand-in-windows.exe
        --lay-out stakro-lay-out-collection --documents DIR --picture title.bmp [unittest options]

One 32-bit Wine prefix in a temporary folder serves every scenario. Each
scenario's collection is linked as drive S: and the menu is started with the
collection's top folder as its current directory, which makes that folder
the root of the current drive.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
import scenarios  # noqa: E402
from scenarios import Click, CloseWindow, DismissMessage, Key  # noqa: E402

SCREEN = (1024, 768)
DRIVE = "s:"
WAIT_SECONDS = 60
DPI_KEY = r"HKCU\Control Panel\Desktop"


def windows_path(path):
    """A Unix path as Wine's Z: drive, the whole file system, shows it."""
    return "Z:" + str(path).replace("/", "\\")


def wait_until(what, probe, seconds=WAIT_SECONDS):
    """Polls probe until it answers something true, and returns that answer."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting: {what}")
        time.sleep(0.05)


def read_bmp(path):
    """The rows of a 24-bit bottom-up BMP, top row first, as bytes of RGB."""
    data = Path(path).read_bytes()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little")
    height = int.from_bytes(data[22:26], "little")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * stride
        bgr = data[start : start + width * 3]
        rows.append(bytes(channel for pixel in zip(bgr[2::3], bgr[1::3], bgr[0::3]) for channel in pixel))
    return width, height, rows


class WineDesktop:
    """An Xvfb screen and a fresh Wine prefix, both this test's own."""

    def __init__(self, root):
        read_end, write_end = os.pipe()
        width, height = SCREEN
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write_end],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env = dict(
            os.environ,
            DISPLAY=f":{number}",
            WINEPREFIX=str(root / "prefix"),
            WINEARCH="win32",
            WINEDLLOVERRIDES="mscoree,mshtml=",  # no offer to install .NET or a browser engine
            WINEDEBUG="-all",
        )
        for variable in ("STAKRO_STAND_IN_LOG", "STAKRO_STAND_IN_HOLD"):
            self.env.pop(variable, None)
        self.log = open(root / "wine-prefix.out", "w")
        self.run("wineboot", "-i")
        # Without a window manager, Wine would otherwise wait for one on
        # every window it closes.
        self.run("wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f")
        self.dpi = 96
        self.wait_for_wine_to_end()

    def run(self, *command):
        subprocess.run(command, env=self.env, stdout=self.log, stderr=subprocess.STDOUT, check=True, timeout=120)

    def set_dpi(self, dpi):
        if dpi != self.dpi:
            self.run("wine", "reg", "add", DPI_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
            self.wait_for_wine_to_end()
            self.dpi = dpi

    def wait_for_wine_to_end(self):
        """Waits until every program in the prefix has ended."""
        subprocess.run(["wineserver", "-w"], env=self.env, check=True, timeout=WAIT_SECONDS)

    def end_wine(self):
        subprocess.run(["wineserver", "-k"], env=self.env, check=False)
        self.wait_for_wine_to_end()

    def close(self):
        self.end_wine()
        self.log.close()
        self.xvfb.terminate()
        self.xvfb.wait()

    def x(self, *command):
        """An X tool's output; None when it fails (xdotool finding nothing)."""
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, check=False)
        return done.stdout if done.returncode == 0 else None

    def windows_titled(self, title):
        found = self.x("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$")
        return found.split() if found else []

    def focused_window(self):
        return (self.x("xdotool", "getwindowfocus") or "").strip()

    def geometry(self, window):
        info = self.x("xwininfo", "-id", window) or ""
        numbers = {
            key: int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))
            for key, label in [
                ("left", "Absolute upper-left X"),
                ("top", "Absolute upper-left Y"),
                ("width", "Width"),
                ("height", "Height"),
            ]
        }
        numbers["title"] = re.search(r'WM_NAME\(\w+\) = "(.*)"', self.x("xprop", "-id", window, "WM_NAME")).group(1)
        return numbers

    def screenshot_rows(self, left, top, width, height):
        """The screen's pixels in a rectangle, a row of RGB bytes each."""
        ppm = subprocess.run(
            ["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth", "8", "ppm:-"],
            env=self.env,
            capture_output=True,
            check=True,
        ).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        pixels = ppm[header.end() :]
        return [pixels[y * width * 3 : (y + 1) * width * 3] for y in range(height)]

    def key(self, names):
        subprocess.run(["xdotool", "key", "--delay", "40", *names], env=self.env, check=True)

    def click(self, x, y, count=1):
        subprocess.run(
            ["xdotool", "mousemove", "--sync", str(x), str(y), "click", "--repeat", str(count), "--delay", "100", "1"],
            env=self.env,
            check=True,
        )


class Run:
    """One scenario's collection, menu and stand-ins."""

    def __init__(self, desktop, paths, scenario, dpi=96):
        self.desktop = desktop
        self.scenario = scenario
        self.dpi = dpi
        self.folder = Path(tempfile.mkdtemp(prefix="scenario-", dir=paths.root))
        self.top = self.folder / "top"
        self.log = self.folder / "stand-ins.log"
        self.release = self.folder / "release"
        subprocess.run([paths.lay_out, self.top, paths.stand_in, paths.documents], check=True)
        if scenario.word_processor == "top folder":
            shutil.copy(paths.stand_in, self.top / "write.exe")
        for name in scenario.removed:
            doomed = self.top / name
            shutil.rmtree(doomed) if doomed.is_dir() else doomed.unlink()
        drive = Path(desktop.env["WINEPREFIX"]) / "dosdevices" / DRIVE
        link = drive.with_name(DRIVE + ".new")
        link.symlink_to(self.top)
        link.replace(drive)
        self.menu = None
        self.output = None
        self.window = None

    def start(self, menu):
        env = dict(self.desktop.env, STAKRO_STAND_IN_LOG=windows_path(self.log))
        if self.scenario.games_keep_running:
            env["STAKRO_STAND_IN_HOLD"] = windows_path(self.release)
        self.desktop.set_dpi(self.dpi)
        # A server that ends with the last program, so that waiting for it
        # waits for every stand-in the menu launched.
        subprocess.run(["wineserver", "-p0"], env=env, check=False)
        self.output = open(self.folder / "menu.out", "w")
        self.menu = subprocess.Popen(
            ["wine", str(menu)],
            cwd=self.top,
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=self.output,
            stderr=subprocess.STDOUT,
        )
        self.window = wait_until("the menu's window", self.menu_window)
        wait_until("the keyboard focus in the menu", lambda: self.desktop.focused_window() == self.window)

    def menu_window(self):
        if self.menu.poll() is not None:
            raise AssertionError(f"the menu ended with code {self.menu.returncode}")
        found = self.desktop.windows_titled(scenarios.WINDOW_TITLE)
        return found[0] if len(found) == 1 else None

    def message_box(self):
        others = [window for window in self.desktop.windows_titled(scenarios.WINDOW_TITLE) if window != self.window]
        return others[0] if others else None

    def on_screen(self, at):
        geometry = self.desktop.geometry(self.window)
        return geometry["left"] + at[0], geometry["top"] + at[1]

    def play(self, step):
        if isinstance(step, Key):
            self.desktop.key(step.names)
        elif isinstance(step, Click):
            self.desktop.click(*self.on_screen(step.at), count=2 if step.double else 1)
        elif isinstance(step, DismissMessage):
            box = wait_until("a message box", self.message_box)
            self.desktop.key(("Return",))
            wait_until("the message box to close", lambda: box not in self.desktop.windows_titled(scenarios.WINDOW_TITLE))
        elif isinstance(step, CloseWindow):
            self.desktop.key(("alt+F4",))  # the system's own close command
        else:
            raise ValueError(f"no such step: {step}")

    def finish(self):
        """Ends the menu where the scenario leaves it open, and waits for
        every stand-in it launched to end."""
        if not self.scenario.menu_ends:
            assert self.menu_window() == self.window, "the menu stays open"
            self.desktop.key(("alt+F4",))
        code = self.menu.wait(timeout=WAIT_SECONDS)
        assert code == 0, f"the menu ended with code {code}"
        if self.scenario.games_keep_running:
            launched = len(self.scenario.launched)
            wait_until("the stand-ins to start", lambda: len(self.records()) >= launched)
            assert all(record[0] == "ran" for record in self.records()), "a stand-in ended with the menu"
            self.release.touch()
        self.desktop.wait_for_wine_to_end()

    def records(self):
        if not self.log.exists():
            return []
        return [tuple(line.split("\t")) for line in self.log.read_text(encoding="utf-8").splitlines()]

    def expected_records(self):
        """What the stand-ins record for the scenario's launches, in any order:
        the folder on drive S: and the command line as the menu gave it."""
        events = ["ran", "released"] if self.scenario.games_keep_running else ["ran"]
        return sorted(
            (
                event,
                DRIVE.upper() + "\\" + ("" if launch.folder == "." else launch.folder.replace("/", "\\")),
                " ".join((launch.program, *launch.arguments)),
            )
            for launch in self.scenario.launched
            for event in events
        )

    def wine_output(self):
        output = self.folder / "menu.out"
        return output.read_text(errors="replace") if output.exists() else ""

    def close(self):
        if self.menu is not None and self.menu.poll() is None:
            self.desktop.end_wine()
            self.menu.wait()
        if self.output is not None:
            self.output.close()


class WindowsMenuUnderWine(unittest.TestCase):
    paths = None

    @classmethod
    def setUpClass(cls):
        cls.paths.root = Path(tempfile.mkdtemp(prefix="stakro-wine-"))
        cls.desktop = WineDesktop(cls.paths.root)
        cls.picture = read_bmp(cls.paths.picture)

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()
        shutil.rmtree(cls.paths.root)

    def test_theWindowShowsCentredUnderItsTitleWithThePictureUnscaled(self):
        width, height = scenarios.WINDOW_SIZE
        centred = {"left": (SCREEN[0] - width) // 2, "top": (SCREEN[1] - height) // 2}
        self.check_window(96, {"title": scenarios.WINDOW_TITLE, **centred, "width": width, "height": height})

    def test_at120DpiTheWindowIsBuiltInRealPixelsAndThePictureStaysUnscaled(self):
        # 12 twips to the pixel: 8100 x 5700 twips, centred to the nearest pixel.
        self.check_window(120, {"title": scenarios.WINDOW_TITLE, "left": 175, "top": 147, "width": 675, "height": 475})

    def test_scenarios(self):
        for scenario in scenarios.SCENARIOS:
            if "windows" in scenario.platforms:
                with self.subTest(scenario.name):
                    self.play(Run(self.desktop, self.paths, scenario), scenario.steps)

    def check_window(self, dpi, expected):
        run = Run(self.desktop, self.paths, scenarios.Scenario("window", []), dpi)
        self.play(run, [], on_start=lambda: self.check_shown_window(run, expected))

    def check_shown_window(self, run, expected):
        geometry = self.desktop.geometry(run.window)
        self.assertEqual(geometry, expected)
        # The picture unscaled at the top-left corner, where the band above
        # the controls shows it whole; what it leaves uncovered is one colour.
        picture_width, _, picture_rows = self.picture
        band = 100
        shown = self.desktop.screenshot_rows(geometry["left"], geometry["top"], geometry["width"], band)
        for y in range(band):
            self.assertEqual(shown[y][: picture_width * 3], picture_rows[y], f"picture row {y}")
        beside = {row[x : x + 3] for row in shown for x in range(picture_width * 3, len(row), 3)}
        self.assertLessEqual(len(beside), 1, "the window beside the picture is not one colour")

    def play(self, run, steps, on_start=None):
        try:
            run.start(self.paths.menu)
            if on_start:
                on_start()
            for number, step in enumerate(steps, 1):
                try:
                    run.play(step)
                except AssertionError as error:
                    raise AssertionError(f"step {number}, {step}: {error}") from error
            run.finish()
            self.assertEqual(sorted(run.records()), run.expected_records())
        except BaseException:
            # What Wine printed helps to tell a fault of the menu from one of Wine.
            print(f"\nThe stand-ins recorded {run.records()}; Wine said:\n{run.wine_output()}", file=sys.stderr)
            raise
        finally:
            run.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--menu", type=Path, required=True)
    parser.add_argument("--stand-in", type=Path, required=True)
    parser.add_argument("--lay-out", type=Path, required=True)
    parser.add_argument("--documents", type=Path, required=True)
    parser.add_argument("--picture", type=Path, required=True)
    paths, rest = parser.parse_known_args()
    for name in ("menu", "stand_in", "lay_out", "documents", "picture"):
        setattr(paths, name, getattr(paths, name).resolve())
    for path in (paths.menu, paths.stand_in, paths.lay_out, paths.documents, paths.picture):
        if not path.exists():
            parser.error(f"{path} is missing (scripts/build-windows builds the Windows programs)")
    WindowsMenuUnderWine.paths = paths
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
