"""rorimet.convert_frame against `rorimet-convert humidity --input` on the
same file: the same added columns holding the same texts."""

import csv
import io

import numpy as np
import pandas as pd
import pytest

import rorimet
from conftest import OPTIONS, cli_convert, cli_options, frame_texts, generated_rows, run_convert, write_rows


@pytest.fixture(scope="module")
def logger_file(tmp_path_factory):
    path = tmp_path_factory.mktemp("frame") / "logger.csv"
    rows = generated_rows(3 * 16384 + 11, seed=3)  # enough rows for the threads
    rows[5][1] = "４５．５"                          # full width, as the window folds it
    rows[6][2] = "2.05D1"
    write_rows(path, ["site", "RH", "T", "P", "U"], rows)
    return path


def test_frame_of_texts_equals_the_file_conversion(logger_file):
    expected = cli_convert(logger_file, OPTIONS)
    frame = pd.read_csv(logger_file, dtype=str, keep_default_na=False)
    assert frame_texts(rorimet.convert_frame(frame, **OPTIONS)) == expected


def test_frame_of_numbers_gives_the_same_texts(logger_file):
    expected = cli_convert(logger_file, OPTIONS)
    frame = pd.read_csv(logger_file, dtype={"site": str, "U": str}, float_precision="round_trip")
    out = rorimet.convert_frame(frame, **OPTIONS)
    # The input columns now hold floats; the added columns are the texts.
    added = list(rorimet.RESULT_COLUMNS) + ["warning"]
    assert frame_texts(out[added]) == [[r[i] for i in range(5, len(r))] for r in expected]


def test_numbers_true_gives_the_unrounded_results(logger_file):
    frame = pd.read_csv(logger_file, dtype=str, keep_default_na=False).head(200)
    out = rorimet.convert_frame(frame, numbers=True, **OPTIONS)
    assert all(out[c].dtype == np.float64 for c in rorimet.RESULT_COLUMNS)
    # Each row is the press of its cells.
    for k in (0, 5, 199):
        r = frame.iloc[k]
        one = rorimet.press("rh", r["RH"], r["T"], r["P"], r["U"].strip(), "to-current")
        assert all(out[c].iloc[k] == one[c] for c in rorimet.RESULT_COLUMNS)


@pytest.mark.parametrize("options", [
    dict(measure="td", measure_column="RH", temperature=20),
    dict(measure="ppm", measure_column="RH", temperature_column="T", pressure=7, unit="bar"),
    dict(measure="gkg", measure_column="RH", temperature="－５", pressure_column="P", unit="Pa"),
], ids=["fixed temperature", "fixed pressure and unit", "pressure column, fixed unit"])
def test_fixed_inputs_equal_the_command_line_options(tmp_path, options):
    path = tmp_path / "small.csv"
    write_rows(path, ["site", "RH", "T", "P", "U"], generated_rows(40, seed=11))
    frame = pd.read_csv(path, dtype=str, keep_default_na=False)
    assert frame_texts(rorimet.convert_frame(frame, **options)) == cli_convert(path, options)


BAD_ROWS = [
    ["a", "50", "20", "0.3", "MPa"],
    ["b", "12abc", "20", "0.3", "MPa"],   # not a number
    ["c", "50", "", "0.3", "MPa"],        # empty
    ["d", "50", "20", "1,5", "bar"],      # a comma
    ["e", "50", "20", "0.3", "psi"],      # not a unit word
    ["f", "1" * 4801, "20", "0.3", "MPa"],  # too many digits
    ["g", "60", "25", "0.5", " bar "],
]


def test_skip_bad_writes_the_same_reasons(tmp_path):
    path = tmp_path / "bad.csv"
    write_rows(path, ["site", "RH", "T", "P", "U"], BAD_ROWS)
    options = dict(OPTIONS, skip_bad=True)
    frame = pd.read_csv(path, dtype=str, keep_default_na=False)
    out = rorimet.convert_frame(frame, **options)
    assert frame_texts(out) == cli_convert(path, options)
    assert out["error"].iloc[1] == "column 'RH': '12abc' is not a number"
    numbers = rorimet.convert_frame(frame, numbers=True, **options)
    assert numbers["standard_dew_point"].isna().tolist() == [False, True, True, True, True, True, False]


def test_a_bad_row_stops_with_the_command_lines_message(tmp_path):
    path = tmp_path / "bad.csv"
    write_rows(path, ["site", "RH", "T", "P", "U"], BAD_ROWS)
    done = run_convert("humidity", "--input", str(path), *cli_options(OPTIONS), check=False)
    assert done.returncode != 0
    frame = pd.read_csv(path, dtype=str, keep_default_na=False)
    with pytest.raises(ValueError) as raised:
        rorimet.convert_frame(frame, **OPTIONS)
    message = str(raised.value)
    assert message.startswith("row 1: ")
    assert done.stderr.strip().endswith(message[len("row 1: "):])  # "…bad.csv:3: column 'RH': …"

    frame["file"] = "bad.csv"
    with pytest.raises(ValueError, match=r"^bad\.csv: row 1: column 'RH'"):
        rorimet.convert_frame(frame, file_column="file", **OPTIONS)


def test_missing_numbers_give_nan_with_a_warning():
    frame = pd.DataFrame({"RH": [50.0, np.nan, 70.0], "T": ["20", None, "22"]})
    with pytest.warns(RuntimeWarning, match="1 row with a missing number"):
        out = rorimet.convert_frame(frame, numbers=True)
    assert out["standard_dew_point"].isna().tolist() == [False, True, False]


def test_cells_of_other_kinds():
    frame = pd.DataFrame({"RH": [50, np.int64(60), "70", True], "T": [20.0, 20.0, 20.0, 20.0]}, dtype=object)
    out = rorimet.convert_frame(frame.iloc[:3])
    assert out["standard_relative_humidity"].tolist() == ["50.0000", "60.0000", "70.0000"]
    with pytest.raises(ValueError, match="row 3: column 'RH': 'True' is not a number"):
        rorimet.convert_frame(frame)


@pytest.mark.parametrize("options, named", [
    (dict(measure="dp"), "measure"),
    (dict(direction="down"), "direction"),
    (dict(measure_column="rh"), "measure_column"),
    (dict(temperature_column="t"), "temperature_column"),
    (dict(pressure=1, pressure_column="P"), "pressure"),
    (dict(unit="bar", unit_column="U"), "unit"),
    (dict(unit="kPa"), "unit"),
    (dict(temperature="warm"), "temperature"),
    (dict(file_column="path"), "file_column"),
])
def test_bad_options_raise_value_error_naming_them(options, named):
    frame = pd.DataFrame({"RH": ["50"], "T": ["20"], "P": ["0.3"], "U": ["MPa"]})
    with pytest.raises(ValueError, match=f"^{named}"):
        rorimet.convert_frame(frame, **options)


def test_a_frame_already_converted_is_refused():
    frame = pd.DataFrame({"RH": ["50"], "T": ["20"]})
    once = rorimet.convert_frame(frame)
    with pytest.raises(ValueError, match="standard_relative_humidity"):
        rorimet.convert_frame(once)
    with pytest.raises(ValueError, match="error"):
        rorimet.convert_frame(frame.assign(error=""), skip_bad=True)


def test_the_index_and_input_columns_are_kept():
    frame = pd.DataFrame({"T": ["20", "21"], "RH": ["50", "55"], "note": ["x", "y"]}, index=[10, 10])
    out = rorimet.convert_frame(frame)
    assert list(out.index) == [10, 10]
    assert list(out.columns[:3]) == ["T", "RH", "note"]
    assert list(frame.columns) == ["T", "RH", "note"]  # the frame given is left alone
