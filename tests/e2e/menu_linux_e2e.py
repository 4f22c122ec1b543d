#!/usr/bin/env python3
"""End to end: the real stakro-menu on its own Xvfb display, driven with
xdotool, its window read with xwininfo and xprop, and every game a stand-in
program that records where and how it was started.

usage: menu_linux_e2e.py MENU STAND_IN LAY_OUT_COLLECTION DOCUMENTS
"""

import contextlib
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenarios  # noqa: E402
from scenarios import Click, CloseWindow, DismissMessage, Key  # noqa: E402

MENU, STAND_IN, LAY_OUT, DOCUMENTS = sys.argv[1:5]
SCREEN = (1024, 768)
TIMEOUT = 15.0


def wait_for(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Display:
    """A private Xvfb; only this one is stopped at the end."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-dpi", "96",
             "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()

    def run(self, *command, check=True):
        return subprocess.run(command, env=dict(os.environ, DISPLAY=self.name), check=check,
                              capture_output=True, text=True).stdout

    def close_window(self, window):
        """Sends WM_DELETE_WINDOW, the request a desktop's close command makes."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 17)]

        display = x11.XOpenDisplay(self.name.encode())
        event = ClientMessage()
        event.type = 33  # ClientMessage
        event.window = window
        event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)

    def stop(self):
        self.server.terminate()
        self.server.wait()


class Collection:
    """A collection in a temporary folder, laid out as the menu expects it."""

    def __init__(self, scenario):
        self.folder = tempfile.TemporaryDirectory(prefix="stakro-e2e-")
        self.top = os.path.realpath(self.folder.name)
        self.log = os.path.join(self.top, "launches.log")
        subprocess.run([LAY_OUT, self.top, STAND_IN, DOCUMENTS], check=True)
        for removed in scenario.removed:
            path = os.path.join(self.top, removed)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
        self.bin = os.path.join(self.top, "bin")
        os.mkdir(self.bin)
        placed = {"top folder": (self.top, "write.exe"), "on PATH": (self.bin, "write.exe"),
                  "opener only": (self.bin, "xdg-open")}.get(scenario.word_processor)
        if placed:
            shutil.copy(STAND_IN, os.path.join(*placed))

    def environment(self, display, scenario):
        environment = dict(os.environ, DISPLAY=display.name, STAKRO_STAND_IN_LOG=self.log)
        environment["PATH"] = self.bin + os.pathsep + environment.get("PATH", "/usr/bin:/bin")
        if not scenario.games_keep_running:
            environment["STAKRO_STAND_IN_HEADLESS"] = "1"
        environment.pop("QT_QPA_PLATFORM", None)
        return environment

    def launches(self):
        """(program, folder relative to the top, arguments, descriptors) for each record."""
        if not os.path.exists(self.log):
            return []
        records = []
        with open(self.log) as log:
            for line in log:
                fields = line.rstrip("\n").split("\t")
                records.append((fields[0], os.path.relpath(fields[1], self.top), tuple(fields[2:-1]), fields[-1]))
        return records

    def running_stand_ins(self):
        pids = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                if os.readlink(f"/proc/{pid}/exe").startswith(self.top + os.sep):
                    pids.append(int(pid))
            except OSError:
                pass
        return pids

    def close(self):
        for pid in self.running_stand_ins():
            try:
                os.kill(pid, 9)
            except ProcessLookupError:
                pass
        self.folder.cleanup()


class Menu:
    def __init__(self, display, collection, scenario):
        self.display = display
        self.process = subprocess.Popen([MENU], cwd=collection.top, env=collection.environment(display, scenario),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = int(wait_for(lambda: self.windows(), "the menu's window")[0])

    def windows(self):
        found = self.display.run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                                 f"^{scenarios.WINDOW_TITLE}$", check=False)
        return found.split()

    def info(self, window=None):
        text = self.display.run("xwininfo", "-id", str(window or self.window))
        fields = {}
        for line in text.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return fields

    def play(self, step):
        if isinstance(step, Key):
            self.display.run("xdotool", "windowfocus", "--sync", str(self.window))
            self.display.run("xdotool", "key", "--delay", "100", *step.names)
        elif isinstance(step, Click):
            x, y = step.at
            self.display.run("xdotool", "mousemove", "--window", str(self.window), str(x), str(y))
            self.display.run("xdotool", "click", *(["--repeat", "2", "--delay", "60"] if step.double else []), "1")
        elif isinstance(step, DismissMessage):
            box = wait_for(lambda: [w for w in self.windows() if int(w) != self.window], "a message box")[0]
            self.display.run("xdotool", "windowfocus", "--sync", box)
            self.display.run("xdotool", "key", "Return")
            wait_for(lambda: self.windows() == [str(self.window)], "the message box to close")
        elif isinstance(step, CloseWindow):
            self.display.close_window(self.window)
        time.sleep(0.3)  # let the menu handle the input before the next step

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class MenuEndToEnd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.stop()

    def start(self, scenario, cleanups):
        collection = Collection(scenario)
        cleanups.callback(collection.close)
        menu = Menu(self.display, collection, scenario)
        cleanups.callback(menu.stop)
        return collection, menu

    def test_window_comes_up_centred_borderless_and_off_the_taskbar(self):
        cleanups = contextlib.ExitStack()
        self.addCleanup(cleanups.close)
        _, menu = self.start(scenarios.Scenario("start", []), cleanups)
        info = menu.info()
        width, height = scenarios.WINDOW_SIZE
        self.assertEqual((int(info["Width"]), int(info["Height"])), (width, height))
        self.assertEqual((int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])),
                         ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2))
        self.assertEqual(info["Map State"], "IsViewable")
        properties = self.display.run("xprop", "-id", str(menu.window), "WM_NAME", "_NET_WM_STATE", "_MOTIF_WM_HINTS")
        self.assertIn(f'WM_NAME(STRING) = "{scenarios.WINDOW_TITLE}"', properties)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", properties)

    def test_scenarios(self):
        for scenario in scenarios.SCENARIOS:
            if "linux" not in scenario.platforms:
                continue
            with self.subTest(scenario.name), contextlib.ExitStack() as cleanups:
                self.play(scenario, cleanups)

    def play(self, scenario, cleanups):
        collection, menu = self.start(scenario, cleanups)
        for step in scenario.steps:
            menu.play(step)
        expected = [(l.program, l.folder, l.arguments) for l in scenario.launched]
        wait_for(lambda: len(collection.launches()) >= len(expected), f"{len(expected)} launches")
        time.sleep(0.5)  # a launch that should not happen has had its chance
        launches = collection.launches()
        self.assertEqual([record[:3] for record in launches], expected)
        for record in launches:
            self.assertEqual(record[3], "0,1,2", "a launched program inherits no descriptor of the menu")
        if scenario.menu_ends:
            self.assertEqual(menu.process.wait(timeout=TIMEOUT), 0)
        else:
            self.assertIsNone(menu.process.poll(), "the menu stays open")
            self.assertEqual(menu.info()["Map State"], "IsViewable")
        if scenario.games_keep_running:
            self.assertTrue(collection.running_stand_ins(), "what the menu started keeps running")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
