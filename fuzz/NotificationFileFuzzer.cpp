// Any file content through the reader of notification texts (mailbox
// exports), and through the command line's "<path>#<number>" for each of its
// notifications. The file lives in memory (memfd) and is reached by path.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "intake/InputResolver.h"
#include "intake/NotificationFile.h"
#include "intake/NotificationSegment.h"
#include "decode/HexDigits.h"
#include "fuzz/FuzzCheck.h"

namespace {

// CountLines looks for these anywhere in a line, which makes its count an upper bound for the
// notifications read.
constexpr std::array<std::string_view, 4> kLabels = {"Unix Time:", "ESN:", "IMEI:", "Payload:"};

struct MemoryFile {
    int descriptor = memfd_create("notifications.txt", 0);
    // Built from the descriptor, which therefore has to be declared first: members are initialised
    // in order of declaration.
    std::string path = "/proc/self/fd/" + std::to_string(descriptor);

    void Replace(const std::uint8_t* data, std::size_t size) const {
        // Emptying the file first removes the tail of a longer earlier input. Writing at offset 0
        // then needs no seek.
        ZEB_FUZZ_REQUIRE(ftruncate(descriptor, 0) == 0);
        ZEB_FUZZ_REQUIRE(pwrite(descriptor, data, size, 0) == static_cast<ssize_t>(size));
    }
};

// The lines as the reader sees them: each cut at the line limit.
struct LineCounts {
    std::size_t withLabel = 0;
    std::size_t withPayload = 0;
};

LineCounts CountLines(std::string_view text) {
    LineCounts counts;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A label or payload beyond the limit is out of the reader's sight, so it must not count
        // here either.
        line = line.substr(0, NotificationFile::kLineLimit);
        // A line counts once, however many labels it holds.
        if (std::any_of(kLabels.begin(), kLabels.end(),
                        [line](std::string_view label) { return line.find(label) != std::string_view::npos; }))
            ++counts.withLabel;
        if (NotificationSegment::IsPayloadLine(line)) ++counts.withPayload;
        // The last line may lack a line feed; the text then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return counts;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return upper;
}

bool SameResolution(const InputResolution& a, const InputResolution& b) {
    if (a.resolved.has_value() != b.resolved.has_value() || a.errorMessage != b.errorMessage)
        return false;
    // Two failures with the same message are equal; the fields are compared only when both sides
    // resolved.
    return !a.resolved || (a.resolved->payload == b.resolved->payload &&
                           a.resolved->timeText == b.resolved->timeText &&
                           a.resolved->esnText == b.resolved->esnText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One memory file serves the whole run: its path stays the same while each input replaces its
    // content.
    static const MemoryFile file;
    ZEB_FUZZ_REQUIRE(file.descriptor >= 0);
    file.Replace(data, size);
    const std::string_view text = FuzzText(data, size);

    NotificationFile notifications(file.path);
    ZEB_FUZZ_REQUIRE(notifications.OpenError().empty());
    std::vector<FileNotification> read;
    FileNotification notification;
    while (notifications.Next(notification)) read.push_back(notification);
    ZEB_FUZZ_REQUIRE(notifications.ReadError().empty());

    // Every notification has a label of its own, and a payload line ends one.
    const LineCounts lines = CountLines(text);
    ZEB_FUZZ_REQUIRE(read.size() <= lines.withLabel);
    // One payload line is enough to require a notification, and more require no more: 0 lines ask
    // for 0, 5 lines still ask for 1.
    ZEB_FUZZ_REQUIRE(read.size() >= std::min<std::size_t>(lines.withPayload, 1));
    // Upper-cased once for the whole loop, so that a payload written in lower-case digits is found
    // too.
    const std::string upper = Upper(text);
    for (std::size_t index = 0; index < read.size(); ++index) {
        const InputResolution& resolution = read[index].resolution;
        ZEB_FUZZ_REQUIRE(read[index].number == index + 1);
        // Either a resolved input or an error message, never both and never neither.
        ZEB_FUZZ_REQUIRE(resolution.resolved.has_value() == resolution.errorMessage.empty());
        if (resolution.resolved)
            ZEB_FUZZ_REQUIRE(upper.find(HexDigits(resolution.resolved->payload)) != std::string::npos);
    }

    // Named one by one, last first, each is the notification read in order.
    std::istringstream noInput;
    // The stream is empty, so every answer has to come from the file that the name points to.
    InputResolver resolver(noInput);
    // Each name lies before the one just resolved, so reading on from there cannot find it. The
    // unsigned counter stops at 0, and an empty list makes no turn.
    for (std::size_t number = read.size(); number >= 1; --number)
        ZEB_FUZZ_REQUIRE(SameResolution(resolver.Resolve(read[number - 1].inputName),
                                        read[number - 1].resolution));
    // One past the end must fail: number 4 after three notifications, number 1 when there are
    // none.
    const InputResolution beyond =
        resolver.Resolve(NotificationFile::InputName(file.path, read.size() + 1));
    ZEB_FUZZ_REQUIRE(!beyond.resolved);
    return 0;
}
