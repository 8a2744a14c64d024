"""Frames converted as `rorimet-convert humidity --input` converts files."""

import warnings

import numpy as np
import pandas as pd

from . import _args, _core
from ._press import _DEFAULT_PRESSURE


def _column(df, argument, name):
    """The column `name` of `df`, refused by the argument's name when the
    frame has none or several of that name."""
    matches = [c for c in df.columns if c == name]
    if not matches:
        listed = ", ".join(repr(str(c)) for c in df.columns)
        raise ValueError(f"{argument}: no column {name!r} in the frame (its columns: {listed})")
    if len(matches) > 1:
        raise ValueError(f"{argument}: the frame has {len(matches)} columns named {name!r}")
    return df[name]


def _cells(series, words):
    """A column for the loop: float64 as it stands, anything else as Python
    objects (texts read by the strict grammar), a missing value as None."""
    if not words and series.dtype.kind in "fiu":
        return ("numbers", str(series.name), series.to_numpy(dtype=np.float64))
    objects = series.to_numpy(dtype=object, copy=True)
    missing = pd.isna(objects)
    if missing.any():
        objects[missing] = None
    return ("cells", str(series.name), objects)


def _fixed(argument, value):
    numbers = _args.numbers(argument, value)
    if numbers.shape != ():
        raise ValueError(f"{argument}: one number expected, not {value!r}")
    return ("fixed", "", float(numbers))


def _place(df, row, file_column):
    label = df.index[row]
    if file_column is None:
        return f"row {label}"
    return f"{df[file_column].iloc[row]}: row {label}"


def convert_frame(df, measure="rh", measure_column="RH", temperature_column="T", temperature=None,
                  pressure_column=None, pressure=None, unit_column=None, unit=None, direction="to-standard",
                  skip_bad=False, numbers=False, file_column=None):
    """One press per row of `df`, as `rorimet-convert humidity --input`
    makes one per record of a file, with arguments named as its options.

    measure: the measure of `measure_column`; temperature (°C) from
    `temperature_column`, or a fixed `temperature` (which then takes its
    place); the gauge pressure from `pressure_column` or a fixed `pressure`
    (default 0.3), in the unit of `unit_column` or a fixed `unit` (default
    "MPa"); direction "to-standard" or "to-current". Cells may hold numbers
    or texts; texts are read by the command line's strict grammar and the
    unit cells by the unit words. A missing number (NaN, None) gives NaN
    results and a RuntimeWarning.

    Returns a new frame: the columns of `df`, then the sixteen result columns
    holding the window's texts (floats with numbers=True), "warning", and
    with skip_bad=True "error". A row that cannot be read raises ValueError
    naming the row by its index label ("row 41: column 'RH': '12abc' is not a
    number"), and before it the file from the column `file_column` when
    given; with skip_bad=True such a row gets empty results (NaN with
    numbers=True) and the reason in "error" instead."""
    m = _args.word("measure", measure, _core.MEASURE_WORDS, _core.MEASURE_CHOICES)
    d = _args.word("direction", direction, _core.DIRECTION_WORDS, _core.DIRECTION_CHOICES)
    if pressure is not None and pressure_column is not None:
        raise ValueError("pressure: give pressure or pressure_column, not both")
    if unit is not None and unit_column is not None:
        raise ValueError("unit: give unit or unit_column, not both")
    if not isinstance(df, pd.DataFrame):
        raise ValueError(f"df: a pandas DataFrame expected, not {type(df).__name__}")
    refused = _core.check_columns([str(c) for c in df.columns], bool(skip_bad))
    if refused:
        raise ValueError(f"df: {refused}")
    if file_column is not None:
        _column(df, "file_column", file_column)

    inputs = (
        _cells(_column(df, "measure_column", measure_column), False),
        _fixed("temperature", temperature) if temperature is not None
        else _cells(_column(df, "temperature_column", temperature_column), False),
        _cells(_column(df, "pressure_column", pressure_column), False) if pressure_column is not None
        else _fixed("pressure", _DEFAULT_PRESSURE if pressure is None else pressure),
        _cells(_column(df, "unit_column", unit_column), True) if unit_column is not None
        else ("fixed", "", _args.word("unit", "MPa" if unit is None else unit, _core.PRESSURE_UNIT_WORDS,
                                      _core.PRESSURE_UNIT_CHOICES)),
    )
    out = _core.convert_cells(len(df), m, d, inputs, bool(skip_bad), bool(numbers))
    if "failure" in out:
        raise ValueError(f"{_place(df, out['failed_row'], file_column)}: {out['failure']}")
    nan_rows = out.pop("nan_rows")
    if nan_rows:
        warnings.warn(f"{nan_rows} row{'s' if nan_rows != 1 else ''} with a missing number: "
                      "the results that depend on it are NaN", RuntimeWarning, stacklevel=2)
    return df.assign(**out)
