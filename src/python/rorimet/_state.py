"""Moist-air states over arrays."""

import math
import warnings

import numpy as np

from . import _args, _core

# Keyword of each measure: its option name with "_" for "-".
_MEASURE_KEYWORDS = [option.replace("-", "_") for option in _core.STATE_MEASURES]
_MEASURE_CHOICES = ", ".join(_MEASURE_KEYWORDS)
_GAS_CHOICES = ", ".join(_core.GASES)
_WARNING_CODES = [(flag, code) for flag, code, _ in _core.STATE_WARNINGS]


def _warning_codes(flags, shape):
    """Per state the tuple of its warning codes, in flag order."""
    distinct, where = np.unique(flags, return_inverse=True)
    tuples = np.empty(len(distinct), dtype=object)
    for i, f in enumerate(distinct.tolist()):
        tuples[i] = tuple(code for flag, code in _WARNING_CODES if f & flag)
    return _args.shaped(tuples[where], shape)


def _shaped_state(out, shape, gas, units):
    state = {key: _args.shaped(out[key], shape) for key in _core.QUANTITIES}
    state["gas"] = gas
    state["units"] = units
    state["warnings"] = _warning_codes(out["warnings"], shape)
    return state


def state(temperature=None, *, pressure=None, pressure_unit="Pa", gauge=False, temperature_unit="C", gas="air",
          to_pressure=None, **measure):
    """The moist-air state at `temperature` given by exactly one measure:
    dew_point, frost_point, rh, rh_ice, vapour_pressure, ppmv, ppmv_dry, ppmw,
    ppmw_dry, mixing_ratio, specific_humidity, absolute_humidity, wet_bulb or
    enthalpy (rorimet.state(temperature=20, rh=50)).

    Temperatures are in `temperature_unit` ("C", "F" or "K"), pressures in
    `pressure_unit` ("Pa", "hPa", "kPa", "MPa", "bar", "mbar", "atm", "psi",
    "mmHg", "kgfcm2"); the other measures in %, ppm, g/kg, g/m³ or kJ/kg.
    `pressure` is the total pressure (default: the standard atmosphere,
    101325 Pa), or with gauge=True the pressure above it (default 0).
    `to_pressure`, in the same unit and sense, also gives the state brought
    to that pressure at the same temperature and mole fraction. `gas` is
    "air", "nitrogen", "oxygen", "argon", "carbon-dioxide", "sf6", "methane"
    or "hydrogen". Numbers and gases may be array-likes; they broadcast.

    Returns a dict with the keys of `rorimet-convert state --format json`:
    every quantity ("temperature", "pressure", "vapour_pressure", …,
    "wet_bulb") in the units above, "gas", "units" (how each quantity's unit
    is spelled), "warnings"
    (per state a tuple of warning codes such as "supersaturated"; an object
    array of tuples for arrays) and with to_pressure "at_pressure", a dict of
    the same keys. A quantity that does not exist is NaN, with a warning
    code; nothing raises for a state. A NaN in gives NaN out and a
    RuntimeWarning. Raises ValueError naming the argument
    for an unknown word, a missing or doubled measure, numbers that are not
    numbers, or shapes that do not broadcast."""
    unknown = [k for k in measure if k not in _MEASURE_KEYWORDS]
    if unknown:
        raise ValueError(f"{unknown[0]}: not a measure; give one of {_MEASURE_CHOICES}")
    if len(measure) != 1:
        given = ", ".join(measure) or "none"
        raise ValueError(f"measure: give exactly one of {_MEASURE_CHOICES} (given: {given})")
    if temperature is None:
        raise ValueError("temperature: missing")
    (keyword, value), = measure.items()
    tu = _args.word("temperature_unit", temperature_unit, _core.TEMPERATURE_UNITS, ", ".join(_core.TEMPERATURE_UNITS))
    pu = _args.word("pressure_unit", pressure_unit, _core.STATE_PRESSURE_UNITS, ", ".join(_core.STATE_PRESSURE_UNITS))
    arrays = {
        "temperature": _args.numbers("temperature", temperature),
        keyword: _args.numbers(keyword, value),
        "gas": _args.words("gas", gas, _core.GASES, _GAS_CHOICES),
    }
    if pressure is not None:
        arrays["pressure"] = _args.numbers("pressure", pressure)
    if to_pressure is not None:
        arrays["to_pressure"] = _args.numbers("to_pressure", to_pressure)
    shape, flat = _args.broadcast("state", arrays)
    nan = [name for name, a in arrays.items() if a.dtype.kind == "f" and np.isnan(a).any()]
    if nan:
        warnings.warn(f"NaN in {', '.join(nan)}: the states that depend on it are NaN", RuntimeWarning, stacklevel=2)
    out = _core.state(flat["temperature"], flat.get("pressure"), flat[keyword], flat["gas"],
                      _MEASURE_KEYWORDS.index(keyword), tu, pu, bool(gauge), flat.get("to_pressure"),
                      math.prod(shape))
    names = np.asarray(_core.GASES, dtype=object)[np.broadcast_to(arrays["gas"], shape)]
    gases = names if shape else str(names)
    result = _shaped_state(out, shape, gases, out["units"])
    if to_pressure is not None:
        result["at_pressure"] = _shaped_state(out["at_pressure"], shape, gases, dict(out["units"]))
    return result

