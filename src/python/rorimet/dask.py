"""rorimet.dask.convert: frames too large for one machine converted by Dask,
partition by partition, exactly as rorimet.convert_frame converts a frame.

    import dask.dataframe as dd
    from dask.distributed import Client
    import rorimet.dask

    client = Client()                      # or Client("tcp://scheduler:8786")
    ddf = dd.read_csv("loggers/*.csv", dtype=str, keep_default_na=False,
                      blocksize=None, include_path_column="file")
    out = rorimet.dask.convert(ddf, measure="rh", measure_column="RH",
                               temperature_column="T", file_column="file")
    out.to_csv("converted/*.csv", index=False)
"""

from ._frame import convert_frame


def convert(ddf, **options):
    """`ddf` (a dask DataFrame) with the result columns of convert_frame,
    partition by partition; `options` are the keyword arguments of
    convert_frame. The output's columns and types are declared up front
    (from convert_frame on the empty frame), so a wrong option is refused
    here, before any work. A row that cannot be read fails the computation
    with convert_frame's ValueError, which names the file when
    file_column is given and the row by its index label (with
    blocksize=None, its position in its file, 0 for the first record)."""
    meta = convert_frame(ddf._meta, **options)
    return ddf.map_partitions(convert_frame, meta=meta, **options)
