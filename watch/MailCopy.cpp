/*
 * Copies one byte range of a mailbox into an unnamed temporary file and gives the reader a path to
 * it through /proc/self/fd. The object owns the open stream: the path works only while that stream
 * is open, so it lasts until the next Fill or the destructor. Elsewhere than on Linux, Fill just
 * reports an error.
 */
#include "watch/MailCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <vector>

#include "watch/ContentHash.h"

MailCopy::MailCopy() = default;

MailCopy::~MailCopy() {
    if (m_file != nullptr) std::fclose(m_file);
}

#ifdef __linux__

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

// The reader opens the copy again through the process's own descriptor of
// it, which stands for the file however it was made, unnamed.
bool MailCopy::Available() { return true; }

bool MailCopy::Fill(std::istream& in, std::uint64_t start, std::uint64_t length,
                    const std::function<bool()>& stopRequested, std::uint64_t& hash,
                    std::string& error) {
    // Afresh for each mail, since the reader reads a file to its end.
    if (m_file != nullptr) std::fclose(m_file);
    m_file = std::tmpfile();
    // A failed tmpfile also leaves m_file null in place of the stream just closed, so the
    // destructor does not close that one again.
    if (m_file == nullptr) {
        error = Reason("a mail cannot be held to be read");
        return false;
    }
    m_path = "/proc/self/fd/" + std::to_string(::fileno(m_file));
    hash = ContentHash({});
    // A search that ran to the end of the file leaves the stream failed, and seekg does nothing on
    // a failed stream.
    in.clear();
    in.seekg(static_cast<std::streamoff>(start));
    std::vector<char> block(kBlock);
    for (std::uint64_t left = length; left > 0;) {
        // A stop leaves `error` untouched, which is how the caller tells it from a failure.
        if (stopRequested && stopRequested()) return false;
        const auto want = static_cast<std::streamsize>(std::min<std::uint64_t>(left, kBlock));
        in.read(block.data(), want);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) {
            error = "the mailbox was cut short while a mail of it was read";
            return false;
        }
        // The hash so far seeds the next block's, so one pass both copies and hashes.
        hash = ContentHash({block.data(), got}, hash);
        if (std::fwrite(block.data(), 1, got, m_file) != got) {
            error = Reason("a mail cannot be held to be read");
            return false;
        }
        left -= got;
    }
    // The reader opens the file separately and sees nothing that is still in this stream's buffer.
    if (std::fflush(m_file) != 0) {
        error = Reason("a mail cannot be held to be read");
        return false;
    }
    return true;
}

#else

bool MailCopy::Available() { return false; }

bool MailCopy::Fill(std::istream&, std::uint64_t, std::uint64_t, const std::function<bool()>&,
                    std::uint64_t&, std::string& error) {
    error = "a mail cannot be held to be read in this build";
    return false;
}

#endif
