#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// The calls on files whose form differs between systems, in one place, so
// that every caller names and opens a file the same way everywhere.

// The path that a file name in UTF-8 stands for. Windows names files in
// UTF-16, so the name is converted; a name that is no UTF-8 names no file
// there and sets `error` to "No such file or directory". Elsewhere the name's bytes are the path as they are.
// A name that holds a NUL names no file anywhere ("Invalid argument"): the
// system would read it only up to the NUL.
std::filesystem::path PathFromUtf8(const std::string& name, std::error_code& error);

// Opens `path` for reading its bytes as they are, as fopen does (nullptr and
// errno on failure), with the system's own call for a name outside the
// current code page on Windows.
std::FILE* OpenBinaryForReading(const std::filesystem::path& path);
