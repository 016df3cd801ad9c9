#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/DecoderCli.h"
#include "cli/FileStreamBuffer.h"
#include "cli/StandardStreams.h"
#include "mail/MailLayer.h"

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

}  // namespace

int main(int argc, char** argv) {
    PrepareStandardStreams();
    MailLayer::Register();
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    std::vector<const char*> argumentPointers;
    for (const std::string& argument : arguments) argumentPointers.push_back(argument.c_str());
    argumentPointers.push_back(nullptr);
    // Reports are written in large batches straight to the descriptors, so
    // that a failed read or write is seen with the system's reason.
    FileStreamBuffer inputBuffer(kStandardInput, FileStreamBuffer::Direction::Read);
    FileStreamBuffer outputBuffer(kStandardOutput, FileStreamBuffer::Direction::Write);
    FileStreamBuffer errorBuffer(kStandardError, FileStreamBuffer::Direction::Write, 1 << 12);
    std::istream in(&inputBuffer);
    std::ostream out(&outputBuffer);
    std::ostream err(&errorBuffer);
    err.setf(std::ios::unitbuf);
    const int status = DecoderCli::Run(static_cast<int>(arguments.size()), argumentPointers.data(),
                                       in, out, err);
    err.flush();
    return status;
}
