/*
 * Turns one input text into a payload or into a message that says why there is none. Resolve sends
 * "-" to the standard input path and all else to the argument path, where an attachment name leads
 * to its file and other text must be the digits themselves. Standard input is read at the first
 * "-" and its text and any error are kept, so that later ones get the same answer. The digit check
 * is shared by all routes except the notification, which goes through ReadPayloadText.
 */
#include "cli/InputResolver.h"

#include <algorithm>
#include <istream>
#include <string_view>

#include "cli/InputEcho.h"
#include "report/Utf8Text.h"
#include "cli/StreamReading.h"
#include "geo/TextTrim.h"
#include "intake/AttachmentFile.h"
#include "intake/HexText.h"
#include "intake/NotificationText.h"
#include "intake/PayloadText.h"

namespace {

constexpr std::size_t kPayloadDigits = 18;

constexpr std::string_view kArgumentForms =
    "18 hexadecimal digits, \"0x\" and 18 hexadecimal digits, or the name of a "
    "\".sbd\" attachment file";
constexpr std::string_view kStandardInputForms =
    "18 hexadecimal digits, \"0x\" and 18 hexadecimal digits, or a notification text "
    "whose \"Payload:\" value is 18 hexadecimal digits";

// The length is checked after the prefix is removed, so "0x" and 18 digits pass while 20 bare
// digits do not.
std::optional<Payload> PayloadFromDigits(std::string_view text, HexPrefixCase prefixCase) {
    const std::string_view digits = StripHexPrefix(text, prefixCase);
    if (digits.size() != kPayloadDigits || !IsHexDigits(digits)) return std::nullopt;
    return HexTextToPayload(digits);
}

// Says what is wrong with text that PayloadFromDigits refused.
std::string DescribeFault(std::string_view text, HexPrefixCase prefixCase) {
    if (text.empty()) return "is empty";
    // True only when the lower-case rule left the text alone and the looser rule would have
    // removed a prefix, which means that it starts with "0X". Under Either the two sizes agree and
    // this is passed over.
    if (StripHexPrefix(text, prefixCase).size() == text.size() &&
        StripHexPrefix(text, HexPrefixCase::Either).size() != text.size())
        return "begins with \"0X\", where only \"0x\" is taken";
    const std::string_view digits = StripHexPrefix(text, prefixCase);
    // The length tested is that of the digits, but the count reported covers the whole text: "0x"
    // and 17 digits is said to have 19 characters.
    if (digits.size() != kPayloadDigits)
        return "has " + std::to_string(text.size()) + " characters";
    const auto bad = std::find_if_not(digits.begin(), digits.end(), IsHexDigit);
    // Reached when the digits themselves are in order but the caller still got no payload.
    if (bad == digits.end()) return "is not accepted";
    // digits is a view into text, so the pointer difference is the length of the prefix removed.
    // In a text starting "0x12G" that is 2, the bad digit has index 2, and adding 1 gives
    // character 5.
    const auto position =
        static_cast<std::size_t>(digits.data() - text.data() + (bad - digits.begin())) + 1;
    return "has '" + Utf8Text::EscapeControls(std::string_view(&*bad, 1)) + "' at character " +
           std::to_string(position) + ", which is not a hexadecimal digit";
}

// Failure and Success keep the rule that a result holds either a payload or a message, not both.
InputResolution Failure(std::string message) { return {std::nullopt, std::move(message)}; }

InputResolution Success(const Payload& payload, std::string timeText = {},
                        std::string esnText = {}) {
    return {ResolvedInput{payload, std::move(timeText), std::move(esnText)}, {}};
}

}  // namespace

InputResolver::InputResolver(std::istream& standardInput, StandardInputUse use)
    : m_standardInput(standardInput), m_use(use) {}

InputResolution InputResolver::Resolve(std::string_view input) {
    if (input == kStandardInput) return ResolveStandardInput();
    return ResolveArgument(input);
}

std::optional<Payload> InputResolver::PayloadFromArgument(std::string_view text) {
    return PayloadFromDigits(text, HexPrefixCase::Either);
}

InputResolution InputResolver::ResolveArgument(std::string_view input) {
    if (IsAttachmentFileName(input)) return ResolveAttachment(input);
    if (auto payload = PayloadFromArgument(input)) return Success(*payload);
    return Failure(InputEcho::Quoted(input) + " " + DescribeFault(input, HexPrefixCase::Either) +
                   "; expected " + std::string(kArgumentForms));
}

// The file's own message, naming a long path shortened; the system's error
// text ends in a line feed that would split the line.
InputResolution InputResolver::ResolveAttachment(std::string_view path) {
    AttachmentFileResult file = ReadAttachmentFile(std::string(path));
    if (file.fault != AttachmentFault::None) {
        const std::string message =
            AttachmentErrorMessage(file.fault, InputEcho::Shown(path), file.reason);
        // TrimWhiteSpace gives a view into message, so the trimmed part is copied before message
        // goes out of scope.
        return Failure(std::string(TrimWhiteSpace(message)));
    }
    if (auto payload = PayloadFromArgument(file.payloadText)) return Success(*payload);
    return Failure(InputEcho::Quoted(path) + ": the attachment gave no payload");
}

InputResolution InputResolver::ResolveStandardInput() {
    // Reading here would use up the list that the other inputs come from.
    if (m_use == StandardInputUse::InputList)
        return Failure("\"-\" names standard input, which holds the list of inputs here");
    if (!m_standardInputText) ReadStandardInput();
    if (!m_standardInputError.empty()) return Failure(m_standardInputError);
    const std::string_view trimmed = TrimWhiteSpace(*m_standardInputText);
    // A bare payload is tried first, without the white space around it, such as the line feed that
    // echo adds; all other text is taken as a notification.
    if (auto payload = PayloadFromArgument(trimmed)) return Success(*payload);
    return ResolveNotification(*m_standardInputText);
}

void InputResolver::ReadStandardInput() {
    // One byte beyond the limit is asked for, so that a text of exactly the limit can be told from
    // a longer one.
    const StreamRead read = ReadAtMost(m_standardInput, kStandardInputLimit + 1);
    // The text is stored even after a failure, since its presence is what stops a second read.
    m_standardInputText = std::move(read.text);
    if (!read.error.empty())
        m_standardInputError = "standard input cannot be read: " + read.error;
    else if (m_standardInputText->size() > kStandardInputLimit)
        m_standardInputError = "standard input holds more than " +
                               std::to_string(kStandardInputLimit) +
                               " bytes, far more than a notification; it is not decoded";
}

// The payload box's own rule: the "Payload:" value is 18 digits, or "0x" in
// lower case and 18 digits.
InputResolution InputResolver::ResolveNotification(std::string_view text) {
    PayloadTextReading reading = ReadPayloadText(text);
    // A payload from the reader is not enough: its text must also consist of hexadecimal digits
    // alone, or the input is reported as a failure.
    if (reading.payload && IsHexDigits(reading.payloadText))
        return Success(*reading.payload, std::move(reading.timeText), std::move(reading.esnText));
    const std::string value = FindLabelValue(text, "Payload:");
    // The cases go from general to specific: blank input, then no value, then a value with its
    // fault. The lower-case rule is passed on, so a "0X" prefix is named as the cause.
    const std::string fault = TrimWhiteSpace(text).empty() ? "standard input is empty"
                              : value.empty() ? "standard input has no \"Payload:\" value"
                                              : "the \"Payload:\" value " + InputEcho::Quoted(value) +
                                                    " " + DescribeFault(value, HexPrefixCase::LowerOnly);
    return Failure(fault + "; expected " + std::string(kStandardInputForms));
}
