/*
 * Sorts the program's arguments into the parts of a StartText. Their number decides first: a lone
 * argument goes through ReadArgument, which tries one reading after another and fills at most one
 * part, while several skip those checks and go to the list unread. The character helpers serve
 * just the message for an argument that fits no reading.
 */
#include "app/StartCommandLine.h"

#include <algorithm>
#include <string_view>

#include "intake/AttachmentFile.h"
#include "intake/HexText.h"
#include "intake/InputResolver.h"
#include "intake/MessageFolder.h"
#include "intake/PayloadText.h"

namespace {

constexpr std::size_t kPayloadDigits = 18;
// Counts characters, not bytes, so the message never splits a character
// of a UTF-8 argument.
bool IsCharacterStart(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsCharacterStart));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // The break comes at the first byte of the character after the last wanted one, whose trailing
    // bytes so stay in: with count 2, a two-byte letter followed by "12" gives 3 bytes.
    for (std::size_t seen = 0; end < text.size(); ++end)
        if (IsCharacterStart(text[end]) && seen++ == count) break;
    return text.substr(0, end);
}

std::string_view LastCharacters(std::string_view text, std::size_t count) {
    std::size_t start = text.size();
    for (std::size_t seen = 0; start > 0 && seen < count;)
        if (IsCharacterStart(text[--start])) ++seen;
    return text.substr(start);
}

std::string IllegalArgumentMessage(std::string_view argument) {
    return "Illegal argument: " + std::string(argument) + ", len=" + std::to_string(CharacterCount(argument)) +
           ", left2=" + std::string(FirstCharacters(argument, 2)) +
           ", right18=" + std::string(LastCharacters(argument, kPayloadDigits));
}

StartText ReadArgument(const std::string& argument) {
    // The name is tested before anything else, so a ".sbd" argument that cannot be read reports
    // the reader's error, not an illegal argument.
    if (IsAttachmentFileName(argument)) {
        AttachmentFileResult file = ReadAttachmentFile(argument);
        if (!file.errorMessage.empty()) return {{}, {std::move(file.errorMessage)}};
        return {std::move(file.payloadText), {}};
    }
    const std::string_view digits = StripHexPrefix(argument, HexPrefixCase::Either);
    // The length is taken after the prefix is off, so 18 bare digits and 20 characters with "0x"
    // give the same payload text.
    if (digits.size() == kPayloadDigits && IsHexDigits(digits)) return {std::string(digits), {}};
    // As the message list and the command line read them: a folder of
    // messages, or any other existing file as a text of notifications.
    if (MessageFolder::IsFolderArgument(argument) || InputResolver::NamesNotificationFile(argument))
        return {{}, {}, {argument}};
    return {{}, {IllegalArgumentMessage(argument)}};
}

}  // namespace

StartText ReadStartCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return {};
    if (arguments.size() == 2) return ReadArgument(arguments[1]);
    return {{}, {}, {arguments.begin() + 1, arguments.end()}};
}
