"""Decodes ZEB-1, ZEB-3 and BGAN status payloads as zeb4decode-cli does."""

import os
from collections.abc import Iterable, Iterator
from typing import Any

import numpy as np
import pandas as pd

__version__: str

# One JSON object of zeb4decode-cli --json: "input", "payload", "time", "esn",
# "page", "zeb1", "zeb3" and "bgan"; or, for a failed input where a call
# yields rather than raises, "input" and "error". A coordinate is a dict of
# "value" (thousandths of an arc-minute), "text" ("45-30.123N") and "degrees"
# (signed decimal degrees, six decimals; None for no valid fix).
Result = dict[str, Any]
# A latitude and a longitude text, as --bias-lat and --bias-lon take them:
# degrees-minutes ("1-00.000N", "0-30W", "-0-30") or decimal degrees ("1.5N",
# "-0.25"); N or S, E or W, or a leading minus without a letter. A tuple or a
# list.
BiasTexts = tuple[str, str] | list[str]
# The payload's 9 bytes themselves, or a piece of a text for decode_lines.
Bytes = bytes | bytearray | memoryview
# An INPUT of the command line: a payload's digits, a file or folder name.
Input = str | os.PathLike[str]

class DecodeIterator(Iterator[Result]):
    def __iter__(self) -> DecodeIterator: ...
    def __next__(self) -> Result: ...

class WalkIterator(Iterator[Result]):
    def __iter__(self) -> WalkIterator: ...
    def __next__(self) -> Result: ...

def decode(payload: Input | Bytes, *, bias: BiasTexts | None = None) -> Result:
    """Decodes one payload: digits, "0x" and digits, a ".sbd" file, "FILE#N", or the 9 bytes.

    ``payload``: a str or path as one INPUT of the command line that gives one
    message, or the payload's 9 bytes. ``bias``: None, or a latitude and a
    longitude text. Raises ValueError with zeb4decode-cli's message when it
    gives no payload (a folder or a whole text of notifications is refused:
    decode_inputs reads them), TypeError for another type.
    """

def decode_text(text: str | Bytes, *, bias: BiasTexts | None = None) -> Result:
    """Decodes a pasted message notification, as zeb4decode-cli does with "-".

    ``text``: str or bytes, up to 1 MiB. ``bias``: None, or a latitude and a
    longitude text. Raises ValueError with zeb4decode-cli's message when it
    holds no payload, TypeError for another type.
    """

def decode_many(
    items: Iterable[Input | Bytes], *, bias: BiasTexts | None = None
) -> DecodeIterator:
    """Yields a result for each item, as decode() gives it, in step with the items.

    ``items``: any iterable; a str item may be a line of a file opened in text
    mode, its line end and the blanks around a payload removed. ``bias``:
    None, or a latitude and a longitude text. An item that gives no payload
    yields {"input": ..., "error": ...} instead of raising.
    """

def decode_inputs(
    inputs: Iterable[Input], *, bias: BiasTexts | None = None
) -> WalkIterator:
    """Yields what zeb4decode-cli --json INPUT... writes: a folder's files, a text's notifications.

    ``inputs``: any iterable of str or paths. ``bias``: None, or a latitude
    and a longitude text. A failed input yields {"input": ..., "error": ...}.
    """

def decode_lines(
    lines: Iterable[str | Bytes], *, bias: BiasTexts | None = None
) -> WalkIterator:
    """Yields what zeb4decode-cli --lines --json writes for the lines of a text.

    ``lines``: the lines of a file opened in text or binary mode, or any
    pieces of str or bytes, read as one text in UTF-8 or, by its mark, UTF-16.
    ``bias``: None, or a latitude and a longitude text. A failed line yields
    {"input": ..., "error": "line N: ..."}.
    """

# The items of frame(): a list, tuple, Series, 1-D array of str, bytes or
# objects, or any iterable; or the path of a list of inputs, one a line.
Payloads = Iterable[Input | Bytes | None] | pd.Series | np.ndarray | str | os.PathLike[str]

def frame(
    payloads: Payloads,
    *,
    bias_lat: str | None = None,
    bias_lon: str | None = None,
    family: str | None = None,
    texts: bool = True,
) -> pd.DataFrame:
    """A DataFrame with a row for each payload, its columns named as the CSV header.

    ``payloads``: items as decode_many takes them (str lines, paths, 9 bytes;
    None, NaN and pandas.NA give a row that says so), or the path of a list
    read as --lines reads one. ``bias_lat``, ``bias_lon``: texts as
    --bias-lat and --bias-lon take them, or None. ``family``: None for
    every reading's columns, or "zeb1", "zeb3" or "bgan" for that one's.
    ``texts``: False leaves out the text columns but the error. Numbers are
    Int64, flags boolean, reals and degrees float64, kinds and the page
    categories, texts string; a failed item keeps its row with "error".
    """

def read(
    path: Input | Iterable[Input],
    *,
    bias_lat: str | None = None,
    bias_lon: str | None = None,
    family: str | None = None,
    texts: bool = True,
) -> pd.DataFrame:
    """A DataFrame of what the message list shows for folders, mailbox exports and files.

    ``path``: a path or a list of paths, walked as zeb4decode-cli walks its
    inputs. "list.source", "list.imei", "list.momsn" and "list.time" (UTC)
    come first, then the columns of frame(). ``bias_lat``, ``bias_lon``,
    ``family``, ``texts``: as for frame().
    """
