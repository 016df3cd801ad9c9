#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// What a bounded read of a stream gave: the bytes read and, when reading
// failed, the reason (empty otherwise).
struct StreamRead {
    std::string text;
    std::string error;
};

// Reads until the end of `in` or until `limit` bytes, whichever comes first.
// A failing stream ends the read with its reason instead of an exception.
StreamRead ReadAtMost(std::istream& in, std::size_t limit);

// Reads up to `count` bytes into `buffer`, as sgetn does; a failure (thrown
// or kept by the stream buffer) ends the read and leaves its reason in `error`.
std::size_t ReadSome(std::istream& in, char* buffer, std::size_t count, std::string& error);
