// Any command-line INPUT, any text on standard input and any text of
// --bias-lat and --bias-lon, through the command-line decoder's input
// resolution and bias reading. Attachment names are looked up in an empty
// directory that holds one 9-byte attachment, so no input reaches files of
// the machine.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "intake/BiasText.h"
#include "intake/HexText.h"
#include "intake/InputResolver.h"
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

std::string_view TrimmedForCheck(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text.remove_suffix(text.size() - text.find_last_not_of(kSpace) - 1);
    return text;
}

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

// The bias forms written once more, as a pattern: a minus or a letter of the
// axis (not both) around degrees-minutes with up to three decimals, or
// around decimal degrees; white space outside.
std::regex BiasPattern(BiasAxis axis) {
    const std::string letters = axis == BiasAxis::Latitude ? "NSns" : "EWew";
    const std::string body = R"((\d{1,3})(?:-(\d{1,2})(\.\d{1,3})?|(\.\d+)?))";
    return std::regex("^(?:-?" + body + "|" + body + "[" + letters + "])$");
}

// The library's matcher recurses once a character; longer texts are only
// held to the range and the refusal.
constexpr std::size_t kLongestMatched = 100;

// Every text that the pattern takes is read, to within rounding of what the
// digits say, and within the axis's range; every other text is refused with
// a message that names it and shows both forms. What is read is the value that
// the page's own text, and the degrees that the reports write, read back to.
void CheckBias(BiasAxis axis, const std::string& text) {
    static const std::regex latitude = BiasPattern(BiasAxis::Latitude);
    static const std::regex longitude = BiasPattern(BiasAxis::Longitude);
    const bool latitudeAxis = axis == BiasAxis::Latitude;
    const std::string trimmed(TrimmedForCheck(text));
    const std::optional<std::int32_t> value = BiasText::Read(axis, text);
    if (!value) {
        const std::string refusal = BiasText::Refusal(axis, text);
        ZEB_FUZZ_REQUIRE(refusal.starts_with('"'));
        ZEB_FUZZ_REQUIRE(refusal.find(", or decimal degrees, as ") != std::string::npos);
    }
    const std::int32_t largest =
        latitudeAxis ? CCoordinate::kInvalidLatitude : CCoordinate::kInvalidLongitude;
    if (value) ZEB_FUZZ_REQUIRE(std::abs(*value) <= largest);
    if (trimmed.size() > kLongestMatched) return;
    std::smatch match;
    if (!std::regex_match(trimmed, match, latitudeAxis ? latitude : longitude)) {
        ZEB_FUZZ_REQUIRE(!value);
        return;
    }
    // From the digits alone: degrees and minutes exactly, decimal degrees as
    // near as a long double gets.
    const int first = match[1].matched ? 1 : 5;
    const long double degrees = std::stold(match[first].str());
    long double expected = degrees * 60000;
    if (match[first + 1].matched) {
        expected += std::stold(match[first + 1].str()) * 1000;
        if (match[first + 2].matched) expected += std::stold("0" + match[first + 2].str()) * 1000;
    } else if (match[first + 3].matched) {
        expected += std::stold("0" + match[first + 3].str()) * 60000;
    }
    const bool negative = trimmed.starts_with('-') || trimmed.back() == 'S' ||
                          trimmed.back() == 's' || trimmed.back() == 'W' || trimmed.back() == 'w';
    const long double limit = latitudeAxis ? 90 : 180;
    // Near the ends of the range the rounding decides; it is checked on its own.
    if (std::fabs(expected - largest - 0.5L) < 0.01L) return;
    const bool inRange = degrees < limit && expected < largest + 0.5L &&
                         (!match[first + 1].matched || std::stold(match[first + 1].str()) < 60);
    ZEB_FUZZ_REQUIRE(value.has_value() == inRange);
    if (!value) return;
    ZEB_FUZZ_REQUIRE(std::fabs(std::fabs(static_cast<long double>(*value)) - expected) <= 0.5L + 1e-6L);
    ZEB_FUZZ_REQUIRE(*value == 0 || (*value < 0) == negative);

    // The page's text of the value and the degrees of the reports read back.
    if (std::abs(*value) != largest) {
        const std::string pageText =
            latitudeAxis ? CLatitude(*value).Format() : CLongitude(*value).Format();
        ZEB_FUZZ_REQUIRE(BiasText::Read(axis, pageText) == value);
    }
    char reportDegrees[32];
    std::snprintf(reportDegrees, sizeof reportDegrees, "%.6f", *value / 60000.0);
    ZEB_FUZZ_REQUIRE(BiasText::Read(axis, reportDegrees) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AttachmentDirectory directory;
    if (size == 0) return 0;
    // The first byte says which way the rest comes in.
    const std::string rest(FuzzText(data + 1, size - 1));
    switch (data[0] & 3) {
        case 0: CheckArgument(directory, rest); break;
        case 1: CheckStandardInput(rest); break;
        case 2: CheckBias(BiasAxis::Latitude, rest); break;
        default: CheckBias(BiasAxis::Longitude, rest); break;
    }
    return 0;
}
