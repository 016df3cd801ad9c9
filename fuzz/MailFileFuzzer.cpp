// Any file content through the walker's reading of mail, on GMime: the file
// lives in memory (memfd) and is reached by path, and "<path>#<number>" is
// asked for its last row.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "intake/InputWalker.h"
#include "intake/MailFile.h"
#include "mail/MailLayer.h"

namespace {

struct MemoryFile {
    int descriptor = memfd_create("mail.eml", 0);
    std::string path = "/proc/self/fd/" + std::to_string(descriptor);

    void Replace(const std::uint8_t* data, std::size_t size) const {
        ZEB_FUZZ_REQUIRE(ftruncate(descriptor, 0) == 0);
        ZEB_FUZZ_REQUIRE(pwrite(descriptor, data, size, 0) == static_cast<ssize_t>(size));
    }
};

struct Rows : InputWalkerSink {
    void Take(WalkedInput walked) override { rows.push_back(std::move(walked)); }
    std::vector<WalkedInput> rows;
};

// Text from outside reaches a terminal or a list cell only escaped.
bool HasControlCharacter(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

bool SameRow(const WalkedInput& a, const WalkedInput& b) {
    if (a.resolution.errorMessage != b.resolution.errorMessage || a.source != b.source ||
        a.imei != b.imei || a.momsn != b.momsn ||
        a.resolution.resolved.has_value() != b.resolution.resolved.has_value())
        return false;
    return !a.resolution.resolved || a.resolution.resolved->payload == b.resolution.resolved->payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (MailLayer::Register(), true);
    static const MemoryFile file;
    ZEB_FUZZ_REQUIRE(registered && file.descriptor >= 0);
    file.Replace(data, size);
    const bool mail = MailFile::Recognize(file.path).has_value();

    std::istringstream noInput;
    InputWalker walker(noInput);
    Rows walked;
    walker.Walk(file.path, walked);
    ZEB_FUZZ_REQUIRE(!walked.rows.empty());
    if (!mail) return 0;

    // Every row named by its number over the file, each message with its
    // mail's fields, and every text from the mail escaped.
    for (std::size_t i = 0; i < walked.rows.size(); ++i) {
        const WalkedInput& row = walked.rows[i];
        ZEB_FUZZ_REQUIRE(row.input == file.path + "#" + std::to_string(i + 1));
        ZEB_FUZZ_REQUIRE(row.gateway.has_value() || !row.resolution.resolved);
        ZEB_FUZZ_REQUIRE(row.resolution.resolved.has_value() == row.resolution.errorMessage.empty());
        ZEB_FUZZ_REQUIRE(!HasControlCharacter(row.resolution.errorMessage));
        ZEB_FUZZ_REQUIRE(!HasControlCharacter(row.source));
        if (!row.gateway) continue;
        for (const std::string& note : row.gateway->notes) ZEB_FUZZ_REQUIRE(!HasControlCharacter(note));
        if (row.gateway->location) {
            ZEB_FUZZ_REQUIRE(row.gateway->location->latitude >= -90 && row.gateway->location->latitude <= 90);
            ZEB_FUZZ_REQUIRE(row.gateway->location->longitude >= -180 && row.gateway->location->longitude <= 180);
        }
    }

    // The last row asked for alone is the row the walk gave, and one past it
    // is refused.
    const std::size_t last = walked.rows.size();
    Rows asked;
    walker.Walk(file.path + "#" + std::to_string(last), asked);
    walker.Walk(file.path + "#" + std::to_string(last + 1), asked);
    ZEB_FUZZ_REQUIRE(asked.rows.size() == 2);
    ZEB_FUZZ_REQUIRE(SameRow(asked.rows[0], walked.rows.back()));
    ZEB_FUZZ_REQUIRE(!asked.rows[1].resolution.resolved);
    return 0;
}
