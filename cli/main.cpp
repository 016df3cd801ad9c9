#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <ostream>

#include "cli/DecoderCli.h"
#include "cli/FileStreamBuffer.h"

namespace {

constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// A closed standard stream gets a stand-in that fails every use of it the way
// the closed one would, so that the first file the program opens cannot take
// its number: reports would otherwise go into an attachment being read.
void HoldClosedStandardStreams() {
    for (int fd = 0; fd <= kStandardError; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened the wrong way round: reading fd 0 or writing fd 1 or 2 fails.
        (void)::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    // Reports are written in large batches straight to the descriptors, so
    // that a failed read or write is seen with the system's reason.
    FileStreamBuffer inputBuffer(0, FileStreamBuffer::Direction::Read);
    FileStreamBuffer outputBuffer(kStandardOutput, FileStreamBuffer::Direction::Write);
    FileStreamBuffer errorBuffer(kStandardError, FileStreamBuffer::Direction::Write, 1 << 12);
    std::istream in(&inputBuffer);
    std::ostream out(&outputBuffer);
    std::ostream err(&errorBuffer);
    err.setf(std::ios::unitbuf);
    const int status = DecoderCli::Run(argc, argv, in, out, err);
    err.flush();
    return status;
}
