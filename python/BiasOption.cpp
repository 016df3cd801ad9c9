#include "python/BiasOption.h"

#include <array>
#include <sstream>

#include "cli/CommandLine.h"

namespace {

// What the command line writes before and after a usage error.
constexpr std::string_view kMessageStart = ": ";
constexpr std::string_view kMessageEnd = "\nTry '";

std::string UsageMessage(const std::string& written) {
    std::string_view message = written;
    const std::string_view program = CommandLine::kProgramName;
    if (message.starts_with(program) && message.substr(program.size()).starts_with(kMessageStart))
        message.remove_prefix(program.size() + kMessageStart.size());
    message = message.substr(0, message.rfind(kMessageEnd));
    return std::string(message);
}

}  // namespace

BiasReading BiasOption::Read(std::string_view latitude, std::string_view longitude) {
    // An argument ends at its first NUL, so such a text could be read as
    // less than it is; it reads as no coordinate instead.
    const auto argumentText = [](std::string_view text) {
        return text.find('\0') == std::string_view::npos ? std::string(text) : std::string("\x7F");
    };
    // "--option=TEXT" keeps a text that starts with '-' from reading as an option.
    const std::string latitudeArgument = "--bias-lat=" + argumentText(latitude);
    const std::string longitudeArgument = "--bias-lon=" + argumentText(longitude);
    const std::array<const char*, 4> argv = {CommandLine::kProgramName, latitudeArgument.c_str(),
                                             longitudeArgument.c_str(), "--lines"};
    std::ostringstream out;
    std::ostringstream err;
    const CommandLineResult result =
        CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), out, err);
    if (!result.options) return {std::nullopt, UsageMessage(err.str())};
    return {Bias{result.options->biasLatitude, result.options->biasLongitude}, {}};
}
