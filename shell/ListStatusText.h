#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// The message list's own wording of counts and sizes on its status line.
class ListStatusText {
public:
    // 10,000.
    static std::string Count(std::size_t count);
    // 1.2 GB, 340 KB, 12 bytes.
    static std::string Bytes(std::uint64_t bytes);
    // A string-table format with each "%s" in turn replaced by a value.
    static std::string Format(int formatId, std::initializer_list<std::string> values);
};
