#!/usr/bin/python3
"""Rows per second of the Dask recipe (read a folder of CSV files, convert
with rorimet.dask.convert, write CSV) on a local cluster of 1 and of 2
worker processes, one thread each, and of rorimet-convert on the same
files for scale. Run on demand with a built module, never part of the tests.

Usage: PYTHONPATH=build/py-release/python bench/python/dask_speed.py CONVERT [FILES] [ROWS_PER_FILE]
(CONVERT: the rorimet-convert to compare with)"""

import os
import subprocess
import sys
import tempfile
import time

import numpy as np


def generate(folder, files, rows):
    rng = np.random.default_rng(5)
    for f in range(files):
        rh, t, p = rng.uniform(1, 99, rows), rng.uniform(-20, 40, rows), rng.uniform(0, 1, rows)
        with open(os.path.join(folder, f"logger{f:03d}.csv"), "w") as out:
            out.write("sample,RH,T,P\n")
            out.writelines(f"{i},{a:.2f},{b:.1f},{c:.3f}\n" for i, a, b, c in zip(range(rows), rh, t, p))


def through_dask(workers, source, target):
    import dask.dataframe as dd
    from distributed import Client, LocalCluster
    import rorimet.dask

    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None) as cluster, \
            Client(cluster) as client:
        client.run(lambda: __import__("rorimet").set_threads(1))  # one core per worker
        start = time.perf_counter()
        ddf = dd.read_csv(os.path.join(source, "*.csv"), dtype=str, keep_default_na=False, blocksize=None)
        out = rorimet.dask.convert(ddf, measure="rh", measure_column="RH", temperature_column="T",
                                   pressure_column="P", unit="MPa")
        out.to_csv(os.path.join(target, f"w{workers}-*.csv"), index=False)
        return time.perf_counter() - start


def through_convert(convert, source, target, threads):
    start = time.perf_counter()
    for name in sorted(os.listdir(source)):
        subprocess.run([convert, "humidity", "--input", os.path.join(source, name), "--output",
                        os.path.join(target, name), "--threads", str(threads), "--measure", "rh", "--measure-column",
                        "RH", "--temperature-column", "T", "--pressure-column", "P", "--unit", "MPa"], check=True)
    return time.perf_counter() - start


def main():
    convert = sys.argv[1]
    files = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    rows = int(sys.argv[3]) if len(sys.argv) > 3 else 125_000
    total = files * rows
    with tempfile.TemporaryDirectory() as work:
        source, target = os.path.join(work, "in"), os.path.join(work, "out")
        os.mkdir(source)
        os.mkdir(target)
        generate(source, files, rows)
        figures = {}
        for workers in (1, 2):
            figures[f"Dask, {workers} worker{'s' if workers > 1 else ''}"] = through_dask(workers, source, target)
        for threads in (1, 2):
            figures[f"rorimet-convert --threads {threads}"] = through_convert(convert, source, target, threads)
    print(f"== {files} files of {rows} rows, {os.cpu_count()} cores")
    for name, seconds in figures.items():
        print(f"{name:28s} {seconds:8.2f} s  {total / seconds:10.0f} rows/s")


if __name__ == "__main__":
    main()
