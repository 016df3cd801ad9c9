/*
 * Reads a file holding one payload and returns it as hex digits, or else an error text, which the
 * caller tests first.
 */
#include "shell/AttachmentFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "decode/Payload.h"

namespace {

// One read of this many bytes tells a 9-byte file from a longer one.
constexpr std::size_t kReadLimit = 80;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string HexText(const unsigned char* bytes, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // Two digits and the terminating zero: byte 10 becomes "0A".
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
    }
    return text;
}

}  // namespace

AttachmentFileResult ReadAttachmentFile(const std::string& path) {
    // Cleared so that the message cannot carry an earlier call's error.
    errno = 0;
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return {{}, "Error Opening \"" + path + "\": " + std::strerror(errno) + "\n"};
    }
    unsigned char buffer[kReadLimit];
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
    // A 10-byte file gives a count of 10 and is refused, as is a shorter or empty one.
    if (count != kPayloadSize) return {{}, "File \"" + path + "\" has incorrect size."};
    return {HexText(buffer, count), {}};
}
