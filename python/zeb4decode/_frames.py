"""The DataFrame of a frame's columns, as the compiled module hands them over."""

import pandas as pd

MISSING = pd.NA


def _column(kind, values, more):
    if kind == "integer":
        return pd.arrays.IntegerArray(values, more)
    if kind == "flag":
        return pd.arrays.BooleanArray(values, more)
    if kind == "real":
        return values
    if kind == "category":
        return pd.Categorical.from_codes(values, dtype=pd.CategoricalDtype(more))
    if kind == "text":
        return pd.arrays.StringArray(values)
    if kind == "time":
        return pd.arrays.DatetimeArray(values.view("M8[ns]"), dtype=pd.DatetimeTZDtype(tz="UTC"))
    raise AssertionError(f"a column of an unknown type: {kind}")


def dataframe(columns, index=None):
    """The DataFrame of (name, type, values, more) columns, none of them copied
    but the real numbers, which pandas keeps together in one block."""
    data = {name: _column(kind, values, more) for name, kind, values, more in columns}
    return pd.DataFrame(data, index=index, copy=False)


def items_of(payloads):
    """The items of a Series as an array, with the index that a frame of them
    keeps; anything else as it is, with no index of its own."""
    if isinstance(payloads, pd.Series):
        return payloads.to_numpy(), payloads.index
    return payloads, None
