"""zeb4decode.read at scale: a Dask DataFrame of the messages of many files,
read a part at a time, each part on whichever worker takes it."""

import glob
import os

import dask
import dask.dataframe as dd

from zeb4decode import _core, _frames

__all__ = ["read"]

# A part of a payload list: some 800,000 lines of 20 bytes.
DEFAULT_BLOCKSIZE = 16 << 20
DEFAULT_FILES_PER_PARTITION = 1000


def read(paths_or_glob, *, blocksize=DEFAULT_BLOCKSIZE, files_per_partition=DEFAULT_FILES_PER_PARTITION,
         bias_lat=None, bias_lon=None, family=None, texts=True):
    """A Dask DataFrame of the messages of files, as zeb4decode.read gives them.

    ``paths_or_glob`` is a path or a glob pattern ("archive/*.sbd",
    "archive/**/*.txt"), or a list of them: a pattern gives the paths that
    match it in name order, a folder its files as zeb4decode.read walks
    them. Each file is read as zeb4decode.read reads it, into the same
    columns, with one addition: a list of payloads, one a line (a file whose
    first line that is not blank is a payload), is read as zeb4decode-cli
    --lines reads standard input, as frame() reads its path.

    ``blocksize`` cuts a list of payloads into parts of about that many
    bytes, each a partition; a part holds the lines that begin in it, and
    its failures name their lines as in the whole file (a UTF-16 list is
    one part). ``files_per_partition`` puts that many attachment files that
    come one after another into one partition; any other file (a text of
    notifications, a mailbox export) is a partition of its own.

    ``bias_lat``, ``bias_lon``, ``family`` and ``texts`` are those of
    zeb4decode.frame. The columns and their types are known before anything
    is read (the DataFrame's meta), as a read of no file gives them, and the
    options are read then: one that does not read raises at once.

    The files must be readable under the same paths by every worker, with
    the module installed on each. A pattern that matches nothing raises
    ValueError; a path that names nothing gives a row with its error, as
    zeb4decode.read does.
    """
    options = (bias_lat, bias_lon, family, texts)
    meta = _frames.dataframe(_core.read([], *options))
    if not isinstance(blocksize, int) or isinstance(blocksize, bool) or blocksize < 1:
        raise TypeError(f"blocksize is a number of bytes, at least 1, not {blocksize!r}")
    if (not isinstance(files_per_partition, int) or isinstance(files_per_partition, bool)
            or files_per_partition < 1):
        raise TypeError(f"files_per_partition is a number of files, at least 1, not {files_per_partition!r}")
    parts = []
    attachments = []

    def end_attachments():
        for start in range(0, len(attachments), files_per_partition):
            parts.append(dask.delayed(_read_paths)(attachments[start:start + files_per_partition], options))
        attachments.clear()

    for path in _files(paths_or_glob):
        if path.lower().endswith(".sbd"):
            attachments.append(path)
            continue
        end_attachments()
        if _core.is_payload_list(path):
            parts.extend(_list_parts(path, blocksize, options))
        else:
            parts.append(dask.delayed(_read_paths)([path], options))
    end_attachments()
    if not parts:
        return dd.from_pandas(meta, npartitions=1)
    return dd.from_delayed(parts, meta=meta)


def _files(paths_or_glob):
    """The files named, in order: a folder's as the walker lists them."""
    names = [paths_or_glob] if isinstance(paths_or_glob, (str, os.PathLike)) else list(paths_or_glob)
    for name in names:
        name = os.fspath(name) if isinstance(name, os.PathLike) else name
        if not isinstance(name, str):
            raise TypeError(f"a path is a str or a path-like object, not {type(name).__name__}")
        if glob.has_magic(name) and not os.path.lexists(name):
            matches = sorted(glob.glob(name, recursive=True))
            if not matches:
                raise ValueError(f"{name!r} matches no file")
        else:
            matches = [name]
        for match in matches:
            if os.path.isdir(match):
                yield from _core.folder_files(match)
            else:
                yield match


def _list_parts(path, blocksize, options):
    """A list's parts, each knowing the number of its first line from the
    line feeds before it, which small tasks count beside."""
    size, utf16 = _core.lines_plan(path)
    if utf16 or size <= blocksize:
        return [dask.delayed(_read_lines)(path, 0, size, 1, options)]
    starts = list(range(0, size, blocksize))
    ends = starts[1:] + [size]
    # Part i's first line follows the line feeds before starts[i] - 1 and the
    # one at or after it that ends the line before the part.
    counts = [dask.delayed(_count_line_feeds)(path, max(start - 1, 0), end - 1)
              for start, end in zip(starts[:-1], ends[:-1])]
    first_lines = dask.delayed(_first_lines)(counts)
    return [dask.delayed(_read_lines)(path, start, end, first_lines, options, index)
            for index, (start, end) in enumerate(zip(starts, ends))]


# The workers take these functions by name: the compiled ones cannot be pickled.
def _count_line_feeds(path, begin, end):
    return _core.count_line_feeds(path, begin, end)


def _first_lines(counts):
    """The number of each part's first line, from the line feeds of the parts before."""
    firsts = [1]
    before = 0
    for count in counts:
        before += count
        firsts.append(before + 2)
    return firsts


def _read_paths(paths, options):
    return _frames.dataframe(_core.read(paths, *options))


def _read_lines(path, begin, end, first_line, options, index=None):
    if index is not None:
        first_line = first_line[index]
    return _frames.dataframe(_core.read_lines(path, begin, end, first_line, *options))
