"""rorimet.state: the moist-air state over arrays, in the user's units."""

import math

import numpy as np
import pytest

import rorimet
from conftest import convert_json

QUANTITIES = ["temperature", "pressure", "vapour_pressure", "saturation_vapour_pressure",
              "saturation_vapour_pressure_ice", "enhancement_factor", "dew_point", "frost_point",
              "relative_humidity", "relative_humidity_ice", "ppmv", "ppmv_dry", "mixing_ratio", "ppmw_dry",
              "specific_humidity", "ppmw", "absolute_humidity", "enthalpy", "wet_bulb"]

# Every measure given back by the state it gives (at 25 °C, 2 bar absolute).
MEASURES = [("dew_point", "dew_point", 10.0), ("frost_point", "frost_point", -10.0), ("rh", "relative_humidity", 40.0),
            ("rh_ice", "relative_humidity_ice", 80.0), ("vapour_pressure", "vapour_pressure", 1500.0),
            ("ppmv", "ppmv", 5000.0), ("ppmv_dry", "ppmv_dry", 5000.0), ("ppmw", "ppmw", 3000.0),
            ("ppmw_dry", "ppmw_dry", 3000.0), ("mixing_ratio", "mixing_ratio", 5.0),
            ("specific_humidity", "specific_humidity", 5.0), ("absolute_humidity", "absolute_humidity", 8.0),
            ("wet_bulb", "wet_bulb", 15.0), ("enthalpy", "enthalpy", 40.0)]


# Keyword arguments of rorimet.state; the command line gets the same as options.
STATES = [
    dict(temperature="20", rh="50"),
    dict(temperature="-15", frost_point="-30", pressure="2", pressure_unit="bar"),
    dict(temperature="68", dew_point="50", temperature_unit="F", pressure="14.7", pressure_unit="psi"),
    dict(temperature="293.15", wet_bulb="285", temperature_unit="K"),
    dict(temperature="20", ppmv="150", gas="sf6", pressure="0.5", pressure_unit="MPa", gauge=True, to_pressure="0"),
    dict(temperature="25", dew_point="-40", pressure="7", pressure_unit="bar", gauge=True, to_pressure="0"),
    dict(temperature="30", enthalpy="60", pressure="1013.25", pressure_unit="hPa"),
    dict(temperature="10", mixing_ratio="12", to_pressure="50000"),           # supersaturated
    dict(temperature="20", rh="0"),                                             # no water vapour: nulls
    dict(temperature="150", vapour_pressure="200000", gas="nitrogen"),        # at or above the total
    dict(temperature="-120", rh_ice="50", gas="hydrogen"),                    # out of range
    dict(temperature="40", absolute_humidity="20", pressure="3", pressure_unit="MPa"),  # extrapolated
    dict(temperature="20", specific_humidity="5", pressure="760", pressure_unit="mmHg"),
    dict(temperature="20", ppmw="1000", pressure="1.2", pressure_unit="kgfcm2"),
    dict(temperature="20", ppmv_dry="1e4", pressure="1", pressure_unit="atm"),
    dict(temperature="20", ppmw_dry="500", pressure="101.325", pressure_unit="kPa"),
    dict(temperature="20", rh="50", pressure="1013.25", pressure_unit="mbar"),
]


def state_options(kwargs):
    args = ["state"]
    for key, value in kwargs.items():
        if value is True:
            args.append("--" + key.replace("_", "-"))
        else:
            args += ["--" + key.replace("_", "-"), value]
    return args


def same_state(module, cli):
    assert list(module) == list(cli)
    for key in QUANTITIES:
        m, c = module[key], cli[key]
        assert (not math.isfinite(m)) if c is None else np.float64(m).tobytes() == np.float64(c).tobytes(), key
    assert module["gas"] == cli["gas"] and module["units"] == cli["units"]
    assert list(module["warnings"]) == [w["code"] for w in cli["warnings"]]
    if "at_pressure" in cli:
        same_state(module["at_pressure"], cli["at_pressure"])


@pytest.mark.parametrize("kwargs", STATES, ids=[" ".join(f"{k}={v}" for k, v in s.items()) for s in STATES])
def test_a_state_equals_the_command_lines_json(kwargs):
    same_state(rorimet.state(**kwargs), convert_json(*state_options(kwargs)))


def test_a_table_of_states_in_one_call_equals_one_state_each():
    t, dp, gas = ["25", "-5", "60"], ["-40", "-10", "55"], ["air", "methane", "argon"]
    many = rorimet.state(temperature=t, dew_point=dp, gas=gas, pressure=3, pressure_unit="bar", to_pressure=2)
    for i in range(len(t)):
        cli = convert_json("state", "--temperature", t[i], "--dew-point", dp[i], "--gas", gas[i], "--pressure", "3",
                           "--pressure-unit", "bar", "--to-pressure", "2")
        row = {k: (v[i] if isinstance(v, np.ndarray) else v) for k, v in many.items() if k != "at_pressure"}
        row["at_pressure"] = {k: (v[i] if isinstance(v, np.ndarray) else v) for k, v in many["at_pressure"].items()}
        same_state(row, cli)


def close(a, b, rel=1e-9):
    return np.allclose(a, b, rtol=rel, atol=1e-9, equal_nan=True)


def test_keys_are_the_quantities_gas_and_warnings():
    s = rorimet.state(temperature=20, rh=50)
    assert list(s) == QUANTITIES + ["gas", "units", "warnings"]
    assert s["pressure"] == 101325.0 and s["gas"] == "air" and s["warnings"] == ()
    assert close(s["relative_humidity"], 50.0)


@pytest.mark.parametrize("keyword, key, value", MEASURES, ids=[m[0] for m in MEASURES])
def test_each_measure_gives_a_state_that_gives_it_back(keyword, key, value):
    t = -5.0 if keyword in ("frost_point", "rh_ice") else 25.0
    s = rorimet.state(temperature=t, pressure=2e5, **{keyword: value})
    assert close(s[key], value, 1e-7), (key, s[key])
    again = rorimet.state(temperature=t, pressure=2e5, ppmv=s["ppmv"])
    assert close(again["dew_point"], s["dew_point"], 1e-7)


def test_units_convert_both_ways():
    base = rorimet.state(temperature=25.0, dew_point=5.0, pressure=3e5)
    f = rorimet.state(temperature=77.0, dew_point=41.0, pressure=3.0, pressure_unit="bar", temperature_unit="F")
    k = rorimet.state(temperature=298.15, dew_point=278.15, pressure=300.0, pressure_unit="kPa", temperature_unit="K")
    assert close(f["relative_humidity"], base["relative_humidity"])
    assert close(k["relative_humidity"], base["relative_humidity"])
    assert close(f["pressure"], 3.0) and close(f["temperature"], 77.0) and close(k["wet_bulb"] - 273.15, base["wet_bulb"])
    assert close(f["vapour_pressure"] * 1e5, base["vapour_pressure"])


def test_gauge_pressures_are_above_the_standard_atmosphere():
    absolute = rorimet.state(temperature=20, rh=30, pressure=101325 + 6e5)
    gauge = rorimet.state(temperature=20, rh=30, pressure=6, pressure_unit="bar", gauge=True)
    assert close(gauge["ppmv"], absolute["ppmv"])
    assert close(rorimet.state(temperature=20, rh=30, gauge=True)["ppmv"], rorimet.state(temperature=20, rh=30)["ppmv"])


def test_to_pressure_keeps_the_mole_fraction():
    s = rorimet.state(temperature=20, dew_point=[-20.0, 5.0], pressure=8, pressure_unit="bar", gauge=True,
                      to_pressure=0)
    at = s["at_pressure"]
    assert list(at) == QUANTITIES + ["gas", "units", "warnings"]
    assert close(at["ppmv"], s["ppmv"]) and close(at["pressure"], 101325 / 1e5)
    direct = rorimet.state(temperature=20, ppmv=s["ppmv"])
    assert close(at["dew_point"], direct["dew_point"])
    assert np.all(at["dew_point"] < s["dew_point"])


def test_arrays_broadcast_and_equal_one_state_each():
    t = np.array([[-10.0], [20.0], [40.0]])
    rh = np.array([10.0, 50.0, 90.0, 120.0])
    gas = np.array(["air", "nitrogen", "air", "sf6"])
    s = rorimet.state(temperature=t, rh=rh, gas=gas)
    assert s["dew_point"].shape == (3, 4) and s["gas"].shape == (3, 4) and s["warnings"].shape == (3, 4)
    for i in range(3):
        for j in range(4):
            one = rorimet.state(temperature=t[i, 0], rh=rh[j], gas=gas[j])
            assert close(s["dew_point"][i, j], one["dew_point"], 0)
            assert s["warnings"][i, j] == one["warnings"] and s["gas"][i, j] == one["gas"]
    assert "supersaturated" in s["warnings"][1, 3] and "not_air" in s["warnings"][0, 1]


def test_large_arrays_split_over_threads_give_the_same_states():
    rng = np.random.default_rng(1)
    t, dp = rng.uniform(-30, 60, 40000), rng.uniform(-60, 30, 40000)
    try:
        rorimet.set_threads(1)
        one = rorimet.state(temperature=t, dew_point=dp)
        rorimet.set_threads(3)
        many = rorimet.state(temperature=t, dew_point=dp)
    finally:
        rorimet.set_threads(0)
    for key in QUANTITIES:
        assert np.array_equal(one[key], many[key], equal_nan=True)


def test_states_that_cannot_exist_are_nan_with_warnings_never_errors():
    s = rorimet.state(temperature=[20.0, -300.0], rh=[0.0, 50.0])
    assert math.isnan(s["dew_point"][0]) and "no_water_vapour" in s["warnings"][0]
    assert math.isnan(s["relative_humidity"][1]) and "temperature_out_of_range" in s["warnings"][1]
    with pytest.warns(RuntimeWarning, match="NaN in rh"):
        n = rorimet.state(temperature=20.0, rh=[50.0, np.nan])
    assert not math.isnan(n["dew_point"][0]) and math.isnan(n["dew_point"][1])


@pytest.mark.parametrize("arguments, named", [
    (dict(temperature=20), "measure"),
    (dict(temperature=20, rh=50, dew_point=10), "measure"),
    (dict(temperature=20, humidity=50), "humidity"),
    (dict(rh=50), "temperature"),
    (dict(temperature=20, rh=50, gas="helium"), "gas"),
    (dict(temperature=20, rh=50, pressure_unit="torr"), "pressure_unit"),
    (dict(temperature=20, rh=50, temperature_unit="R"), "temperature_unit"),
    (dict(temperature="warm", rh=50), "temperature"),
    (dict(temperature=[20, 30], rh=[50, 60, 70]), "shapes"),
])
def test_bad_arguments_raise_value_error_naming_them(arguments, named):
    with pytest.raises(ValueError, match=named):
        rorimet.state(**arguments)
