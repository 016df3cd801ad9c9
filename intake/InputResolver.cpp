/*
 * Turns one input text into a payload, or into a message that says why it gives none. Resolve
 * sends "-" to standard input; anything else is tried as an attachment name, as bare digits and as
 * "<path>#<number>", in that order, and what fits none is refused with its fault named. Two things
 * are kept between calls: the text or error of the one reading of standard input, and the last
 * notification file with its place in it. The static functions use neither.
 */
#include "intake/InputResolver.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <istream>
#include <string_view>

#include "intake/InputEcho.h"
#include "intake/NotificationFile.h"
#include "report/Utf8Text.h"
#include "intake/StreamReading.h"
#include "geo/TextTrim.h"
#include "intake/AttachmentFile.h"
#include "intake/HexText.h"
#include "intake/NotificationText.h"
#include "intake/PayloadText.h"
#include "intake/SystemFile.h"

namespace {

constexpr std::size_t kPayloadDigits = 18;

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
#else
constexpr std::string_view kSeparators = "/";
#endif

// Looks at the text alone and not at the disk: "in/day.txt" gives true and "day.txt" false,
// whether or not they exist.
bool NamesPath(std::string_view input) { return input.find_first_of(kSeparators) != std::string_view::npos; }

constexpr std::string_view kArgumentForms =
    "18 hexadecimal digits, \"0x\" and 18 hexadecimal digits, or the name of a "
    "\".sbd\" attachment file";
constexpr std::string_view kStandardInputForms =
    "18 hexadecimal digits, \"0x\" and 18 hexadecimal digits, or a notification text "
    "whose \"Payload:\" value is 18 hexadecimal digits";

// The prefix comes off first, so 18 counts the digits alone: "0x" and 18 digits, 20 characters in
// all, pass, while 17 or 19 digits do not. Length and digits are both checked before the
// conversion, so it is never given anything else.
std::optional<Payload> PayloadFromDigits(std::string_view text, HexPrefixCase prefixCase) {
    const std::string_view digits = StripHexPrefix(text, prefixCase);
    if (digits.size() != kPayloadDigits || !IsHexDigits(digits)) return std::nullopt;
    return HexTextToPayload(digits);
}

// Characters as a reader counts them: a UTF-8 sequence is one, and so is each
// byte that is no UTF-8.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // The loop ends because each turn takes one character off the front; it relies on Next giving
    // a length of at least 1 for text that is not empty.
    for (; !text.empty(); ++count) text.remove_prefix(Utf8Text::Next(text).length);
    return count;
}

// Says what is wrong with text that PayloadFromDigits refused.
std::string DescribeFault(std::string_view text, HexPrefixCase prefixCase) {
    if (text.empty()) return "is empty";
    // The size changes only when a prefix was taken off, so this holds where Either takes a prefix
    // that `prefixCase` does not. It must stand before the length check, which would otherwise
    // report "0X" and 18 digits as merely having 20 characters.
    if (StripHexPrefix(text, prefixCase).size() == text.size() &&
        StripHexPrefix(text, HexPrefixCase::Either).size() != text.size())
        return "begins with \"0X\", where only \"0x\" is taken";
    const std::string_view digits = StripHexPrefix(text, prefixCase);
    if (digits.size() != kPayloadDigits) {
        // The count is of the whole text as it was given, prefix included: "0x12" has 4
        // characters, though only 2 of them were measured as digits.
        const std::size_t count = CharacterCount(text);
        return "has " + std::to_string(count) + (count == 1 ? " character" : " characters");
    }
    const auto bad = std::find_if_not(digits.begin(), digits.end(), IsHexDigit);
    // Text of 18 good digits ends here if its reader refused it for another reason; without this
    // line `bad` would be dereferenced at the end of the digits.
    if (bad == digits.end()) return "is not accepted";
    // `digits` is a view into `text`, so the difference of the pointers is the length of the
    // prefix. In "0x12G4..." the G is at index 2 of the digits, which gives 2 + 2 + 1 = 5, its
    // place counted from 1 in the whole text.
    const auto position =
        static_cast<std::size_t>(digits.data() - text.data() + (bad - digits.begin())) + 1;
    return "has '" + Utf8Text::EscapeControls(std::string_view(&*bad, 1)) + "' at character " +
           std::to_string(position) + ", which is not a hexadecimal digit";
}

constexpr std::string_view kFileNotificationForms =
    "a \"Payload:\" value of 18 hexadecimal digits, or \"0x\" and 18 hexadecimal digits";

InputResolution Failure(std::string message) { return {std::nullopt, std::move(message)}; }

// The time and ESN texts are given only for a notification; digits and attachments leave them
// empty.
InputResolution Success(const Payload& payload, std::string timeText = {},
                        std::string esnText = {}) {
    return {ResolvedInput{payload, std::move(timeText), std::move(esnText)}, {}};
}

// Where a notification came from, as its messages name it.
struct NotificationSource {
    std::string name;    // "standard input", or the quoted input
    std::string prefix;  // before a message about its "Payload:" value
    std::string_view forms;
};

// The payload box's own rule: the "Payload:" value is 18 digits, or "0x" in
// lower case and 18 digits.
InputResolution ResolveNotification(std::string_view text, const NotificationSource& source) {
    PayloadTextReading reading = ReadPayloadText(text);
    // A payload that was found counts only if its text is hexadecimal digits throughout; any other
    // reading goes on to the message below.
    if (reading.payload && IsHexDigits(reading.payloadText))
        return Success(*reading.payload, std::move(reading.timeText), std::move(reading.esnText));
    // The value is looked up again only to word the message. Blank text is tested first, since it
    // has no "Payload:" value either and would be reported as lacking one instead of as empty.
    const std::string value = FindLabelValue(text, "Payload:");
    const std::string fault = TrimWhiteSpace(text).empty() ? source.name + " is empty"
                              : value.empty() ? source.name + " has no \"Payload:\" value"
                                              : source.prefix + "the \"Payload:\" value " +
                                                    InputEcho::Quoted(value) + " " +
                                                    DescribeFault(value, HexPrefixCase::LowerOnly);
    return Failure(fault + "; expected " + std::string(source.forms));
}

}  // namespace

InputResolver::InputResolver(std::istream& standardInput, StandardInputUse use)
    : m_standardInput(standardInput), m_use(use) {}

InputResolver::~InputResolver() = default;

InputResolution InputResolver::Resolve(std::string_view input) {
    if (input == kStandardInput) return ResolveStandardInput();
    return ResolveArgument(input);
}

std::optional<Payload> InputResolver::PayloadFromArgument(std::string_view text) {
    return PayloadFromDigits(text, HexPrefixCase::Either);
}

bool InputResolver::NamesNotificationFile(std::string_view input) {
    // The forms that Resolve takes in another way are ruled out first, so a file whose name
    // happens to be 18 hexadecimal digits counts as a payload here too.
    if (input.empty() || input == kStandardInput || IsAttachmentFileName(input) ||
        PayloadFromArgument(input) || NotificationFile::ParseInputName(input))
        return false;
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(std::string(input), error);
    if (error) return false;
    // The conversion of the name and the status call both report through `error` instead of
    // throwing, and a failure of either one means false.
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

InputResolution InputResolver::ResolveNotificationText(std::string_view text,
                                                       std::string_view name) {
    const std::string quoted = InputEcho::Quoted(name);
    return ResolveNotification(text, {quoted, quoted + ": ", kFileNotificationForms});
}

InputResolution InputResolver::ResolveArgument(std::string_view input) {
    // The order settles inputs that fit two forms: an attachment name is read as a file before its
    // text is looked at in any other way, and a failure there is final.
    if (IsAttachmentFileName(input)) return ResolveAttachment(input);
    if (auto payload = PayloadFromArgument(input)) return Success(*payload);
    if (const auto address = NotificationFile::ParseInputName(input))
        return ResolveFileNotification(input, address->path, address->number);
    // A name with a folder in it is surely a file's: say why it cannot be read.
    if (NamesPath(input)) {
        // The file is opened only to learn the reason; if it opens, the general message about the
        // accepted forms follows.
        const NotificationFile file{std::string(input)};
        if (!file.OpenError().empty()) return Failure(file.OpenError());
    }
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
        return Failure(std::string(TrimWhiteSpace(message)));
    }
    // The file's payload arrives as text and passes the same check as digits typed as an argument.
    if (auto payload = PayloadFromArgument(file.payloadText)) return Success(*payload);
    return Failure(InputEcho::Quoted(path) + ": the attachment gave no payload");
}

InputResolution InputResolver::ResolveStandardInput() {
    // Refused before anything is read, because a read here would take lines away from the list.
    if (m_use == StandardInputUse::InputList)
        return Failure("\"-\" names standard input, which holds the list of inputs here");
    // The first read sets the text even when it fails, so a set text means "already read". The
    // error must be tested before the text is used, which may then be incomplete or over the
    // limit.
    if (!m_standardInputText) ReadStandardInput();
    if (!m_standardInputError.empty()) return Failure(m_standardInputError);
    // Trimming lets digits through with the line feed that usually follows them. Here "0X" is
    // taken as well, while in a "Payload:" value only "0x" is.
    const std::string_view trimmed = TrimWhiteSpace(*m_standardInputText);
    if (auto payload = PayloadFromArgument(trimmed)) return Success(*payload);
    return ResolveNotification(*m_standardInputText,
                               {"standard input", "", kStandardInputForms});
}

void InputResolver::ReadStandardInput() {
    // One byte more than the limit is asked for, so that a text of exactly 1048576 bytes passes
    // and a longer one shows itself by its 1048577th byte, with the rest left unread.
    const StreamRead read = ReadAtMost(m_standardInput, kStandardInputLimit + 1);
    m_standardInputText = std::move(read.text);
    if (!read.error.empty())
        m_standardInputError = "standard input cannot be read: " + read.error;
    else if (m_standardInputText->size() > kStandardInputLimit)
        m_standardInputError = "standard input holds more than " +
                               std::to_string(kStandardInputLimit) +
                               " bytes, far more than a notification; it is not decoded";
}

// Notifications of one file asked for in order are read on from the last.
InputResolution InputResolver::ResolveFileNotification(std::string_view input,
                                                       std::string_view path,
                                                       std::size_t number) {
    // The kept file serves only while the wanted notification is still ahead. After "day.txt#3"
    // the count is 3: "day.txt#5" reads on through 4 and 5, but "day.txt#3" or "day.txt#2" opens
    // the file again from its start.
    if (!m_notificationFile || m_notificationFile->Path() != path ||
        m_notificationFile->Count() >= number)
        m_notificationFile = std::make_unique<NotificationFile>(std::string(path));
    NotificationFile& file = *m_notificationFile;
    if (!file.OpenError().empty()) return Failure(file.OpenError());
    FileNotification notification;
    while (file.Count() < number)
        if (!file.Next(notification)) break;
    // Tested before the count, since a file whose reading broke off would otherwise be reported as
    // holding too few notifications.
    if (!file.ReadError().empty()) return Failure(file.ReadError());
    if (file.Count() < number) {
        // The count is copied out first, because the reset destroys the object that `file` refers
        // to. With the file dropped, the next request opens it anew instead of going on from its
        // end.
        const std::size_t count = file.Count();
        m_notificationFile.reset();
        return Failure(InputEcho::Quoted(input) + ": \"" + InputEcho::Shown(path) + "\" holds " +
                       std::to_string(count) + " notifications, so there is no notification " +
                       std::to_string(number));
    }
    return notification.resolution;
}
