#!/usr/bin/python3
"""rorimet.press on ROWS rows against the C++ core's own time for the same
rows (bench/python/press_core.cpp), and against PsychroLib under Node
(psychrolib_rows.js), in one run side by side. Builds a Release module and
yardstick in BUILD_DIR first. Run on demand, never part of the tests.

Usage: bench/python/press_speed.py [BUILD_DIR] [ROWS]
Goal: rorimet.press <= 1.2 x the core's time (numbers, one thread)."""

import os
import subprocess
import sys
import tempfile
import time

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ROUNDS = 3


def build(folder):
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", "-DRORIMET_GUI=OFF",
                    "-DRORIMET_TESTS=OFF", "-DRORIMET_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", folder, "--target", "rorimet_python_core", "rorimet_press_yardstick"],
                   check=True, stdout=subprocess.DEVNULL)
    sys.path.insert(0, os.path.join(folder, "python"))


def seconds_of(command):
    """(wall, CPU) seconds a yardstick prints; CPU is None when it prints none."""
    out = dict(line.split()[:2] for line in
               subprocess.run(command, check=True, capture_output=True, text=True).stdout.splitlines())
    return float(out["seconds"]), float(out["cpu_seconds"]) if "cpu_seconds" in out else None


def timed(call):
    """(wall, CPU) seconds of call(); CPU of the whole process, every thread."""
    start, cpu_start = time.perf_counter(), time.process_time()
    result = call()
    elapsed, cpu = time.perf_counter() - start, time.process_time() - cpu_start
    del result  # freed outside the time, as the core's arrays are
    return elapsed, cpu


def record(figures, name, seconds):
    wall, cpu = figures.get(name, (float("inf"), float("inf")))
    figures[name] = (min(wall, seconds[0]), min(cpu, seconds[1]) if seconds[1] is not None else None)


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "py-release"))
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    build(folder)
    import rorimet

    rng = np.random.default_rng(7)
    rows = np.column_stack([rng.uniform(1, 99, count), rng.uniform(-20, 40, count), rng.uniform(0, 1, count)])
    rh, t, p = (np.ascontiguousarray(rows[:, k]) for k in range(3))
    yardstick = os.path.join(folder, "src", "python", "rorimet_press_yardstick")
    node_script = os.path.join(HERE, "psychrolib_rows.js")
    have_node = os.path.isdir(os.path.join(ROOT, "bench", "psychrolib", "node_modules", "psychrolib"))
    if not have_node:
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--silent"],
                       cwd=os.path.join(ROOT, "bench", "psychrolib"), check=False)
        have_node = os.path.isdir(os.path.join(ROOT, "bench", "psychrolib", "node_modules", "psychrolib"))

    figures = {}
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "rows.f64")
        rows.astype(np.float64).tofile(data)
        # Rounds alternate between the core and the module, so that both see
        # the same machine; each keeps its best.
        rorimet.press("rh", rh[:1000], t[:1000], p[:1000])  # load everything once
        for texts in (False, True):
            kind = "texts" if texts else "numbers"
            for _ in range(ROUNDS):
                record(figures, f"core {kind}", seconds_of([yardstick, data, kind]))
                rorimet.set_threads(1)
                record(figures, f"module {kind}, 1 thread", timed(lambda: rorimet.press("rh", rh, t, p, texts=texts)))
                rorimet.set_threads(0)
                record(figures, f"module {kind}, {rorimet.threads()} threads",
                       timed(lambda: rorimet.press("rh", rh, t, p, texts=texts)))
        if have_node:
            record(figures, "PsychroLib (Node)", seconds_of(["node", node_script, data]))

    print(f"== {count} rows, {os.cpu_count()} cores, best of {ROUNDS} (wall; CPU of every thread)")
    for name, (wall, cpu) in figures.items():
        cpu_text = f"{cpu:8.3f} s CPU" if cpu is not None else " " * 14
        print(f"{name:28s} {wall:8.3f} s {cpu_text}  {count / wall:12.0f} rows/s")
    for kind in ("numbers", "texts"):
        core_wall, core_cpu = figures[f"core {kind}"]
        for name, (wall, cpu) in figures.items():
            if name.startswith(f"module {kind}"):
                print(f"{name} / core {kind}: {wall / core_wall:.2f} wall, {cpu / core_cpu:.2f} CPU")
    if have_node:
        psy = figures["PsychroLib (Node)"][0]
        for name, (wall, _) in figures.items():
            if name.startswith("module"):
                print(f"{name}: {psy / wall:.2f} x PsychroLib's rows per second")


if __name__ == "__main__":
    main()
