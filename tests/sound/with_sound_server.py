#!/usr/bin/env python3
"""Runs a command beside a private sound server with a null sink.

    with_sound_server.py pulseaudio|pipewire DIR -- COMMAND...

The server (PulseAudio, or PipeWire with its PulseAudio service, as on a
Debian 12 desktop) runs with everything under DIR and a sink `nullsink` as the
default, whose monitor `nullsink.monitor` records what is played. The command
sees it through PULSE_SERVER, and can stop and start the server again with the
commands in KVR_SOUND_SERVER_STOP and KVR_SOUND_SERVER_START (shell command
lines). The command's exit status is this script's.

    with_sound_server.py start|stop pulseaudio|pipewire DIR
"""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import time


def environment(folder):
    env = dict(os.environ)
    env.update(HOME=os.path.join(folder, "home"), XDG_RUNTIME_DIR=os.path.join(folder, "xdg"),
               PULSE_SERVER="unix:" + os.path.join(folder, "xdg", "pulse", "native"), LC_ALL="C.UTF-8")
    bus = os.path.join(folder, "dbus.address")
    if os.path.exists(bus):
        env["DBUS_SESSION_BUS_ADDRESS"] = open(bus).read().strip()
    return env


def wait_for_server(folder, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if subprocess.run(["pactl", "info"], env=environment(folder), capture_output=True).returncode == 0:
            return
        time.sleep(0.1)
    raise SystemExit(f"the sound server in {folder} did not answer")


def start(kind, folder):
    for sub in ("home", "xdg"):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
    os.chmod(os.path.join(folder, "xdg"), 0o700)
    if kind == "pulseaudio":
        config = os.path.join(folder, "pulse.pa")
        with open(config, "w") as f:
            f.write("load-module module-null-sink sink_name=nullsink\n"
                    "set-default-sink nullsink\n"
                    "load-module module-native-protocol-unix auth-anonymous=1\n")
        subprocess.run(["pulseaudio", "-n", "-F", config, "--daemonize=yes", "--exit-idle-time=-1",
                        "--log-target=file:" + os.path.join(folder, "pulse.log")],
                       env=environment(folder), check=True)
        wait_for_server(folder)
        return
    if kind != "pipewire":
        raise SystemExit(f"no such sound server: {kind}")
    if not os.path.exists(os.path.join(folder, "dbus.address")):
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             env=environment(folder), check=True, capture_output=True, text=True).stdout.split()
        with open(os.path.join(folder, "dbus.address"), "w") as f:
            f.write(out[0])
        with open(os.path.join(folder, "dbus.pid"), "w") as f:
            f.write(out[1])
    pids = []
    log = open(os.path.join(folder, "pipewire.log"), "ab")
    for program in ("pipewire", "wireplumber", "pipewire-pulse"):
        pids.append(subprocess.Popen([program], env=environment(folder), stdout=log, stderr=log,
                                     start_new_session=True).pid)
        if program == "pipewire":
            time.sleep(0.3)
    with open(os.path.join(folder, "pipewire.pids"), "w") as f:
        f.write(" ".join(map(str, pids)))
    wait_for_server(folder)
    env = environment(folder)
    subprocess.run(["pactl", "load-module", "module-null-sink", "sink_name=nullsink"], env=env, check=True,
                   capture_output=True)
    deadline = time.monotonic() + 10
    while subprocess.run(["pactl", "set-default-sink", "nullsink"], env=env, capture_output=True).returncode:
        if time.monotonic() > deadline:
            raise SystemExit("the null sink did not appear")
        time.sleep(0.1)


def kill(pid):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    for _ in range(50):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.1)
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def stop(kind, folder, everything=False):
    if kind == "pulseaudio":
        subprocess.run(["pulseaudio", "-k"], env=environment(folder), capture_output=True)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and subprocess.run(
                ["pactl", "info"], env=environment(folder), capture_output=True).returncode == 0:
            time.sleep(0.1)
    else:
        pids = os.path.join(folder, "pipewire.pids")
        if os.path.exists(pids):
            for pid in reversed(open(pids).read().split()):
                kill(int(pid))
            os.remove(pids)
        if everything and os.path.exists(os.path.join(folder, "dbus.pid")):
            kill(int(open(os.path.join(folder, "dbus.pid")).read()))


def main(argv):
    if len(argv) == 4 and argv[1] in ("start", "stop"):
        (start if argv[1] == "start" else stop)(argv[2], argv[3])
        return 0
    if len(argv) < 5 or argv[3] != "--":
        print(__doc__, file=sys.stderr)
        return 2
    kind, folder, command = argv[1], os.path.abspath(argv[2]), argv[4:]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    me = [sys.executable, os.path.abspath(__file__)]
    env = environment(folder)
    try:
        start(kind, folder)
        env = environment(folder)
        env["KVR_SOUND_SERVER_STOP"] = shlex.join(me + ["stop", kind, folder])
        env["KVR_SOUND_SERVER_START"] = shlex.join(me + ["start", kind, folder])
        env["KVR_SOUND_SERVER_KIND"] = kind
        return subprocess.run(command, env=env).returncode
    finally:
        stop(kind, folder, everything=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
