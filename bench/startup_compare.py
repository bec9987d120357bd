#!/usr/bin/env python3
"""Start-up of quorvin --screenshot against the floor of any Qt Widgets program.

Runs the two alternately, each RUNS times, and prints the median wall time and
peak resident memory of each and their ratios.

    bench/startup_compare.py BUILD_DIR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def measure(argv, env):
    start = time.perf_counter()
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    return wall, usage.ru_maxrss  # seconds, kilobytes


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as folder:
        floor = [os.path.join(build, "bench", "startupfloor"), os.path.join(folder, "floor.png")]
        quorvin = [os.path.join(build, "src", "quorvin"), "--screenshot", os.path.join(folder, "table.png")]
        samples = {"floor": [], "quorvin": []}
        for _ in range(2):  # warm the caches
            measure(floor, env)
            measure(quorvin, env)
        for _ in range(runs):
            samples["floor"].append(measure(floor, env))
            samples["quorvin"].append(measure(quorvin, env))
    medians = {}
    for name, rows in samples.items():
        medians[name] = (statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows))
        print(f"{name:8} wall {medians[name][0] * 1000:7.1f} ms   peak memory {medians[name][1] / 1024:6.1f} MB")
    wall_ratio = medians["quorvin"][0] / medians["floor"][0]
    memory_ratio = medians["quorvin"][1] / medians["floor"][1]
    print(f"ratio    wall {wall_ratio:.2f}   peak memory {memory_ratio:.2f}   ({runs} runs each, alternating)")


if __name__ == "__main__":
    main()
