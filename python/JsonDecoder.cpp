/*
 * Turns one input, in any of four forms, into a JSON report: each entry point resolves its form,
 * and Report decodes the payload or passes the failure to Refuse. The report writes through m_out
 * into m_sink, which is cleared before each report and so holds one at a time.
 */
#include "python/JsonDecoder.h"

#include "report/PayloadDecoder.h"

JsonDecoder::JsonDecoder(const Bias& bias)
    : m_bias(bias), m_out(&m_sink), m_report(m_out) {}

std::string JsonDecoder::StandardInputRefusal() { return SingleInput::StandardInputRefusal(); }

JsonOutcome JsonDecoder::DecodeInput(std::string_view input) {
    return Report(input, m_input.Resolve(input));
}

JsonOutcome JsonDecoder::DecodeLine(std::string_view line) {
    std::string_view input;
    // Fills `input`, so it cannot stand among Report's arguments, whose order of evaluation is not
    // fixed.
    const InputResolution resolution = m_input.ResolveLine(line, input);
    return Report(input, resolution);
}

JsonOutcome JsonDecoder::DecodePayloadBytes(std::string_view bytes) {
    return Report(SingleInput::BytesName(bytes), SingleInput::FromBytes(bytes));
}

// Standard input is read up to the command line's bound and no further, so a
// longer text is copied only as far as it is looked at.
JsonOutcome JsonDecoder::DecodeNotification(std::string_view text) {
    // The one character beyond the limit keeps a longer text distinguishable from one of exactly
    // the limit's length.
    std::istringstream standardInput(
        std::string(text.substr(0, InputResolver::kStandardInputLimit + 1)));
    InputResolver resolver(standardInput, StandardInputUse::Text);
    return Report(InputResolver::kStandardInput, resolver.Resolve(InputResolver::kStandardInput));
}

JsonOutcome JsonDecoder::Report(std::string_view input, const InputResolution& resolution,
                                const InputOrigin& origin) {
    if (!resolution.resolved) return Refuse(input, resolution.errorMessage, origin);
    PayloadDecoder::Decode(resolution.resolved->payload, m_bias.latitude, m_bias.longitude,
                           m_message);
    m_sink.Clear();
    m_report.WriteDecoded(input, *resolution.resolved, m_message, origin);
    return {m_sink.View(), {}};
}

JsonOutcome JsonDecoder::Refuse(std::string_view input, std::string message,
                                const InputOrigin& origin) {
    m_sink.Clear();
    m_report.WriteError(input, message, origin);
    // The message is moved only now, after WriteError has used it.
    return {m_sink.View(), std::move(message)};
}
