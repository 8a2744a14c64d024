"""Reading the arguments of the module's functions: words from the closed
lists, numbers (texts by the command line's strict grammar) and the
broadcasting of array-likes, each error a ValueError naming the argument."""

import numpy as np

from . import _core


def words(name, given, words, choices):
    """Positions in `words` of a word or an array-like of words (int32)."""
    array = np.asarray(given)
    if array.dtype.kind not in "UO":
        raise ValueError(f"{name}: words expected ({choices}), not {given!r}")
    position = {w: i for i, w in enumerate(words)}
    flat = array.ravel()
    out = np.empty(flat.shape, dtype=np.int32)
    for word in set(flat.tolist()):
        if word not in position:
            raise ValueError(f"{name}: {word!r} is not one of {choices}")
        out[flat == word] = position[word]
    return out.reshape(array.shape)


def word(name, given, words, choices):
    """The position in `words` of one word."""
    if not isinstance(given, str) or given not in words:
        raise ValueError(f"{name}: {given!r} is not one of {choices}")
    return words.index(given)


def numbers(name, given):
    """A float64 array of a number or an array-like of numbers; texts are
    read by the command line's strict grammar."""
    try:
        array = np.asarray(given)
    except ValueError as error:
        raise ValueError(f"{name}: {error}") from None
    if array.dtype.kind in "fiu":
        return array.astype(np.float64, copy=False)
    if array.dtype.kind in "USO":
        objects = array.astype(object).ravel()
        return _core.read_numbers(name, objects).reshape(array.shape)
    raise ValueError(f"{name}: numbers expected, not {array.dtype} ({given!r})")


def broadcast(function, arrays):
    """The common shape of `arrays` (name -> array) and each array flat for
    the loops: a single value as one row, an array of the full shape as it
    lies, anything else spread out."""
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays.values()))
    except ValueError:
        shapes = ", ".join(f"{n} {a.shape}" for n, a in arrays.items())
        raise ValueError(f"{function}: the shapes of the arguments do not broadcast: {shapes}") from None
    flat = {}
    for name, array in arrays.items():
        if array.size == 1:
            flat[name] = np.ascontiguousarray(array.reshape(1))
        elif array.shape == shape:
            flat[name] = np.ascontiguousarray(array).ravel()
        else:
            flat[name] = np.ascontiguousarray(np.broadcast_to(array, shape)).ravel()
    return shape, flat


def shaped(array, shape):
    """`array` in `shape`; a single value (shape ()) as a NumPy scalar."""
    array = array.reshape(shape)
    return array[()] if shape == () else array
