#include "python/JsonDecoder.h"

#include <algorithm>

#include "intake/InputEcho.h"
#include "decode/HexDigits.h"
#include "report/PayloadDecoder.h"
#include "intake/AttachmentFile.h"
#include "intake/MessageFolder.h"

namespace {

// A refused byte string is named by the digits of its first bytes only: the
// name is cut at InputEcho::kLimit characters anyway.
constexpr std::size_t kBytesNamed = InputEcho::kLimit / 2 + 1;

std::string Digits(std::string_view bytes) {
    const std::string_view named = bytes.substr(0, kBytesNamed);
    return HexDigits({reinterpret_cast<const std::uint8_t*>(named.data()), named.size()});
}

}  // namespace

JsonDecoder::JsonDecoder(const Bias& bias)
    : m_bias(bias),
      m_out(&m_sink),
      m_report(m_out),
      m_resolver(m_noStandardInput, StandardInputUse::InputList) {}

std::string JsonDecoder::StandardInputRefusal() {
    return "\"-\" names standard input, which the module does not read; a notification's text "
           "is decoded by decode_text";
}

JsonOutcome JsonDecoder::DecodeInput(std::string_view input) {
    if (input == InputResolver::kStandardInput) return Refuse(input, StandardInputRefusal());
    if (MessageFolder::IsFolderArgument(input))
        return Refuse(input, InputEcho::Quoted(input) +
                                 " is a folder, which may hold many messages: "
                                 "decode_inputs([folder]) yields a result for each of its files");
    if (InputResolver::NamesNotificationFile(input))
        return Refuse(input, InputEcho::Quoted(input) +
                                 " is a text of notifications, which may hold many messages: "
                                 "decode_inputs([path]) yields a result for each, and "
                                 "decode(path + \"#1\") decodes the first alone");
    // The file would be opened by the name up to its first NUL: another
    // file than the one named.
    if (input.find('\0') != std::string_view::npos && IsAttachmentFileName(input))
        return Refuse(input, InputEcho::Quoted(input) + ": a file name holds no NUL character");
    return Report(input, m_resolver.Resolve(input));
}

JsonOutcome JsonDecoder::DecodePayloadBytes(std::string_view bytes) {
    if (bytes.size() != kPayloadSize) {
        std::string message = "the payload has " + std::to_string(bytes.size()) +
                              " bytes; a payload is " + std::to_string(kPayloadSize) + " bytes";
        // As the lines of a file opened in binary mode are.
        if (bytes.ends_with('\n'))
            message += "; bytes that end in a line feed are a line of text, which decode_lines reads";
        return Refuse(Digits(bytes), std::move(message));
    }
    Payload payload{};
    std::copy(bytes.begin(), bytes.end(), payload.begin());
    return Report(Digits(bytes), InputResolution{ResolvedInput{payload, {}, {}}, {}});
}

// Standard input is read up to the command line's bound and no further, so a
// longer text is copied only as far as it is looked at.
JsonOutcome JsonDecoder::DecodeNotification(std::string_view text) {
    std::istringstream standardInput(
        std::string(text.substr(0, InputResolver::kStandardInputLimit + 1)));
    InputResolver resolver(standardInput, StandardInputUse::Text);
    return Report(InputResolver::kStandardInput, resolver.Resolve(InputResolver::kStandardInput));
}

JsonOutcome JsonDecoder::Report(std::string_view input, const InputResolution& resolution) {
    if (!resolution.resolved) return Refuse(input, resolution.errorMessage);
    PayloadDecoder::Decode(resolution.resolved->payload, m_bias.latitude, m_bias.longitude,
                           m_message);
    m_sink.Clear();
    m_report.WriteDecoded(input, *resolution.resolved, m_message);
    return {m_sink.View(), {}};
}

JsonOutcome JsonDecoder::Refuse(std::string_view input, std::string message) {
    m_sink.Clear();
    m_report.WriteError(input, message);
    return {m_sink.View(), std::move(message)};
}
