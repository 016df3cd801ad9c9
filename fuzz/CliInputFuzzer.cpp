// Any command-line INPUT, and any text on standard input, through the
// command-line decoder's input resolution. Attachment names are looked up in
// an empty directory that holds one 9-byte attachment, so no input reaches
// files of the machine.
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "intake/InputResolver.h"
#include "fuzz/FuzzCheck.h"
#include "intake/HexText.h"
#include "intake/NotificationText.h"

namespace {

constexpr std::string_view kAttachmentName = "payload.sbd";
constexpr std::string_view kAttachmentBytes = "\x11\x3C\x7B\xDE\x2D\x41\xC8\x7A\x2A";

// Names are resolved inside the directory, and only while one is resolved:
// libFuzzer itself reads and writes its corpus by paths relative to where it
// was started.
class AttachmentDirectory {
public:
    AttachmentDirectory() {
        ZEB_FUZZ_REQUIRE(mkdtemp(m_path) != nullptr);
        std::ofstream(std::string(m_path) + "/" + std::string(kAttachmentName), std::ios::binary)
            << kAttachmentBytes;
    }
    ~AttachmentDirectory() {
        unlink((std::string(m_path) + "/" + std::string(kAttachmentName)).c_str());
        rmdir(m_path);
    }

    InputResolution Resolve(InputResolver& resolver, const std::string& input) const {
        const int started = open(".", O_RDONLY | O_DIRECTORY);
        ZEB_FUZZ_REQUIRE(started >= 0 && chdir(m_path) == 0);
        InputResolution resolution = resolver.Resolve(input);
        ZEB_FUZZ_REQUIRE(fchdir(started) == 0 && close(started) == 0);
        return resolution;
    }

private:
    char m_path[32] = "/tmp/zeb-fuzz-cli-XXXXXX";
};

bool HasAttachmentSuffix(std::string_view name) {
    if (name.size() < 4) return false;
    std::string suffix(name.substr(name.size() - 4));
    for (char& ch : suffix) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return suffix == ".sbd";
}

void CheckOutcome(const InputResolution& resolution) {
    ZEB_FUZZ_REQUIRE(resolution.resolved.has_value() == resolution.errorMessage.empty());
}

// The command line takes 18 digits, or "0x"/"0X" and 18; everything else
// that is no attachment name is refused.
void CheckArgument(const AttachmentDirectory& directory, const std::string& argument) {
    std::istringstream noInput;
    InputResolver resolver(noInput);
    const InputResolution resolution = directory.Resolve(resolver, argument);
    CheckOutcome(resolution);
    if (argument == kAttachmentName) ZEB_FUZZ_REQUIRE(resolution.resolved.has_value());
    if (HasAttachmentSuffix(argument)) return;
    std::string_view digits = argument;
    if (digits.size() == 20 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    const bool accepted = digits.size() == 18 && IsHexDigits(digits);
    ZEB_FUZZ_REQUIRE(resolution.resolved.has_value() == accepted);
    if (accepted) ZEB_FUZZ_REQUIRE(resolution.resolved->payload == HexTextToPayload(digits));
}

// Standard input is read once: every "-" resolves to the same outcome, and a
// notification's time and serial number are the scan's.
void CheckStandardInput(const std::string& text) {
    std::istringstream input(text);
    InputResolver resolver(input);
    const InputResolution first = resolver.Resolve("-");
    CheckOutcome(first);
    const InputResolution second = resolver.Resolve("-");
    ZEB_FUZZ_REQUIRE(second.errorMessage == first.errorMessage);
    ZEB_FUZZ_REQUIRE(second.resolved.has_value() == first.resolved.has_value());
    if (!first.resolved) return;
    ZEB_FUZZ_REQUIRE(second.resolved->payload == first.resolved->payload);
    if (first.resolved->timeText.empty() && first.resolved->esnText.empty()) return;
    const NotificationTexts notification = ScanNotificationText(text);
    ZEB_FUZZ_REQUIRE(first.resolved->timeText == notification.timeText);
    ZEB_FUZZ_REQUIRE(first.resolved->esnText == notification.esnText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AttachmentDirectory directory;
    if (size == 0) return 0;
    // The first byte says which way the rest comes in.
    const std::string rest(FuzzText(data + 1, size - 1));
    if (data[0] & 1)
        CheckStandardInput(rest);
    else
        CheckArgument(directory, rest);
    return 0;
}
