#include "python/SingleInput.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "decode/HexDigits.h"
#include "intake/AttachmentFile.h"
#include "intake/SystemFile.h"
#include "geo/TextTrim.h"
#include "intake/InputEcho.h"
#include "intake/MessageFolder.h"

namespace {

// A refused byte string is named by the digits of its first bytes only: the
// name is cut at InputEcho::kLimit characters anyway.
constexpr std::size_t kBytesNamed = InputEcho::kLimit / 2 + 1;

InputResolution Refusal(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

SingleInput::SingleInput() : m_resolver(m_noStandardInput, StandardInputUse::InputList) {}

std::string SingleInput::StandardInputRefusal() {
    return "\"-\" names standard input, which the module does not read; a notification's text "
           "is decoded by decode_text";
}

InputResolution SingleInput::Resolve(std::string_view input) {
    // The common case of a long list, and never a file.
    if (const auto payload = InputResolver::PayloadFromArgument(input))
        return {ResolvedInput{*payload, {}, {}}, {}};
    if (input == InputResolver::kStandardInput) return Refusal(StandardInputRefusal());
    if (std::string refusal = NulRefusal(input); !refusal.empty()) return Refusal(std::move(refusal));
    // An attachment is opened by its name: one with a NUL names no file.
    if (input.find('\0') != std::string_view::npos && IsAttachmentFileName(input))
        return Refusal(InputEcho::Quoted(input) + ": a file name holds no NUL character");
    if (MessageFolder::IsFolderArgument(input))
        return Refusal(InputEcho::Quoted(input) +
                       " is a folder, which may hold many messages: "
                       "decode_inputs([folder]) yields a result for each of its files");
    if (InputResolver::NamesNotificationFile(input))
        return Refusal(InputEcho::Quoted(input) +
                       " is a text of notifications, which may hold many messages: "
                       "decode_inputs([path]) yields a result for each, and "
                       "decode(path + \"#1\") decodes the first alone");
    return m_resolver.Resolve(input);
}

// The line's payload is read once: InputLines::Input would read it, and
// Resolve again.
InputResolution SingleInput::ResolveLine(std::string_view line, std::string_view& input) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    while (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view trimmed = TrimWhiteSpace(line);
    if (const auto payload = InputResolver::PayloadFromArgument(trimmed)) {
        input = trimmed;
        return {ResolvedInput{*payload, {}, {}}, {}};
    }
    input = line;
    return Resolve(input);
}

// Only where the name up to the NUL is a file or a folder: elsewhere the
// input is refused as any other that names nothing, in the same words.
std::string SingleInput::NulRefusal(std::string_view input) {
    const auto nul = input.find('\0');
    if (nul == std::string_view::npos) return {};
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(std::string(input.substr(0, nul)), error);
    if (error || !std::filesystem::exists(path, error)) return {};
    return InputEcho::Quoted(input) + ": a file name holds no NUL character";
}

std::string SingleInput::BytesName(std::string_view bytes) {
    const std::string_view named = bytes.substr(0, kBytesNamed);
    return HexDigits({reinterpret_cast<const std::uint8_t*>(named.data()), named.size()});
}

InputResolution SingleInput::FromBytes(std::string_view bytes) {
    if (bytes.size() != kPayloadSize) {
        std::string message = "the payload has " + std::to_string(bytes.size()) +
                              " bytes; a payload is " + std::to_string(kPayloadSize) + " bytes";
        // As the lines of a file opened in binary mode are.
        if (bytes.ends_with('\n'))
            message += "; bytes that end in a line feed are a line of text, which decode_lines reads";
        return Refusal(std::move(message));
    }
    Payload payload{};
    std::copy(bytes.begin(), bytes.end(), payload.begin());
    return {ResolvedInput{payload, {}, {}}, {}};
}
