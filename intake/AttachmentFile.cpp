#include "intake/AttachmentFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "decode/HexDigits.h"
#include "decode/Payload.h"
#include "intake/SystemFile.h"

namespace {

constexpr std::string_view kAttachmentSuffix = ".sbd";

// One read of this many bytes tells a 9-byte file from a longer one.
constexpr std::size_t kReadLimit = 80;

// No system error names a pipe, socket or device where a file was wanted.
constexpr std::string_view kNotARegularFile = "Not a regular file";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

AttachmentFileResult Refused(const std::string& path, AttachmentFault fault,
                             std::string reason = {}) {
    AttachmentFileResult result;
    result.errorMessage = AttachmentErrorMessage(fault, path, reason);
    result.fault = fault;
    result.reason = std::move(reason);
    return result;
}

// Empty when `path` names a regular file (links followed); else the reason.
// A name with a NUL character in it names no file: the system would read it
// only up to the NUL and open another file than the one named.
std::string NotAFileReason(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        return std::make_error_code(std::errc::invalid_argument).message();
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(path, error);
    if (error) return error.message();
    const auto status = std::filesystem::status(file, error);
    if (error) return error.message();
    if (std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory).message();
    if (!std::filesystem::is_regular_file(status)) return std::string(kNotARegularFile);
    return {};
}

}  // namespace

bool IsAttachmentFileName(std::string_view name) {
    if (name.size() < kAttachmentSuffix.size()) return false;
    const std::string_view suffix = name.substr(name.size() - kAttachmentSuffix.size());
    return std::equal(suffix.begin(), suffix.end(), kAttachmentSuffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

AttachmentNameFields ReadAttachmentName(std::string_view name) {
    static constexpr std::string_view kDigits = "0123456789";
    if (!IsAttachmentFileName(name)) return {};
    name.remove_suffix(kAttachmentSuffix.size());
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view imei = name.substr(0, underscore);
    const std::string_view momsn = name.substr(underscore + 1);
    const auto digitsOnly = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of(kDigits) == std::string_view::npos;
    };
    if (!digitsOnly(imei) || !digitsOnly(momsn)) return {};
    return {std::string(imei), std::string(momsn)};
}

std::string AttachmentErrorMessage(AttachmentFault fault, std::string_view shownPath,
                                   std::string_view reason) {
    std::string message;
    switch (fault) {
        case AttachmentFault::CannotOpen:
            // The system's error text ends in a line feed, as the platform writes it.
            message.append("Error Opening \"").append(shownPath).append("\": ").append(reason);
            message += '\n';
            break;
        case AttachmentFault::IncorrectSize:
            message.append("File \"").append(shownPath).append("\" has incorrect size.");
            break;
        case AttachmentFault::None:
            break;
    }
    return message;
}

AttachmentFileResult ReadAttachmentFile(const std::string& path) {
    if (std::string reason = NotAFileReason(path); !reason.empty())
        return Refused(path, AttachmentFault::CannotOpen, std::move(reason));
    errno = 0;
    std::error_code ignored;
    const FileHandle file(OpenBinaryForReading(PathFromUtf8(path, ignored)));
    if (!file) return Refused(path, AttachmentFault::CannotOpen, std::strerror(errno));
    unsigned char buffer[kReadLimit];
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
    if (std::ferror(file.get()))
        return Refused(path, AttachmentFault::CannotOpen, std::strerror(errno));
    if (count != kPayloadSize) return Refused(path, AttachmentFault::IncorrectSize);
    AttachmentFileResult result;
    result.payloadText = HexDigits(std::span(buffer, count));
    return result;
}
