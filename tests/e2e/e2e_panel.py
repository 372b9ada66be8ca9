#!/usr/bin/env python3
"""The real program in a real X server, driven by real mouse input from
outside: the start window, the panel opened, its LEDs read from the screen,
a call point broken with the alarm heard on the sound server, Silence, a
detector head pulled off and refitted, a reminder dismissed, Back and Exit.

Usage: e2e_panel.py PROGRAM OUTPUT_FOLDER
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, SessionError, rms  # noqa: E402

TWIPS = 15


def centre(left, top, width, height):
    """A control's centre in client pixels, from its place and size in twips."""
    return (left + width // 2) // TWIPS, (top + height // 2) // TWIPS


# Places from the layout (twips).
OPEN_KVR01 = centre(11400, 7680, 1695, 375)
LABEL19 = (120 // TWIPS, 7320 // TWIPS, 900 // TWIPS, 435 // TWIPS)
LED = {
    "LEDfire1": centre(14400, 7080, 255, 255),
    "LEDfault1": centre(14400, 7440, 255, 255),
    "LEDfire2": centre(12840, 7080, 255, 255),
    "LEDfault2": centre(12840, 7440, 255, 255),
    "LEDSounder": centre(11400, 7080, 255, 255),
    "LEDcommonfault": centre(14400, 8400, 255, 255),
    "LEDEvacuation": centre(14400, 8760, 255, 255),
    "LEDpower": centre(14400, 9120, 255, 255),
}
MCP1 = centre(13920, 5640, 870, 840)
ENABLE_KEY = centre(10080, 8280, 615, 615)
SILENCE = centre(9480, 9720, 975, 375)
RESET = centre(10560, 9720, 975, 375)
POWER = centre(9360, 6120, 735, 495)
BEACON1 = centre(10800, 5640, 1095, 750)
SD1_BOX = (13800 // TWIPS, 4200 // TWIPS, 1065 // TWIPS, 960 // TWIPS)
SD1_GRIP = (13800 // TWIPS + 12, 4200 // TWIPS + 50)  # clear of the detector's own LED
SPARE_SD = centre(6720, 9120, 1065, 960)
BACK = centre(0, 8520, 1455, 375)
EXIT = centre(0, 9120, 1455, 375)

WHITE, GREEN, RED, YELLOW = (255, 255, 255), (0, 255, 0), (255, 0, 0), (255, 255, 0)

failures = []


def check(what, ok, detail=""):
    print(("PASS   " if ok else "FAIL!  ") + what + (f" ({detail})" if detail and not ok else ""))
    if not ok:
        failures.append(what)
    return ok


class Screen:
    def __init__(self, session, window, out):
        self.s, self.window, self.out = session, window, out
        self.x, self.y, _, _ = session.origin(window)

    def grab(self, name=None):
        image = self.s.capture(self.window)
        if name:
            image.save(os.path.join(self.out, name + ".xwd"))
        return image

    def click(self, point):
        self.s.click(self.x + point[0], self.y + point[1])
        time.sleep(0.3)

    def drag(self, start, end):
        self.s.drag((self.x + start[0], self.y + start[1]), (self.x + end[0], self.y + end[1]))
        time.sleep(0.3)

    def leds(self):
        image = self.grab()
        return {name: image.at(*p) for name, p in LED.items()}


def main():
    program, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    with Session(os.path.join(out, "session")) as s:
        log = open(os.path.join(out, "kvr01.log"), "wb")
        proc = subprocess.Popen([program], env=s.env(), stdout=log, stderr=log)
        try:
            run(s, proc, out)
        except SessionError as e:
            check("the session ran to its end", False, str(e))
        finally:
            if proc.poll() is None:
                proc.kill()
    print(f"{len(failures)} failed" if failures else "all end-to-end checks passed")
    return 1 if failures else 0


def run(s, proc, out):
    start_id = s.find_window("KVR")[0]
    start = Screen(s, start_id, out)
    time.sleep(0.5)
    first = start.grab("start")
    check("the start window fills the screen", first.width >= 1200 and first.height >= 900,
          f"{first.width}x{first.height}")

    # The blinking label: yellow text at the left, gone for a second, back.
    def label_shows():
        x, y, w, h = LABEL19
        return any(r > 200 and g > 200 and b < 80 for r, g, b in start.grab().region(x, y, w, h))
    phases = set()
    for _ in range(12):
        phases.add(label_shows())
        time.sleep(0.25)
    check("the start window's label blinks", phases == {True, False})

    start.click(OPEN_KVR01)
    panel_id = s.find_window("KVR01")[0]
    panel = Screen(s, panel_id, out)
    time.sleep(0.8)
    leds = panel.leds()
    panel.grab("panel-opened")
    check("the power LED is green", leds["LEDpower"] == GREEN, str(leds["LEDpower"]))
    check("every other LED is white", all(v == WHITE for k, v in leds.items() if k != "LEDpower"), str(leds))

    # Break MCP1: zone 1 fire and the general evacuation turn red, the
    # beacons flash, the alarm sounds.
    panel.click(MCP1)
    leds = panel.leds()
    check("MCP1 broken: zone 1 fire LED red", leds["LEDfire1"] == RED, str(leds["LEDfire1"]))
    check("MCP1 broken: general evacuation LED red", leds["LEDEvacuation"] == RED, str(leds["LEDEvacuation"]))
    beacon = set()
    for _ in range(10):
        beacon.add(panel.grab().at(*BEACON1))
        time.sleep(0.045)
    check("the beacons flash", len(beacon) >= 2, str(beacon))
    loud = rms(s.record(1.5))
    check("the alarm is heard on the sound server", loud > 300, f"rms {loud:.0f}")

    # Key on, Silence: the alarm stops, the LEDs stay lit.
    panel.click(ENABLE_KEY)
    panel.click(SILENCE)
    time.sleep(0.4)
    quiet = rms(s.record(1.0))
    check("Silence stops the alarm", quiet < 50, f"rms {quiet:.0f}")
    leds = panel.leds()
    check("after Silence the fire LED stays red", leds["LEDfire1"] == RED, str(leds["LEDfire1"]))

    # Pull the head of SD1 off and refit it from the spare head.
    x, y, w, h = SD1_BOX
    before = panel.grab().region(x, y, w, h)
    panel.drag(SD1_GRIP, (SD1_GRIP[0] - 200, SD1_GRIP[1] - 120))
    after = panel.grab("head-removed").region(x, y, w, h)
    check("SD1's head pulled off: the base shows", sum(a != b for a, b in zip(before, after)) > len(before) // 10)
    leds = panel.leds()
    check("head removed: zone 1 fault LED yellow", leds["LEDfault1"] == YELLOW, str(leds["LEDfault1"]))
    check("head removed: common fault LED yellow", leds["LEDcommonfault"] == YELLOW, str(leds["LEDcommonfault"]))
    panel.drag(SPARE_SD, (x + w // 2, y + h // 2))
    refitted = panel.grab("head-refitted").region(x, y, w, h)
    check("SD1 refitted from the spare head", sum(a != b for a, b in zip(after, refitted)) > len(after) // 10)
    leds = panel.leds()
    check("refitted: zone 1 fault LED white", leds["LEDfault1"] == WHITE, str(leds["LEDfault1"]))

    # With the panel off, Reset shows a reminder; Return dismisses it.
    panel.click(POWER)
    leds = panel.leds()
    check("power off: every LED white", all(v == WHITE for v in leds.values()), str(leds))
    panel.click(RESET)
    boxes = s.find_window("KVR01", count=2, timeout=5)
    check("a reminder opens with the panel off", len(boxes) >= 2)
    s.key("Return")
    time.sleep(0.5)
    check("the reminder is dismissed", len(s.windows("KVR01")) == 1, str(s.windows("KVR01")))
    panel.click(POWER)
    leds = panel.leds()
    check("power on: the power LED green again", leds["LEDpower"] == GREEN, str(leds["LEDpower"]))

    # Back shows the start window in front; Open KVR01 the same panel.
    panel.click(BACK)
    time.sleep(0.4)
    check("Back brings the start window to the front", s.active_window() == start_id,
          f"{s.active_window()} vs {start_id}")
    start.click(OPEN_KVR01)
    time.sleep(0.4)
    check("Open KVR01 brings the same panel back", s.active_window() == panel_id and
          len(s.windows("KVR01")) == 1)
    leds = panel.leds()
    check("the panel kept its state", leds["LEDfire1"] == RED and leds["LEDpower"] == GREEN, str(leds))

    panel.click(EXIT)
    try:
        code = proc.wait(5)
    except subprocess.TimeoutExpired:
        code = None
    check("Exit ends the program", code == 0, f"exit code {code}")


if __name__ == "__main__":
    sys.exit(main())
