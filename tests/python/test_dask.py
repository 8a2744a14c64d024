"""rorimet.dask.convert on a real cluster of two worker processes: a folder
of CSV files converted through Dask equals rorimet-convert on each file, a
worker killed in the middle costs no row and doubles none, and a bad row
fails the run naming its file and row."""

import os
import signal
import time

import pytest

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")

import rorimet.dask  # noqa: E402
from conftest import OPTIONS, cli_convert, frame_texts, generated_rows, write_rows  # noqa: E402

HEADER = ["site", "RH", "T", "P", "U"]


@pytest.fixture(scope="module")
def client():
    # The workers unpickle functions of these tests by their module.
    here = os.path.dirname(os.path.abspath(__file__))
    os.environ["PYTHONPATH"] = os.pathsep.join([here, os.environ.get("PYTHONPATH", "")])
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
    with distributed.Client(cluster) as c:
        yield c
    cluster.close()


def make_folder(folder, files, rows):
    folder.mkdir()
    for f in range(files):
        write_rows(folder / f"logger{f:02d}.csv", HEADER, generated_rows(rows, seed=100 + f))
    return folder


def read_folder(folder):
    # One partition per file: the index of a row is its place in its file.
    return dd.read_csv(str(folder / "*.csv"), dtype=str, keep_default_na=False, blocksize=None,
                       include_path_column="file")


def expected_rows(folder):
    """Per file, the records rorimet-convert writes for it (no header)."""
    return {str(path): cli_convert(path, OPTIONS)[1:] for path in sorted(folder.glob("*.csv"))}


def rows_by_file(frame):
    out = {}
    for path, part in frame.groupby("file", sort=False, observed=True):
        out[str(path)] = frame_texts(part.drop(columns="file"))[1:]
    return out


def test_a_folder_through_dask_equals_the_command_line(client, tmp_path):
    folder = make_folder(tmp_path / "loggers", files=5, rows=4000)
    out = rorimet.dask.convert(read_folder(folder), file_column="file", **OPTIONS)
    assert list(out.columns[-17:]) == list(rorimet.RESULT_COLUMNS) + ["warning"]
    assert rows_by_file(out.compute()) == expected_rows(folder)


def slowly(frame):
    time.sleep(0.4)  # long enough to kill a worker in the middle of the run
    return frame


def test_a_worker_killed_midway_costs_no_row(client, tmp_path):
    folder = make_folder(tmp_path / "loggers", files=10, rows=3000)
    out = rorimet.dask.convert(read_folder(folder), file_column="file", **OPTIONS)
    parts = client.compute(out.map_partitions(slowly, meta=out._meta).to_delayed())
    deadline = time.monotonic() + 60
    while not any(p.done() for p in parts):
        assert time.monotonic() < deadline
        time.sleep(0.02)
    busy = [w for w, keys in client.processing().items() if keys]
    assert busy and not all(p.done() for p in parts), "the run ended before a worker could be killed"
    pids = client.run(os.getpid, workers=busy[:1])
    os.kill(pids[busy[0]], signal.SIGKILL)

    frames = client.gather(parts)
    converted = {}
    for frame in frames:
        for path, rows in rows_by_file(frame).items():
            assert path not in converted, "a file came back twice"
            converted[path] = rows
    assert converted == expected_rows(folder)
    assert pids[busy[0]] not in client.run(os.getpid).values(), "the killed worker is still there"


def test_a_bad_row_fails_naming_the_file_and_the_row(client, tmp_path):
    folder = make_folder(tmp_path / "loggers", files=3, rows=500)
    bad = folder / "logger01.csv"
    rows = generated_rows(500, seed=101)
    rows[321][2] = "21.5 C"
    write_rows(bad, HEADER, rows)
    out = rorimet.dask.convert(read_folder(folder), file_column="file", **OPTIONS)
    with pytest.raises(ValueError) as raised:
        out.compute()
    message = str(raised.value)
    assert message.startswith(f"{bad}: row 321: column 'T': '21.5 C' is not a number"), message


def test_options_are_checked_before_any_work(tmp_path):
    folder = make_folder(tmp_path / "loggers", files=1, rows=10)
    with pytest.raises(ValueError, match="^measure"):
        rorimet.dask.convert(read_folder(folder), measure="dp", measure_column="RH")
