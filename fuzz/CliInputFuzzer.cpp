// Any command-line INPUT, any text on standard input, any text of
// --bias-lat and --bias-lon and any list for --lines, through the
// command-line decoder's input resolution, bias reading and list reading. Attachment names are looked up in an empty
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
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "intake/BiasText.h"
#include "intake/HexText.h"
#include "intake/InputLines.h"
#include "intake/InputResolver.h"
#include "intake/NotificationText.h"
#include "report/Utf8Text.h"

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

// Hands out one byte a read, as a slow pipe may.
class ByteAtATime : public std::streambuf {
public:
    explicit ByteAtATime(std::string_view text) : m_text(text) {}

protected:
    int_type underflow() override {
        if (m_at >= m_text.size()) return traits_type::eof();
        m_byte = m_text[m_at++];
        setg(&m_byte, &m_byte, &m_byte + 1);
        return traits_type::to_int_type(m_byte);
    }
    std::streamsize xsgetn(char* buffer, std::streamsize count) override {
        if (count <= 0 || traits_type::eq_int_type(underflow(), traits_type::eof())) return 0;
        *buffer = m_byte;
        gbump(1);
        return 1;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    char m_byte = 0;
};

struct ReadLine {
    std::size_t number;
    std::string input;
    bool fault;
    bool operator==(const ReadLine&) const = default;
};

// A line limit far below the real one, so that cut lines come up often.
constexpr std::size_t kFuzzLineLimit = 64;

std::vector<ReadLine> ReadLines(std::istream& in) {
    InputLines lines(in, kFuzzLineLimit);
    std::vector<ReadLine> read;
    InputLine line;
    while (lines.Next(line)) read.push_back({line.number, std::string(line.input), !line.fault.empty()});
    ZEB_FUZZ_REQUIRE(lines.Error().empty());
    return read;
}

// The text in UTF-16 with its mark, or nullopt where it is no UTF-8.
std::optional<std::string> Utf16(std::string_view text, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&](std::uint32_t value) {
        out += static_cast<char>(littleEndian ? value & 0xFF : value >> 8);
        out += static_cast<char>(littleEndian ? value >> 8 : value & 0xFF);
    };
    while (!text.empty()) {
        const Utf8Text::Sequence sequence = Utf8Text::Next(text);
        if (!sequence.valid) return std::nullopt;
        const auto lead = static_cast<unsigned char>(text[0]);
        std::uint32_t value = sequence.length == 1 ? lead : lead & (0x7F >> sequence.length);
        for (std::size_t i = 1; i < sequence.length; ++i)
            value = value << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (value < 0x10000) {
            unit(value);
        } else {
            unit(0xD800 + ((value - 0x10000) >> 10));
            unit(0xDC00 + ((value - 0x10000) & 0x3FF));
        }
        text.remove_prefix(sequence.length);
    }
    return out;
}

// Lines are numbered in order, never blank, never hold a line feed, and are
// a part of the text as it came; the same text read a byte at a time, or
// saved as UTF-16 with its mark, gives the same lines.
void CheckLines(const std::string& text) {
    std::istringstream whole(text);
    const std::vector<ReadLine> lines = ReadLines(whole);
    std::size_t previous = 0;
    const bool marked = text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") ||
                        text.starts_with("\xFE\xFF");
    for (const ReadLine& line : lines) {
        ZEB_FUZZ_REQUIRE(line.number > previous);
        previous = line.number;
        ZEB_FUZZ_REQUIRE(line.input.find('\n') == std::string::npos);
        ZEB_FUZZ_REQUIRE(line.input.size() <= kFuzzLineLimit);
        if (!line.fault) ZEB_FUZZ_REQUIRE(!TrimmedForCheck(line.input).empty());
        if (!marked) ZEB_FUZZ_REQUIRE(text.find(line.input) != std::string::npos);
    }
    ByteAtATime bytes(text);
    std::istream slow(&bytes);
    ZEB_FUZZ_REQUIRE(ReadLines(slow) == lines);
    if (marked) return;
    for (const bool littleEndian : {true, false}) {
        const std::optional<std::string> utf16 = Utf16(text, littleEndian);
        if (!utf16) return;
        std::istringstream converted(*utf16);
        ZEB_FUZZ_REQUIRE(ReadLines(converted) == lines);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AttachmentDirectory directory;
    if (size == 0) return 0;
    // The first byte says which way the rest comes in.
    const std::string rest(FuzzText(data + 1, size - 1));
    switch (data[0] & 7) {
        case 0: CheckArgument(directory, rest); break;
        case 1: CheckStandardInput(rest); break;
        case 2: CheckBias(BiasAxis::Latitude, rest); break;
        case 3: CheckBias(BiasAxis::Longitude, rest); break;
        case 4: CheckLines(rest); break;
        default: CheckArgument(directory, rest); break;
    }
    return 0;
}
