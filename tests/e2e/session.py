"""A private X server, window manager and sound server for end-to-end tests.

Everything lives under one folder: the X server's display, a PulseAudio
server with a null sink whose monitor can be recorded, HOME and
XDG_RUNTIME_DIR for the program under test. Nothing of the user's own
session is used or touched.
"""

import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time


class SessionError(RuntimeError):
    pass


def _wait(what, predicate, timeout=15.0, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = predicate()
        if result:
            return result
        time.sleep(step)
    raise SessionError(f"timed out waiting for {what}")


class Session:
    def __init__(self, folder=None, with_sound=True):
        self.dir = folder or tempfile.mkdtemp(prefix="kvr-e2e-")
        os.makedirs(self.dir, exist_ok=True)
        self.home = os.path.join(self.dir, "home")
        self.runtime = os.path.join(self.dir, "xdg")
        os.makedirs(self.home, exist_ok=True)
        os.makedirs(self.runtime, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.procs = []
        self.display = None
        self.with_sound = with_sound
        self.pulse = False

    # -- environment -------------------------------------------------------
    def env(self, **extra):
        env = dict(os.environ)
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(key, None)
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, DISPLAY=self.display or "",
                   PULSE_SERVER="unix:" + os.path.join(self.runtime, "pulse", "native"),
                   QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        env.update(extra)
        return env

    def run(self, *args, check=True, capture=True, timeout=30):
        result = subprocess.run(args, env=self.env(), capture_output=capture, timeout=timeout)
        if check and result.returncode != 0:
            raise SessionError(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout.decode(errors="replace") if capture else ""

    # -- start and stop ----------------------------------------------------
    def start(self):
        self._start_x()
        self._start_window_manager()
        if self.with_sound:
            self._start_pulse()
        return self

    def _start_x(self):
        read_fd, write_fd = os.pipe()
        log = open(os.path.join(self.dir, "xvfb.log"), "wb")
        proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"],
                                pass_fds=(write_fd,), stdout=log, stderr=log)
        os.close(write_fd)
        self.procs.append(proc)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        if not number.strip():
            raise SessionError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        _wait("the X server", lambda: subprocess.run(["xdpyinfo"], env=self.env(), capture_output=True).returncode == 0)

    def _start_window_manager(self):
        log = open(os.path.join(self.dir, "openbox.log"), "wb")
        self.procs.append(subprocess.Popen(["openbox"], env=self.env(), stdout=log, stderr=log))
        time.sleep(0.5)

    def _start_pulse(self):
        config = os.path.join(self.dir, "pulse.pa")
        with open(config, "w") as f:
            f.write("load-module module-null-sink sink_name=nullsink\n"
                    "set-default-sink nullsink\n"
                    "load-module module-native-protocol-unix auth-anonymous=1\n")
        self.run("pulseaudio", "-n", "-F", config, "--daemonize=yes", "--exit-idle-time=-1",
                 "--log-target=file:" + os.path.join(self.dir, "pulse.log"))
        self.pulse = True
        _wait("the sound server", lambda: subprocess.run(["pactl", "info"], env=self.env(),
                                                         capture_output=True).returncode == 0)

    def stop(self):
        if self.pulse:
            subprocess.run(["pulseaudio", "-k"], env=self.env(), capture_output=True)
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # -- windows and input ------------------------------------------------------
    def find_window(self, title, timeout=15.0, count=1):
        """Visible windows whose name is exactly `title` (at least `count`)."""
        def look():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                 env=self.env(), capture_output=True).stdout.decode().split()
            return out if len(out) >= count else None
        return _wait(f"window '{title}'", look, timeout)

    def windows(self, title):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             env=self.env(), capture_output=True).stdout.decode().split()
        return out

    def origin(self, window):
        """The window's client area on the screen: x, y, width, height."""
        out = self.run("xwininfo", "-id", window)
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def active_window(self):
        return self.run("xdotool", "getactivewindow", check=False).strip()

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.05)
        self.run("xdotool", "click", "1")

    def drag(self, start, end, steps=12):
        """A real drag: button down, several moves with it held, button up."""
        self.run("xdotool", "mousemove", str(start[0]), str(start[1]))
        time.sleep(0.05)
        self.run("xdotool", "mousedown", "1")
        time.sleep(0.05)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            self.run("xdotool", "mousemove", str(x), str(y))
            time.sleep(0.02)
        time.sleep(0.05)
        self.run("xdotool", "mouseup", "1")

    def key(self, name):
        self.run("xdotool", "key", name)

    # -- screen ---------------------------------------------------------------
    def capture(self, window):
        """The window's pixels as an Image."""
        data = subprocess.run(["xwd", "-silent", "-id", window], env=self.env(), capture_output=True,
                              timeout=20).stdout
        return Image.from_xwd(data)

    # -- sound ----------------------------------------------------------------
    def record(self, seconds):
        """Records the null sink's monitor; returns the samples (16-bit mono)."""
        path = os.path.join(self.dir, "record.raw")
        with open(path, "wb") as out:
            proc = subprocess.Popen(["parec", "-d", "nullsink.monitor", "--format=s16le", "--channels=1",
                                     "--rate=22050", "--raw"], env=self.env(), stdout=out)
            time.sleep(seconds)
            proc.terminate()
            proc.wait(5)
        with open(path, "rb") as f:
            raw = f.read()
        return struct.unpack(f"<{len(raw) // 2}h", raw[: len(raw) // 2 * 2])


def rms(samples):
    if not samples:
        return 0.0
    return (sum(s * s for s in samples) / len(samples)) ** 0.5


class Image:
    """A window's pixels, decoded on demand from the raw picture."""

    def __init__(self, width, height, data, offset, bytes_per_line, fmt, masks):
        self.width, self.height = width, height
        self._data, self._offset, self._stride, self._fmt = data, offset, bytes_per_line, fmt
        self._masks = masks
        self._shifts = [(m & -m).bit_length() - 1 for m in masks]

    @staticmethod
    def from_xwd(data):
        if len(data) < 100:
            raise SessionError("no picture of the window")
        header = struct.unpack(">25I", data[:100])
        header_size, _, _, _, width, height = header[:6]
        byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
        ncolors = header[19]
        if bits_per_pixel != 32:
            raise SessionError(f"unexpected {bits_per_pixel} bits per pixel")
        return Image(width, height, data, header_size + ncolors * 12, bytes_per_line,
                     "<I" if byte_order == 0 else ">I", header[14:17])

    def at(self, x, y):
        (v,) = struct.unpack_from(self._fmt, self._data, self._offset + y * self._stride + x * 4)
        return tuple((v & m) >> s for m, s in zip(self._masks, self._shifts))

    def region(self, x, y, w, h):
        return [self.at(i, j) for j in range(y, y + h) for i in range(x, x + w)]

    def save(self, path):
        """Keeps the picture as it came (XWD), for looking at after a failure."""
        with open(path, "wb") as f:
            f.write(self._data)


def remove_tree(path):
    shutil.rmtree(path, ignore_errors=True)
