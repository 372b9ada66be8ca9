#!/usr/bin/env python3
"""Runs the timing benchmarks in a private X session (Xvfb, openbox and a
PulseAudio null sink) and prints a results table.

Usage: run_bench.py BIN_FOLDER OUTPUT_FOLDER [--runs N] [--cycles N]
                    [--idle-seconds S] [--alarm-seconds S] [--sound-starts N]

BIN_FOLDER holds kvr01 and the bench programs (kvr_bench_bare,
kvr_bench_startup, kvr_bench_handlers, kvr_bench_sound). Every figure is measured in this
run, next to its baseline measured in the same session.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from session import Session, SessionError  # noqa: E402

TWIPS = 15
CLOCK_TICK = os.sysconf("SC_CLK_TCK")

def centre(left, top, width, height):
    """A control's centre in client pixels, from its place and size in twips."""
    return (left + width // 2) // TWIPS, (top + height // 2) // TWIPS


OPEN_KVR01 = centre(11400, 7680, 1695, 375)   # in the start window "KVR"
MCP1 = centre(13920, 5640, 870, 840)           # in the panel window "KVR01"
LED_FIRE1 = centre(14400, 7080, 255, 255)
RED = (255, 0, 0)

# The heaviest handlers, judged against the target; the others are shown
# for the breakdown.
JUDGED_HANDLERS = ("power on", "Reset, call point broken", "Reset, all clear", "call-point break (MCP1)")


# -- small helpers ------------------------------------------------------------

def quantile(values, q):
    v = sorted(values)
    return v[min(len(v) - 1, int(q * (len(v) - 1) + 0.5))]


def parse_pairs(text):
    out = {}
    for line in text.splitlines():
        key, _, value = line.strip().partition(" ")
        if not key:
            continue
        try:
            out[key] = float(value)
        except ValueError:
            out[key] = value
    return out


def cpu_ticks(pid):
    """utime + stime of a process, in clock ticks (all its threads)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # fields 14 and 15 of the whole line


def cpu_ns(pid):
    """CPU time of the live threads of a process from schedstat, nanoseconds."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def status(pid, key):
    """A field of /proc/PID/status in kB."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    raise SessionError(f"no {key} in /proc/{pid}/status")


class CpuWindow:
    """CPU use of some processes over an interval, as a share of one core."""

    def __init__(self, pids):
        self.pids = pids

    def measure(self, seconds):
        t0 = time.monotonic()
        ticks0 = {p: cpu_ticks(p) for p in self.pids}
        ns0 = {p: cpu_ns(p) for p in self.pids}
        time.sleep(seconds)
        t1 = time.monotonic()
        wall = t1 - t0
        result = {}
        for p in self.pids:
            ticks = cpu_ticks(p) - ticks0[p]
            ns = cpu_ns(p) - ns0[p]
            result[p] = {"stat_pct": 100.0 * ticks / CLOCK_TICK / wall,
                         "schedstat_pct": 100.0 * ns / 1e9 / wall, "wall_s": wall,
                         "ticks": ticks}
        return result


# -- the measurements -----------------------------------------------------------

def launch_timed(s, program, *args, timeout=60):
    env = s.env(KVR_BENCH_LAUNCH_NS=str(time.monotonic_ns()))
    r = subprocess.run([program, *args], env=env, capture_output=True, timeout=timeout)
    if r.returncode != 0:
        raise SessionError(f"{program} failed ({r.returncode}): {r.stderr.decode(errors='replace')[-2000:]}")
    return parse_pairs(r.stdout.decode())


def startup_runs(s, bin_dir, runs, log):
    """Start-up and first open, the program and the bare baseline taking turns."""
    programs = {"kvr": os.path.join(bin_dir, "kvr_bench_startup"), "bare": os.path.join(bin_dir, "kvr_bench_bare")}
    for name, program in programs.items():  # warm the page cache and the font cache
        for _ in range(2):
            launch_timed(s, program)
    results = {name: [] for name in programs}
    for i in range(runs):
        order = ("kvr", "bare") if i % 2 == 0 else ("bare", "kvr")
        for name in order:
            figures = launch_timed(s, programs[name])
            results[name].append(figures)
            log.write(f"startup {name} {i}: {figures}\n")
    return results


def handler_run(s, bin_dir, cycles, log):
    r = subprocess.run([os.path.join(bin_dir, "kvr_bench_handlers"), str(cycles)], env=s.env(),
                       capture_output=True, timeout=600)
    log.write(r.stdout.decode() + r.stderr.decode())
    if r.returncode != 0:
        raise SessionError(f"kvr_bench_handlers failed ({r.returncode}): {r.stderr.decode(errors='replace')[-2000:]}")
    lines = [line.split("\t") for line in r.stdout.decode().splitlines() if line and not line.startswith("#")]
    rows = {}
    for f in lines:
        rows[f[0]] = {"n": int(f[1]), "median": float(f[2]), "p95": float(f[3]), "max": float(f[4]),
                      "handler_median": float(f[5]), "handler_p95": float(f[6]), "sync_median": float(f[7]),
                      "paint_median": float(f[8]), "paint_p95": float(f[9]), "unpainted": int(f[10])}
    return rows


def wait_line(proc, wanted, timeout):
    """Reads the program's output until a line starts with `wanted`."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        line = proc.stdout.readline().decode()
        if not line:
            break
        if line.startswith(wanted):
            return True
    raise SessionError(f"the program never printed '{wanted}'")


def stop(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(5)


def bare_idle(s, bin_dir, idle_seconds, xvfb_pid):
    """The baseline for CPU and memory: the bare program with its two windows."""
    proc = subprocess.Popen([os.path.join(bin_dir, "kvr_bench_bare"), "--stay"], env=s.env(),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        wait_line(proc, "ready", 30)
        time.sleep(1.0)
        cpu = CpuWindow([proc.pid, xvfb_pid]).measure(idle_seconds)
        return {"cpu": cpu[proc.pid], "xvfb": cpu[xvfb_pid],
                "hwm_kb": status(proc.pid, "VmHWM"), "rss_kb": status(proc.pid, "VmRSS")}
    finally:
        stop(proc)


def real_program(s, bin_dir, out, idle_seconds, alarm_seconds, xvfb_pid, log):
    """The real kvr01, driven from outside with xdotool: CPU while idle with the
    logo blinking, CPU while the alarm flashes, peak memory with both windows."""
    program = os.path.join(bin_dir, "kvr01")
    log_file = open(os.path.join(out, "kvr01.log"), "wb")
    proc = subprocess.Popen([program], env=s.env(), stdout=log_file, stderr=log_file)
    result = {}
    try:
        start_id = s.find_window("KVR")[0]
        time.sleep(1.0)
        x, y, _, _ = s.origin(start_id)
        s.click(x + OPEN_KVR01[0], y + OPEN_KVR01[1])
        panel_id = s.find_window("KVR01")[0]
        time.sleep(2.0)
        px, py, pw, ph = s.origin(panel_id)
        result["panel_size"] = f"{pw}x{ph}"
        if proc.poll() is not None:
            raise SessionError("kvr01 ended")

        # Idle: the panel powered and quiet, the logo blinking (Timer2), the
        # start window's label blinking behind it.
        cpu = CpuWindow([proc.pid, xvfb_pid]).measure(idle_seconds)
        result["idle"], result["idle_xvfb"] = cpu[proc.pid], cpu[xvfb_pid]

        # The alarm: MCP1 broken. The flashing (Timer1, 100 ms) stops by itself
        # at its 100th tick, about 10 s on: measure inside that.
        t_click = time.monotonic()
        s.run("xdotool", "mousemove", str(px + MCP1[0]), str(py + MCP1[1]))
        s.run("xdotool", "click", "1")
        time.sleep(max(0.0, 0.3 - (time.monotonic() - t_click)))
        led = s.capture(panel_id).at(*LED_FIRE1)
        result["alarm_led"] = led
        if led != RED:
            raise SessionError(f"MCP1 clicked but the zone 1 fire LED is {led}, not red")
        cpu = CpuWindow([proc.pid, xvfb_pid]).measure(alarm_seconds)
        result["alarm"], result["alarm_xvfb"] = cpu[proc.pid], cpu[xvfb_pid]
        result["alarm_span_s"] = (time.monotonic() - t_click - cpu[proc.pid]["wall_s"], time.monotonic() - t_click)
        streams = s.run("pactl", "list", "short", "sink-inputs", check=False)
        result["sound_streams"] = len([line for line in streams.splitlines() if line.strip()])

        # The alarm still sounds once the flashing has stopped: what the
        # sound alone costs.
        time.sleep(max(0.0, 11.0 - (time.monotonic() - t_click)))
        cpu = CpuWindow([proc.pid, xvfb_pid]).measure(alarm_seconds)
        result["sounding"], result["sounding_xvfb"] = cpu[proc.pid], cpu[xvfb_pid]

        result["hwm_kb"] = status(proc.pid, "VmHWM")
        result["rss_kb"] = status(proc.pid, "VmRSS")
        log.write(f"real program: {result}\n")
    finally:
        stop(proc)
    return result


def sound_runs(s, bin_dir, starts, seconds, log):
    """The program's mixer and a bare QSoundEffect, one after the other in the
    same session: request-to-sink latency of an alarm started from silence
    (the first loud sample's arrival at the null sink's monitor) and the
    process's CPU while the alarm loops."""
    results = {}
    for mode in ("mixer", "qsoundeffect"):
        r = subprocess.run([os.path.join(bin_dir, "kvr_bench_sound"), mode, os.path.join(bin_dir, "FASPictures"),
                            str(starts), str(seconds)], env=s.env(), capture_output=True, timeout=300)
        log.write(f"sound {mode}: {r.stdout.decode(errors='replace')} {r.stderr.decode(errors='replace')[-2000:]}\n")
        if r.returncode != 0:
            raise SessionError(f"kvr_bench_sound {mode} failed ({r.returncode}): "
                               f"{r.stderr.decode(errors='replace')[-2000:]}")
        results[mode] = parse_pairs(r.stdout.decode())
    return results


# -- the table --------------------------------------------------------------------

def machine():
    model = "?"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    mem_kb = 0
    with open("/proc/meminfo") as f:
        for line in f:
            if line.startswith("MemTotal:"):
                mem_kb = int(line.split()[1])
    return (f"nproc {len(os.sched_getaffinity(0))}, {model}, {mem_kb / 1024 / 1024:.1f} GiB RAM, "
            f"kernel {os.uname().release}")


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def verdict(ok):
    return "PASS" if ok else "MISS"


def table(rows):
    headers = ("Measure", "Result", "Baseline (same run)", "Target", "")
    widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(len(headers))]
    line = "  ".join("-" * w for w in widths)
    out = ["  ".join(str(h).ljust(w) for h, w in zip(headers, widths)), line]
    for r in rows:
        out.append("  ".join(str(c).ljust(w) for c, w in zip(r, widths)))
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bin_dir")
    ap.add_argument("out")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--cycles", type=int, default=300)
    ap.add_argument("--idle-seconds", type=float, default=20.0)
    ap.add_argument("--alarm-seconds", type=float, default=8.0)
    ap.add_argument("--sound-starts", type=int, default=30)
    a = ap.parse_args()
    if a.alarm_seconds > 9.0:
        ap.error("--alarm-seconds: the flashing ends about 10 s after the break")
    os.makedirs(a.out, exist_ok=True)
    log = open(os.path.join(a.out, "bench.log"), "w")

    load_before = load_average()
    with Session(os.path.join(a.out, "session"), with_sound=True) as s:
        xvfb_pid = s.procs[0].pid
        print(f"X display {s.display}, PulseAudio null sink; output in {a.out}", flush=True)
        print(f"start-up: {a.runs} runs each (after 2 warm-ups)...", flush=True)
        startup = startup_runs(s, a.bin_dir, a.runs, log)
        print(f"handlers: {a.cycles} cycles...", flush=True)
        handlers = handler_run(s, a.bin_dir, a.cycles, log)
        print(f"CPU and memory: bare baseline {a.idle_seconds:.0f} s, kvr01 idle {a.idle_seconds:.0f} s, "
              f"alarm {a.alarm_seconds:.0f} s...", flush=True)
        bare = bare_idle(s, a.bin_dir, a.idle_seconds, xvfb_pid)
        real = real_program(s, a.bin_dir, a.out, a.idle_seconds, a.alarm_seconds, xvfb_pid, log)
        print(f"sound: {a.sound_starts} starts and {a.alarm_seconds:.0f} s of alarm, mixer and QSoundEffect...",
              flush=True)
        sound = sound_runs(s, a.bin_dir, a.sound_starts, a.alarm_seconds, log)
    load_after = load_average()

    def med(name, key):
        return statistics.median(r[key] for r in startup[name])

    def worst(name, key):
        return max(r[key] for r in startup[name])

    rows = []
    k, b = med("kvr", "startup_painted_final_ms"), med("bare", "startup_painted_final_ms")
    rows.append(("Start-up to start window painted (median)", f"{k:.1f} ms = {k / b:.2f} x",
                 f"bare Qt {b:.1f} ms", "<= 1.30 x", verdict(k / b <= 1.3)))
    k, b = med("kvr", "startup_paint_event_ms"), med("bare", "startup_paint_event_ms")
    rows.append(("Start-up to its first paint event (median)", f"{k:.1f} ms = {k / b:.2f} x",
                 f"bare Qt {b:.1f} ms", "<= 1.30 x", verdict(k / b <= 1.3)))
    k, b = med("kvr", "launch_to_main_ms"), med("bare", "launch_to_main_ms")
    rows.append(("  ... launch to main() (median)", f"{k:.1f} ms", f"bare Qt {b:.1f} ms", "(info)", ""))
    k, b = med("kvr", "open_painted_final_ms"), med("bare", "open_painted_final_ms")
    kw = worst("kvr", "open_painted_final_ms")
    rows.append(("OpenKVR01 click to panel window painted (median)", f"{k:.1f} ms (worst {kw:.1f})",
                 f"bare 2nd window {b:.1f} ms", "< 50 ms", verdict(k < 50)))
    k = med("kvr", "open_call_ms")
    rows.append(("  ... of which the click's own call (median)", f"{k:.1f} ms", "", "(info)", ""))

    base = handlers.get("empty handler (sync only)")
    for name, h in handlers.items():
        if name == "empty handler (sync only)":
            continue
        judged = name in JUDGED_HANDLERS
        what = name if name.startswith(("component", "X round")) else f"Handler + update pass: {name}"
        rows.append((f"{'' if judged else '  '}{what} (median / p95)",
                     f"{h['median']:.3f} / {h['p95']:.3f} ms",
                     f"empty handler {base['median']:.3f} / {base['p95']:.3f} ms",
                     "< 1 ms each" if judged else "(info)",
                     verdict(h["median"] < 1 and h["p95"] < 1) if judged else ""))

    bare_cpu = bare["cpu"]["stat_pct"]
    rows.append(("CPU, alarm flashing (MCP1 broken, Timer1)", f"{real['alarm']['stat_pct']:.2f} % of a core",
                 f"bare Qt idle {bare_cpu:.2f} %", "< 3 %", verdict(real["alarm"]["stat_pct"] < 3)))
    rows.append(("  ... alarm sounding, flashing over (sound alone)", f"{real['sounding']['stat_pct']:.2f} % of a core",
                 "", "(info)", ""))
    rows.append(("CPU, idle, logo blinking", f"{real['idle']['stat_pct']:.2f} % of a core",
                 f"bare Qt idle {bare_cpu:.2f} %", "< 0.5 %", verdict(real["idle"]["stat_pct"] < 0.5)))
    rows.append(("Peak resident memory, both windows (VmHWM)", f"{real['hwm_kb'] / 1024:.1f} MB",
                 f"bare Qt, 2 windows {bare['hwm_kb'] / 1024:.1f} MB", "< 80 MB",
                 verdict(real["hwm_kb"] / 1024 < 80)))

    m, q = sound["mixer"], sound["qsoundeffect"]
    rows.append(("Sound: alarm request to the sink (median / most)",
                 f"{m['latency_median_ms']:.1f} / {m['latency_max_ms']:.1f} ms, heard {m['heard']:.0f} of {m['starts']:.0f}",
                 f"QSoundEffect {q['latency_median_ms']:.1f} / {q['latency_max_ms']:.1f} ms, "
                 f"heard {q['heard']:.0f} of {q['starts']:.0f}",
                 "< 50 ms, every start", verdict(m["latency_max_ms"] < 50 and m["heard"] == m["starts"])))
    rows.append(("Sound: CPU while the alarm plays (whole process)", f"{m['cpu_pct']:.2f} % of a core",
                 f"QSoundEffect {q['cpu_pct']:.2f} %", "(info)", ""))

    report = []
    report.append(f"Machine: {machine()}")
    report.append(f"Load average (1, 5, 15 min) before {load_before}, after {load_after}")
    report.append(f"Runs: start-up {a.runs} x 2 programs, handlers {a.cycles} cycles, "
                  f"idle {a.idle_seconds:.0f} s, alarm {a.alarm_seconds:.0f} s "
                  f"({real['alarm_span_s'][0]:.1f}..{real['alarm_span_s'][1]:.1f} s after the break)")
    report.append("")
    report.append(table(rows))
    report.append("")
    report.append("Details")
    for name in ("kvr", "bare"):
        r = startup[name]
        report.append(f"  start-up {name:4}: painted median {med(name, 'startup_painted_final_ms'):.1f} ms, "
                      f"min {min(x['startup_painted_final_ms'] for x in r):.1f}, "
                      f"max {worst(name, 'startup_painted_final_ms'):.1f}; "
                      f"paint passes {med(name, 'startup_passes'):.0f}; "
                      f"first open painted median {med(name, 'open_painted_final_ms'):.1f} ms, "
                      f"first paint event {med(name, 'open_paint_event_ms'):.1f} ms, "
                      f"passes {med(name, 'open_passes'):.0f}, size {r[0]['open_final_size']}")
    report.append("  handlers, median ms (handler alone / widgets' sync / update pass), p95 of the update pass:")
    for name, h in handlers.items():
        report.append(f"    {name:28} {h['handler_median']:.3f} / {h['sync_median']:.3f} / {h['paint_median']:.3f}"
                      f"   p95 handler {h['handler_p95']:.3f}, update pass {h['paint_p95']:.3f}"
                      f"   max total {h['max']:.3f}   n {h['n']}"
                      + (f", {h['unpainted']} painted nothing" if h["unpainted"] else ""))
    for label, key in (("idle", "idle"), ("alarm", "alarm"), ("sound", "sounding")):
        c = real[key]
        report.append(f"  CPU {label:5}: /proc stat {c['stat_pct']:.2f} % ({c['ticks']} ticks in {c['wall_s']:.1f} s), "
                      f"schedstat {c['schedstat_pct']:.2f} %; Xvfb meanwhile {real[key + '_xvfb']['stat_pct']:.2f} %")
    report.append(f"  CPU bare : /proc stat {bare_cpu:.2f} %, schedstat {bare['cpu']['schedstat_pct']:.2f} %; "
                  f"Xvfb meanwhile {bare['xvfb']['stat_pct']:.2f} %")
    report.append(f"  memory: kvr01 VmHWM {real['hwm_kb'] / 1024:.1f} MB, VmRSS {real['rss_kb'] / 1024:.1f} MB; "
                  f"bare VmHWM {bare['hwm_kb'] / 1024:.1f} MB, VmRSS {bare['rss_kb'] / 1024:.1f} MB")
    report.append(f"  sound: mixer underruns {m['underruns']:.0f}, streams opened {m['streams']:.0f}")
    report.append(f"  kvr01 panel window {real['panel_size']}, sound streams during the alarm: {real['sound_streams']}")
    text = "\n".join(report)
    print(text)
    with open(os.path.join(a.out, "results.txt"), "w") as f:
        f.write(text + "\n")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except SessionError as e:
        print(f"bench: {e}", file=sys.stderr)
        sys.exit(1)
