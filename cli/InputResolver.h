#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "decode/Payload.h"

// One input made ready for decoding: its payload and, for a pasted
// notification, its time and ESN texts (empty otherwise).
struct ResolvedInput {
    Payload payload{};
    std::string timeText;
    std::string esnText;
};

// The payload, or the message that says why there is none.
struct InputResolution {
    std::optional<ResolvedInput> resolved;
    std::string errorMessage;
};

// Turns an INPUT argument into a payload. Stricter than the payload box: an
// input that is none of the accepted forms is an error, never silently skipped.
class InputResolver {
public:
    static constexpr const char* kStandardInput = "-";

    explicit InputResolver(std::istream& standardInput);

    InputResolution Resolve(const std::string& input);

    // 18 hexadecimal digits, or "0x" / "0X" and 18: the command line's rule.
    static std::optional<Payload> PayloadFromArgument(std::string_view text);

private:
    InputResolution ResolveStandardInput();
    static InputResolution ResolveArgument(const std::string& input);
    static InputResolution ResolveAttachment(const std::string& path);
    static InputResolution ResolveNotification(const std::string& text);

    std::istream& m_standardInput;
    // Standard input can be read only once; every "-" decodes that one text.
    std::optional<std::string> m_standardInputText;
};
