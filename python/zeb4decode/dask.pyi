import os
from collections.abc import Iterable

import dask.dataframe as dd

DEFAULT_BLOCKSIZE: int
DEFAULT_FILES_PER_PARTITION: int

def read(
    paths_or_glob: str | os.PathLike[str] | Iterable[str | os.PathLike[str]],
    *,
    blocksize: int = ...,
    files_per_partition: int = ...,
    bias_lat: str | None = None,
    bias_lon: str | None = None,
    family: str | None = None,
    texts: bool = True,
) -> dd.DataFrame:
    """A Dask DataFrame of what zeb4decode.read gives for the files, a part at a time.

    ``paths_or_glob``: a path or glob pattern, or a list of them; a folder
    gives its files. A list of payloads is read as --lines reads one.
    ``blocksize``: bytes of a payload list to a partition.
    ``files_per_partition``: attachment files to a partition.
    ``bias_lat``, ``bias_lon``, ``family``, ``texts``: as for
    zeb4decode.frame. The meta is known before anything is read.
    """
