#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "intake/InputResolver.h"
#include "output/JsonReport.h"
#include "decode/Payload.h"
#include "intake/BiasText.h"
#include "python/SingleInput.h"
#include "python/StringSinkBuffer.h"
#include "fields/DecodedMessage.h"

// One result: the JSON object that `zeb4decode-cli --json` writes for the
// input, one line with its line feed, and, when the input gave no payload,
// the command line's message (empty otherwise). The text stays valid until
// the decoder's next call.
struct JsonOutcome {
    std::string_view json;
    std::string errorMessage;
};

// Resolves, decodes and reports one input at a time through the command-line
// decoder's own input rules and JSON report, so that a result is, key for key,
// the object of --json.
class JsonDecoder {
public:
    explicit JsonDecoder(const Bias& bias);
    JsonDecoder(const JsonDecoder&) = delete;
    JsonDecoder& operator=(const JsonDecoder&) = delete;

    // An INPUT of the command line that gives one message, as SingleInput
    // takes it.
    JsonOutcome DecodeInput(std::string_view input);
    // The same, of a line of a file, as SingleInput::ResolveLine reads it.
    JsonOutcome DecodeLine(std::string_view line);
    // Bytes that are the payload itself; the input is named by their digits.
    JsonOutcome DecodePayloadBytes(std::string_view bytes);
    // What the command line does with a text on standard input for "-": a
    // payload, or a notification whose "Payload:" value is decoded.
    JsonOutcome DecodeNotification(std::string_view text);

    // What an input walked gave: its message's object, or its error's, with
    // a mail's gateway fields where it came from one.
    JsonOutcome Report(std::string_view input, const InputResolution& resolution,
                       const InputOrigin& origin = {});
    JsonOutcome Refuse(std::string_view input, std::string message,
                       const InputOrigin& origin = {});

    // Why "-" is no input here.
    static std::string StandardInputRefusal();

private:

    Bias m_bias;
    StringSinkBuffer m_sink;
    std::ostream m_out;
    JsonReport m_report;
    DecodedMessage m_message;
    SingleInput m_input;
};
