#include "cli/InputResolver.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <iterator>
#include <string_view>

#include "shell/AttachmentFile.h"
#include "shell/HexText.h"
#include "shell/NotificationText.h"

namespace {

constexpr std::size_t kPayloadDigits = 18;
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kAttachmentSuffix = ".sbd";

constexpr std::string_view kArgumentForms =
    "18 hexadecimal digits, \"0x\" and 18 hexadecimal digits, or the name of a "
    "\".sbd\" attachment file";
constexpr std::string_view kStandardInputForms =
    "18 hexadecimal digits, \"0x\" and 18 hexadecimal digits, or a notification text "
    "whose \"Payload:\" value is 18 hexadecimal digits";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// Any letter case, as the window's own command line takes it; a name shorter
// than the suffix is compared whole and so never matches.
bool HasAttachmentSuffix(std::string_view text) {
    return text.size() >= kAttachmentSuffix.size() &&
           EqualsIgnoringCase(text.substr(text.size() - kAttachmentSuffix.size()),
                              kAttachmentSuffix);
}

// Which "0x" prefix a form takes: the command line takes either case, the
// payload box (and so a notification's "Payload:" value) only the lower.
enum class PrefixCase { Either, LowerOnly };

bool HasHexPrefix(std::string_view text, PrefixCase prefixCase) {
    return text.size() >= 2 && text[0] == '0' &&
           (text[1] == 'x' || (prefixCase == PrefixCase::Either && text[1] == 'X'));
}

std::string_view StripHexPrefix(std::string_view text, PrefixCase prefixCase) {
    if (text.size() == kPayloadDigits + 2 && HasHexPrefix(text, prefixCase)) text.remove_prefix(2);
    return text;
}

std::optional<Payload> PayloadFromDigits(std::string_view text, PrefixCase prefixCase) {
    const std::string_view digits = StripHexPrefix(text, prefixCase);
    if (digits.size() != kPayloadDigits || !IsHexDigits(digits)) return std::nullopt;
    return HexTextToPayload(digits);
}

// Says what is wrong with text that PayloadFromDigits refused.
std::string DescribeFault(std::string_view text, PrefixCase prefixCase) {
    if (text.empty()) return "is empty";
    if (prefixCase == PrefixCase::LowerOnly && text.size() == kPayloadDigits + 2 &&
        HasHexPrefix(text, PrefixCase::Either) && !HasHexPrefix(text, prefixCase))
        return "begins with \"0X\", where only \"0x\" is taken";
    const std::string_view digits = StripHexPrefix(text, prefixCase);
    if (digits.size() != kPayloadDigits)
        return "has " + std::to_string(text.size()) + " characters";
    const auto bad = std::find_if_not(digits.begin(), digits.end(), IsHexDigit);
    if (bad == digits.end()) return "is not accepted";
    const auto position =
        static_cast<std::size_t>(digits.data() - text.data() + (bad - digits.begin())) + 1;
    return "has '" + std::string(1, *bad) + "' at character " + std::to_string(position) +
           ", which is not a hexadecimal digit";
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

InputResolution Failure(std::string message) { return {std::nullopt, std::move(message)}; }

InputResolution Success(const Payload& payload, std::string timeText = {},
                        std::string esnText = {}) {
    return {ResolvedInput{payload, std::move(timeText), std::move(esnText)}, {}};
}

}  // namespace

InputResolver::InputResolver(std::istream& standardInput) : m_standardInput(standardInput) {}

InputResolution InputResolver::Resolve(const std::string& input) {
    if (input == kStandardInput) return ResolveStandardInput();
    return ResolveArgument(input);
}

std::optional<Payload> InputResolver::PayloadFromArgument(std::string_view text) {
    return PayloadFromDigits(text, PrefixCase::Either);
}

InputResolution InputResolver::ResolveArgument(const std::string& input) {
    if (HasAttachmentSuffix(input)) return ResolveAttachment(input);
    if (auto payload = PayloadFromArgument(input)) return Success(*payload);
    return Failure(Quoted(input) + " " + DescribeFault(input, PrefixCase::Either) + "; expected " +
                   std::string(kArgumentForms));
}

InputResolution InputResolver::ResolveAttachment(const std::string& path) {
    AttachmentFileResult file = ReadAttachmentFile(path);
    if (!file.errorMessage.empty()) {
        // The system's error text ends in a line feed that would split the line.
        return Failure(std::string(Trim(file.errorMessage)));
    }
    if (auto payload = PayloadFromArgument(file.payloadText)) return Success(*payload);
    return Failure(Quoted(path) + ": the attachment gave no payload");
}

InputResolution InputResolver::ResolveStandardInput() {
    if (!m_standardInputText) {
        m_standardInputText = std::string(std::istreambuf_iterator<char>(m_standardInput),
                                          std::istreambuf_iterator<char>());
    }
    const std::string_view trimmed = Trim(*m_standardInputText);
    if (auto payload = PayloadFromArgument(trimmed)) return Success(*payload);
    return ResolveNotification(*m_standardInputText);
}

// The payload box's own rule: the "Payload:" value is 18 digits, or "0x" in
// lower case and 18 digits.
InputResolution InputResolver::ResolveNotification(const std::string& text) {
    NotificationTexts notification = ScanNotificationText(text);
    if (auto payload = PayloadFromDigits(notification.payloadText, PrefixCase::LowerOnly)) {
        return Success(*payload, std::move(notification.timeText),
                       std::move(notification.esnText));
    }
    const std::string value = FindLabelValue(text, "Payload:");
    const std::string fault = Trim(text).empty() ? "standard input is empty"
                              : value.empty()    ? "standard input has no \"Payload:\" value"
                                                 : "the \"Payload:\" value " + Quoted(value) +
                                                    " " + DescribeFault(value, PrefixCase::LowerOnly);
    return Failure(fault + "; expected " + std::string(kStandardInputForms));
}
