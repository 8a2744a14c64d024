"""rorimet.press and rorimet.pressure_page against rorimet-convert: every
number equal bit for bit, every text equal."""

import csv
import io
import math
import warnings

import numpy as np
import pytest

import rorimet
from conftest import convert_json, run_convert

# measure, value, temperature, pressure, unit, direction (texts as typed).
PRESSES = [
    ("rh", "50", "20", "0.3", "MPa", "to-standard"),          # the window's start
    ("td", "-10", "25", "0.7", "MPa", "to-standard"),
    ("td", "-40.5", "-20", "10", "bar", "to-current"),        # frost below 0 °C
    ("ppm", "1500", "0", "0", "Pa", "to-standard"),
    ("gm3", "12.5", "35", "2500", "mbar", "to-current"),
    ("mgm3", "800", "-5", "1e5", "Pa", "to-standard"),
    ("gkg", "7.3", "21.25", "1.5", "bar", "to-standard"),
    ("rh", "100", "40", "0.3", "MPa", "to-current"),          # saturated
    ("rh", "130", "20", "0.3", "MPa", "to-standard"),         # supersaturated: warns
    ("rh", "0", "20", "0.3", "MPa", "to-standard"),           # no water vapour
    ("rh", "-5", "20", "0.3", "MPa", "to-standard"),          # negative vapour pressure
    ("ppm", "2e6", "20", "-0.2", "MPa", "to-standard"),       # no working pressure
    ("td", "30", "250", "0.3", "MPa", "to-current"),          # temperature out of range
    ("rh", "50", "20", "1e308", "MPa", "to-current"),         # not finite
    ("rh", "1.005", "-0.000001", "0.3", "MPa", "to-standard"),
    ("td", "１２．５", "－３", "０.３", "MPa", "to-current"),   # full-width, as the window folds it
    ("rh", " 45.5 ", "2.5D1", "3e-1", "MPa", "to-standard"),  # blanks, the exponent letter D
]


def cli_press(measure, value, temperature, pressure, unit, direction):
    args = ["humidity", "--measure", measure, value, "--temperature", temperature, "--pressure", pressure,
            "--unit", unit, "--direction", direction]
    as_json = convert_json(*args)
    as_csv = next(csv.DictReader(io.StringIO(run_convert(*args, "--format", "csv").stdout)))
    return as_json, as_csv


def same_number(a, b):
    """Equal bit for bit; JSON writes a number that is not finite as null."""
    if b is None:
        return not math.isfinite(a)
    return np.float64(a).tobytes() == np.float64(b).tobytes()


@pytest.fixture(scope="module")
def cli_results():
    return [cli_press(*p) for p in PRESSES]


@pytest.mark.parametrize("index", range(len(PRESSES)), ids=[" ".join(p) for p in PRESSES])
def test_one_press_equals_the_command_line(index, cli_results):
    measure, value, temperature, pressure, unit, direction = PRESSES[index]
    as_json, as_csv = cli_results[index]
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        numbers = rorimet.press(measure, value, temperature, pressure, unit, direction)
        texts = rorimet.press(measure, value, temperature, pressure, unit, direction, texts=True)
    for column in rorimet.RESULT_COLUMNS:
        group, row = column.split("_", 1)
        assert same_number(numbers[column], as_json[group][row]["value"]), column
        assert texts[column] == as_json[group][row]["text"] == as_csv[column], column
    assert numbers["warning"] == texts["warning"] == as_csv["warning"]
    assert as_json["warnings"] == (as_csv["warning"].split("; ") if as_csv["warning"] else [])


def test_arrays_of_presses_equal_one_press_each(cli_results):
    # Every argument an array, words included: one call for the whole table.
    columns = list(zip(*PRESSES))
    measure, value, temperature, pressure, unit, direction = (np.array(c) for c in columns)
    for d in ("to-standard", "to-current"):
        chosen = direction == d
        numbers = rorimet.press(measure[chosen], value[chosen], temperature[chosen], pressure[chosen], unit[chosen],
                                d)
        texts = rorimet.press(measure[chosen], value[chosen], temperature[chosen], pressure[chosen], unit[chosen],
                              d, texts=True)
        for i, index in enumerate(np.flatnonzero(chosen)):
            as_json, as_csv = cli_results[index]
            for column in rorimet.RESULT_COLUMNS:
                group, row = column.split("_", 1)
                assert same_number(numbers[column][i], as_json[group][row]["value"])
                assert texts[column][i] == as_csv[column]
            assert numbers["warning"][i] == texts["warning"][i] == as_csv["warning"]


def test_numbers_and_texts_of_the_same_value_agree():
    # 0.3 typed and 0.3 given as a float are the same double; so is the default.
    a = rorimet.press("td", -12.25, 21.5, 0.3)
    b = rorimet.press("td", "-12.25", "21.5", "0.3")
    c = rorimet.press("td", -12.25, 21.5)
    for column in rorimet.RESULT_COLUMNS:
        assert a[column] == b[column] == c[column]


def test_arguments_broadcast_as_numpy_does():
    value = np.array([[10.0], [50.0], [90.0]])        # (3, 1)
    temperature = np.array([-10.0, 0.0, 15.0, 30.0])  # (4,)
    out = rorimet.press("rh", value, temperature, pressure=[[0.1], [0.5], [1.0]])
    assert out["standard_dew_point"].shape == (3, 4)
    assert out["warning"].shape == (3, 4)
    for i in range(3):
        for j in range(4):
            one = rorimet.press("rh", value[i, 0], temperature[j], pressure=[0.1, 0.5, 1.0][i])
            assert out["working_dew_point"][i, j] == one["working_dew_point"]


def test_large_arrays_split_over_threads_give_the_same_results():
    rng = np.random.default_rng(7)
    rows = 3 * 16384 + 5
    value = rng.uniform(-60, 60, rows)
    temperature = rng.uniform(-40, 80, rows)
    measure = np.where(rng.random(rows) < 0.5, "td", "rh")
    try:
        rorimet.set_threads(1)
        one = rorimet.press(measure, value, temperature, texts=True)
        one_numbers = rorimet.press(measure, value, temperature)
        rorimet.set_threads(4)
        many = rorimet.press(measure, value, temperature, texts=True)
        many_numbers = rorimet.press(measure, value, temperature)
    finally:
        rorimet.set_threads(0)
    for column in rorimet.RESULT_COLUMNS:
        assert np.array_equal(one[column], many[column])
        assert np.array_equal(one_numbers[column], many_numbers[column], equal_nan=True)
    assert np.array_equal(one["warning"], many["warning"])
    # Row k of the big call is the press of row k alone.
    for k in (0, 16383, 16384, rows - 1):
        alone = rorimet.press(measure[k], value[k], temperature[k], texts=True)
        assert all(many[c][k] == alone[c] for c in rorimet.RESULT_COLUMNS)


@pytest.mark.parametrize("arguments, named", [
    (dict(measure="dp"), "measure"),
    (dict(measure=["rh", "RH"]), "measure"),
    (dict(unit="psi"), "unit"),
    (dict(direction="up"), "direction"),
    (dict(value="12abc"), "value"),
    (dict(temperature=["20", ""]), "temperature"),
    (dict(pressure="0,3"), "pressure"),
    (dict(value=[1.0, 2.0], temperature=[1.0, 2.0, 3.0]), "shapes"),
])
def test_bad_arguments_raise_value_error_naming_them(arguments, named):
    call = dict(measure="rh", value=50, temperature=20) | arguments
    with pytest.raises(ValueError, match=named):
        rorimet.press(**call)


def test_nan_in_gives_nan_out_with_a_warning():
    with pytest.warns(RuntimeWarning, match="1 row with a NaN"):
        out = rorimet.press("rh", [50.0, np.nan], 20.0)
    assert math.isnan(out["standard_dew_point"][1]) and not math.isnan(out["standard_dew_point"][0])
    assert out["standard_saturation_pressure"][1] == out["standard_saturation_pressure"][0]
    assert out["warning"][1] == "a result is not a finite number"
    with pytest.warns(RuntimeWarning):
        texts = rorimet.press("rh", 50.0, [np.nan], texts=True)
    assert texts["standard_relative_humidity"][0] == texts["standard_dew_point"][0]  # the window's NaN text


def test_empty_arrays_give_empty_results():
    out = rorimet.press("rh", np.array([]), 20)
    assert all(out[c].shape == (0,) for c in rorimet.RESULT_COLUMNS)


@pytest.mark.parametrize("value, unit", [("1", "bar"), ("0.7", "MPa"), ("101.325", "kPa"), ("2.5", "atm"),
                                         ("1.0332", "kgfcm2"), ("760", "mmHg"), ("14.7", "psi"), ("-3e-2", "bar")])
def test_pressure_page_equals_the_command_line(value, unit):
    page = convert_json("pressure", value, unit)
    numbers = rorimet.pressure_page(value, unit)
    texts = rorimet.pressure_page(value, unit, texts=True)
    from_number = rorimet.pressure_page(float(value), unit, texts=True)
    for word, row in page["rows"].items():
        assert same_number(numbers[word], row["value"]), word
        assert texts[word] == row["text"], word
        assert from_number[word] == ("" if word == unit else row["text"]), word


def test_pressure_page_refuses_an_unknown_unit():
    with pytest.raises(ValueError, match="unit"):
        rorimet.pressure_page(1.0, "Pa")
