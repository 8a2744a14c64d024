"""What the module's tests share: the command line they compare with, run as
a user runs it."""

import csv
import io
import json
import os
import subprocess

import numpy as np
import pytest

CONVERT = os.environ.get("RORIMET_CONVERT", "rorimet-convert")


def run_convert(*args, check=True):
    """rorimet-convert with `args`; its standard output as text."""
    done = subprocess.run([CONVERT, *args], capture_output=True, text=True)
    if check and done.returncode != 0:
        raise AssertionError(f"rorimet-convert {' '.join(args)}: {done.stderr}")
    return done


def convert_json(*args):
    return json.loads(run_convert(*args, "--format", "json").stdout)


def read_texts(path_or_text):
    """A CSV file (or its text) as rows of texts, header first."""
    if isinstance(path_or_text, str) and "\n" in path_or_text:
        return list(csv.reader(io.StringIO(path_or_text)))
    with open(path_or_text, newline="", encoding="utf-8") as f:
        return list(csv.reader(f))


def write_rows(path, header, rows):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


def generated_rows(count, seed):
    """Site, RH, T, P, U rows; the numbers typed in several ways."""
    rng = np.random.default_rng(seed)
    units = ["MPa", "bar", "mbar", "Pa"]
    scale = {"MPa": 1.0, "bar": 10.0, "mbar": 1e4, "Pa": 1e6}
    rows = []
    for i in range(count):
        unit = units[i % 4]
        rh = rng.uniform(0, 110)
        t = rng.uniform(-30, 60)
        p = rng.uniform(0, 2) * scale[unit]
        style = i % 5
        rh_text = f"{rh:.3f}" if style else f"{rh:.6e}"
        t_text = f"{t:.2f}" if style != 3 else f" {t:.1f} "
        rows.append([f"site{i % 7}", rh_text, t_text, f"{p:.4g}", unit])
    return rows


def frame_texts(frame):
    """A frame of texts as rows, header first, as a CSV file holds it."""
    return [list(map(str, frame.columns))] + frame.astype(str).values.tolist()


OPTIONS = dict(measure="rh", measure_column="RH", temperature_column="T", pressure_column="P",
               unit_column="U", direction="to-current")


def cli_options(options):
    args = ["--measure", options["measure"], "--measure-column", options["measure_column"],
            "--direction", options.get("direction", "to-standard")]
    for name in ("temperature_column", "pressure_column", "unit_column"):
        if name in options:
            args += ["--" + name.replace("_", "-"), options[name]]
    for name in ("temperature", "pressure", "unit"):
        if name in options:
            args += ["--" + name, str(options[name])]
    if options.get("skip_bad"):
        args.append("--skip-bad")
    return args


def cli_convert(path, options):
    return read_texts(run_convert("humidity", "--input", str(path), *cli_options(options)).stdout)
