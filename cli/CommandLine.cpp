#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "res/Version.h"

namespace {

// A bias is read with the report page's rules, but an option takes only what
// is surely meant: a latitude (N or S) for --bias-lat and a longitude (E or W)
// for --bias-lon, with at least one digit. Anything else answers with the
// page's own prompt.
template <typename Coordinate>
std::optional<std::int32_t> ReadBias(const std::string& text) {
    Coordinate coordinate(0);
    if (!coordinate.Parse(text)) return std::nullopt;
    if (coordinate.GetKind() != Coordinate(0).GetKind()) return std::nullopt;
    if (text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    return coordinate.GetSignedValue();
}

template <typename Coordinate>
CLI::Validator BiasValidator(int promptId) {
    return CLI::Validator(
        [promptId](std::string& text) -> std::string {
            if (ReadBias<Coordinate>(text)) return {};
            return std::string(StringTable::Load(promptId));
        },
        "COORDINATE");
}

constexpr const char* kInputHelp =
    "18 hexadecimal digits, 0x and 18 digits, a .sbd attachment file, or - for a payload "
    "or notification text on standard input";

std::string GnuFailureMessage(const CLI::App*, const CLI::Error& error) {
    return std::string(CommandLine::kProgramName) + ": " + error.what() + "\nTry '" +
           CommandLine::kProgramName + " --help' for more information.\n";
}

}  // namespace

CommandLineResult CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    CLI::App app("Decodes ZEB-1, ZEB-3 and BGAN status payloads as the Zeb4Decode window "
                 "does, as readable text or as JSON Lines.",
                 kProgramName);
    app.failure_message(GnuFailureMessage);
    app.footer("Exit status: 0 when every input decoded, 1 when any input failed (the others "
               "are still decoded) or the reports could not be written, 2 for a usage error.");
    app.set_version_flag("--version", std::string(kProgramName) + " " + std::string(kProductVersion));

    CliOptions options;
    bool json = false;
    bool lines = false;
    std::string biasLatitudeText;
    std::string biasLongitudeText;
    app.add_flag("--json", json, "Write one JSON object per input (JSON Lines)");
    CLI::Option* biasLatitude = app.add_option("--bias-lat", biasLatitudeText,
                   "Bias latitude subtracted from ZEB-3 positions, e.g. 1-00.000N")
        ->check(BiasValidator<CLatitude>(IDS_LATITUDE_PROMPT));
    CLI::Option* biasLongitude = app.add_option("--bias-lon", biasLongitudeText,
                   "Bias longitude subtracted from ZEB-3 positions, e.g. 0-30.000W")
        ->check(BiasValidator<CLongitude>(IDS_LONGITUDE_PROMPT));
    CLI::Option* inputs = app.add_option("INPUT", options.inputs, kInputHelp);
    app.add_flag("--lines", lines,
                 "Read the inputs from standard input, one a line (blank lines are skipped), "
                 "in place of INPUT arguments")
        ->excludes(inputs);

    try {
        app.parse(argc, argv);
        if (!lines && inputs->count() == 0) throw CLI::RequiredError("INPUT");
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error, out, err);
        return {std::nullopt, status == static_cast<int>(CLI::ExitCodes::Success) ? kExitSuccess
                                                                                  : kExitUsage};
    }
    options.format = json ? ReportFormat::JsonLines : ReportFormat::Text;
    options.source = lines ? InputSource::Lines : InputSource::Arguments;
    // The validators have already refused any bias text that does not read.
    if (biasLatitude->count() > 0) options.biasLatitude = *ReadBias<CLatitude>(biasLatitudeText);
    if (biasLongitude->count() > 0)
        options.biasLongitude = *ReadBias<CLongitude>(biasLongitudeText);
    return {std::move(options), kExitSuccess};
}
