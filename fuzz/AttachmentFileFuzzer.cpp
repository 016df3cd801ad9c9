// Any file content through the attachment reader. The file lives in memory
// (memfd) and is reached by path, as a named attachment is, so a long
// campaign does not wear the disk.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "decode/Payload.h"
#include "fuzz/FuzzCheck.h"
#include "intake/AttachmentFile.h"
#include "intake/HexText.h"

namespace {

struct MemoryFile {
    int descriptor = memfd_create("attachment.sbd", 0);
    std::string path = "/proc/self/fd/" + std::to_string(descriptor);

    void Replace(const std::uint8_t* data, std::size_t size) const {
        ZEB_FUZZ_REQUIRE(ftruncate(descriptor, 0) == 0);
        ZEB_FUZZ_REQUIRE(pwrite(descriptor, data, size, 0) == static_cast<ssize_t>(size));
    }
};

// The text form is 18 upper-case digits that convert back to the bytes.
void CheckTextForm(const std::string& text, const std::uint8_t* data) {
    for (char ch : text)
        ZEB_FUZZ_REQUIRE(IsHexDigit(ch) && !std::islower(static_cast<unsigned char>(ch)));
    const auto payload = HexTextToPayload(text);
    ZEB_FUZZ_REQUIRE(payload && std::equal(payload->begin(), payload->end(), data));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MemoryFile file;
    ZEB_FUZZ_REQUIRE(file.descriptor >= 0);
    file.Replace(data, size);

    const AttachmentFileResult result = ReadAttachmentFile(file.path);
    if (size == kPayloadSize) {
        ZEB_FUZZ_REQUIRE(result.errorMessage.empty());
        CheckTextForm(result.payloadText, data);
    } else {
        ZEB_FUZZ_REQUIRE(result.payloadText.empty());
        ZEB_FUZZ_REQUIRE(result.errorMessage == "File \"" + file.path + "\" has incorrect size.");
    }
    return 0;
}
