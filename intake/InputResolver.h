#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// What standard input holds for this run.
enum class StandardInputUse {
    Text,       // one text, read whole when an input is "-"
    InputList,  // the inputs themselves, one a line; "-" is then no input
};

// Turns an INPUT argument into a payload. Stricter than the payload box: an
// input that is none of the accepted forms is an error, never silently skipped.
// Messages name a refused input shortened and with control characters escaped.
class NotificationFile;

class InputResolver {
public:
    static constexpr const char* kStandardInput = "-";
    // A notification is a few hundred bytes; standard input is refused beyond this.
    static constexpr std::size_t kStandardInputLimit = std::size_t{1} << 20;

    explicit InputResolver(std::istream& standardInput,
                           StandardInputUse use = StandardInputUse::Text);
    ~InputResolver();

    InputResolution Resolve(std::string_view input);

    // 18 hexadecimal digits, or "0x" / "0X" and 18: the command line's rule.
    static std::optional<Payload> PayloadFromArgument(std::string_view text);

    // An argument that names a whole text of notifications: no payload, no
    // attachment and no "<path>#<number>", but a file or anything else that
    // exists and is no folder.
    static bool NamesNotificationFile(std::string_view input);

    // One notification, `name` saying where it came from in a message
    // ("\"day.txt#2\""): its "Payload:" value must be 18 hexadecimal
    // digits, or "0x" and 18, as the payload box takes them.
    static InputResolution ResolveNotificationText(std::string_view text, std::string_view name);

private:
    InputResolution ResolveStandardInput();
    InputResolution ResolveArgument(std::string_view input);
    static InputResolution ResolveAttachment(std::string_view path);
    InputResolution ResolveFileNotification(std::string_view input, std::string_view path,
                                            std::size_t number);
    void ReadStandardInput();

    std::istream& m_standardInput;
    StandardInputUse m_use;
    // Standard input can be read only once; every "-" decodes that one text,
    // or meets the one error that reading it gave.
    std::optional<std::string> m_standardInputText;
    std::string m_standardInputError;
    // The text file of the last "<path>#<number>", kept open so that the
    // notifications of a file named in order are read once.
    std::unique_ptr<NotificationFile> m_notificationFile;
};
