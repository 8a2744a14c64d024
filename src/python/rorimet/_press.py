"""The window's press and its pressure page over arrays."""

import math
import warnings

import numpy as np

from . import _args, _core

# The pressure box's text when the window starts, read as the window reads it.
_DEFAULT_PRESSURE = float(_core.read_numbers("pressure", np.array([_core.DEFAULT_PRESSURE_TEXT], dtype=object))[0])


def _warn_nan(rows):
    if rows:
        warnings.warn(f"{rows} row{'s' if rows != 1 else ''} with a NaN input: "
                      "the results that depend on it are NaN", RuntimeWarning, stacklevel=3)


def press(measure, value, temperature, pressure=_DEFAULT_PRESSURE, unit="MPa", direction="to-standard",
          texts=False):
    """One press of "计算" per element, as the window makes it right after it
    starts (and as `rorimet-convert humidity` does).

    measure: "td", "rh", "ppm", "gm3", "mgm3" or "gkg" (or an array of them);
    value, temperature (°C) and the gauge pressure: numbers, array-likes of
    numbers, or texts read by the command line's strict grammar; unit: "MPa",
    "bar", "mbar" or "Pa"; direction: "to-standard" or "to-current". The
    array-likes broadcast as NumPy does.

    Returns a dict of the sixteen result columns of `rorimet-convert humidity
    --input` ("standard_relative_humidity" … "working_vapour_pressure") as
    float64 arrays, and "warning": the warning texts of each press ("" for
    none) as an object array. With texts=True every column holds the texts
    the window shows, as NumPy str arrays. A single press gives scalars.

    Raises ValueError naming the argument for an unknown word, a value that
    is not a number, or shapes that do not broadcast. A NaN in gives NaN out
    and a RuntimeWarning."""
    arrays = {
        "measure": _args.words("measure", measure, _core.MEASURE_WORDS, _core.MEASURE_CHOICES),
        "value": _args.numbers("value", value),
        "temperature": _args.numbers("temperature", temperature),
        "pressure": _args.numbers("pressure", pressure),
        "unit": _args.words("unit", unit, _core.PRESSURE_UNIT_WORDS, _core.PRESSURE_UNIT_CHOICES),
    }
    d = _args.word("direction", direction, _core.DIRECTION_WORDS, _core.DIRECTION_CHOICES)
    shape, flat = _args.broadcast("press", arrays)
    rows = math.prod(shape)
    out = _core.press(flat["measure"], flat["value"], flat["temperature"], flat["pressure"], flat["unit"], d,
                      bool(texts), rows)
    _warn_nan(out.pop("nan_rows"))
    return {key: _args.shaped(array, shape) for key, array in out.items()}


def pressure_page(value, unit, texts=False):
    """The pressure page: `value` (a number, an array-like, or texts read by
    the strict grammar) in `unit` ("bar", "MPa", "kPa", "atm", "kgfcm2",
    "mmHg" or "psi") in every unit of the page.

    Returns a dict keyed by the unit words of float64 arrays (the row of
    `unit` holds the value itself). With texts=True the texts the page shows
    (str arrays); the page leaves the row of `unit` as typed, so there it
    holds the texts given, or "" when numbers were given."""
    u = _args.word("unit", unit, _core.PAGE_UNIT_WORDS, _core.PAGE_UNIT_CHOICES)
    values = _args.numbers("value", value)
    out = _core.pressure_page(np.ascontiguousarray(values).ravel(), u, bool(texts))
    typed = np.asarray(value)
    if texts and typed.dtype.kind == "U":
        out[unit] = typed.ravel()
    return {key: _args.shaped(array, values.shape) for key, array in out.items()}
