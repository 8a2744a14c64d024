"""Rorimet's conversions from Python: the window's press over arrays
(press), its pressure page (pressure_page), moist-air states (state), and
frames converted as `rorimet-convert humidity --input` converts files
(convert_frame; rorimet.dask.convert for Dask)."""

from . import _core
from ._core import set_threads, threads
from ._frame import convert_frame
from ._press import press, pressure_page
from ._state import state

RESULT_COLUMNS = tuple(_core.RESULT_COLUMNS)

__all__ = ["press", "pressure_page", "state", "convert_frame", "set_threads", "threads", "RESULT_COLUMNS"]
