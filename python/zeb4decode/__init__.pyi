"""Decodes ZEB-1, ZEB-3 and BGAN status payloads as zeb4decode-cli does."""

from collections.abc import Iterable, Iterator
from typing import Any

__version__: str

# One JSON object of zeb4decode-cli --json: "input", "payload", "time", "esn",
# "page", "zeb1", "zeb3" and "bgan"; or, from decode_many, "input" and "error".
Result = dict[str, Any]
# A latitude and a longitude text, as --bias-lat and --bias-lon take them:
# degrees-minutes ("1-00.000N", "0-30W", "-0-30") or decimal degrees ("1.5N",
# "-0.25"); a tuple or a list.
BiasTexts = tuple[str, str] | list[str]
# The payload's 9 bytes themselves.
Bytes = bytes | bytearray | memoryview

class DecodeIterator(Iterator[Result]):
    def __iter__(self) -> DecodeIterator: ...
    def __next__(self) -> Result: ...

def decode(payload: str | Bytes, *, bias: BiasTexts | None = None) -> Result:
    """Decodes one payload: digits, "0x" and digits, a ".sbd" file name, or the 9 bytes.

    Raises ValueError with zeb4decode-cli's message when it gives no payload.
    """

def decode_text(text: str | Bytes, *, bias: BiasTexts | None = None) -> Result:
    """Decodes a pasted message notification, as zeb4decode-cli does with "-".

    Raises ValueError with zeb4decode-cli's message when it holds no payload.
    """

def decode_many(
    items: Iterable[str | Bytes], *, bias: BiasTexts | None = None
) -> DecodeIterator:
    """Yields a result for each item, as decode() gives it, without holding them all.

    A str item may end in a line end. An item that gives no payload yields
    {"input": ..., "error": ...} instead of raising.
    """
