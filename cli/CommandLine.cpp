/*
 * Turns the program's arguments into a CliOptions, or into an exit status when there is nothing to
 * run. Validators check each value while CLI11 parses; rules that involve several options are
 * checked straight afterwards and throw the same kind of error. One catch block therefore handles
 * bad usage, help and version alike. Names and bias texts are first stored as text and converted
 * only once parsing has accepted them.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iterator>
#include <vector>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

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
    // The kind is compared with that of a fresh coordinate, so a text that parses but turns the
    // object into the other kind is refused.
    if (coordinate.GetKind() != Coordinate(0).GetKind()) return std::nullopt;
    if (text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    // The unit is a thousandth of an arc-minute, so one degree, 1-00.000N, has a size of 60,000.
    return coordinate.GetSignedValue();
}

// CLI11 takes an empty string from a validator as acceptance and any other text as the error
// message. The prompt id is captured by value because the validator runs long after this function
// has returned.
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
    "18 hexadecimal digits, 0x and 18 digits, a .sbd attachment file, a text file of "
    "notifications such as a mailbox export (one input each; FILE#N for the Nth alone), a "
    "folder of such files, or - for a payload or notification text on standard input";

// This table feeds both the validator's list of names and the lookup in Named, so a new format
// needs a row here to be accepted and converted. The first row is also what Named falls back on.
constexpr std::pair<const char*, ReportFormat> kFormats[] = {
    {"text", ReportFormat::Text}, {"json", ReportFormat::JsonLines}, {"csv", ReportFormat::Csv},
    {"geojson", ReportFormat::GeoJson}, {"kml", ReportFormat::Kml}, {"gpx", ReportFormat::Gpx}};

constexpr std::pair<const char*, MapFamily> kFamilies[] = {{"zeb3", MapFamily::Zeb3},
                                                           {"zeb1", MapFamily::Zeb1}};

// Taking the array by reference lets the compiler deduce its length, so the same code serves both
// tables.
template <typename Value, std::size_t Count>
std::vector<std::string> Names(const std::pair<const char*, Value> (&table)[Count]) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.emplace_back(entry.first);
    return names;
}

// The validator has already refused any name that is not in the table.
template <typename Value, std::size_t Count>
Value Named(const std::pair<const char*, Value> (&table)[Count], const std::string& name) {
    for (const auto& entry : table)
        if (name == entry.first) return entry.second;
    // Defaults do not pass through the validator, so the initial "text" and "zeb3" in Parse must
    // match their tables; a misspelt one would quietly become the first entry here.
    return table[0].second;
}

bool IsMap(ReportFormat format) {
    return format == ReportFormat::GeoJson || format == ReportFormat::Kml ||
           format == ReportFormat::Gpx;
}

// --json is the short form of --format json, and cannot ask for another.
ReportFormat ChosenFormat(bool json, const CLI::Option* formatOption, ReportFormat format) {
    if (!json) return format;
    // The count tells a format that was given from the default "text". --json alone passes, --json
    // --format json passes, and --json --format text is refused like any other mismatch.
    if (formatOption->count() > 0 && format != ReportFormat::JsonLines)
        throw CLI::ValidationError("--json", "it stands for --format json; give one format only");
    return ReportFormat::JsonLines;
}

// The map options mean nothing to the other formats; silence would hide a typo.
void CheckMapOptions(ReportFormat format, const CLI::Option* family, bool track) {
    if (IsMap(format)) return;
    // Looks at whether the option was given, not at its value, so --family zeb3 with csv is
    // refused although zeb3 is the default.
    if (family->count() > 0)
        throw CLI::ValidationError("--family", "applies only to --format geojson, kml or gpx");
    if (track)
        throw CLI::ValidationError("--track", "applies only to --format geojson, kml or gpx");
}

// The signature is the one CLI11 expects of a failure message function; the app goes unused
// because the name comes from kProgramName.
std::string GnuFailureMessage(const CLI::App*, const CLI::Error& error) {
    return std::string(CommandLine::kProgramName) + ": " + error.what() + "\nTry '" +
           CommandLine::kProgramName + " --help' for more information.\n";
}

}  // namespace

CommandLineResult CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    CLI::App app("Decodes ZEB-1, ZEB-3 and BGAN status payloads as the Zeb4Decode window "
                 "does, as readable text, JSON Lines or CSV, or as a map of the positions "
                 "(GeoJSON, KML, GPX).",
                 kProgramName);
    app.failure_message(GnuFailureMessage);
    app.footer("Exit status: 0 when every input decoded, 1 when any input failed (the others "
               "are still decoded) or the reports could not be written, 2 for a usage error.");
    app.set_version_flag("--version", std::string(kProgramName) + " " + std::string(kProductVersion));

    // The parser writes `track` and `inputs` straight into this object and the other values into
    // the locals below, so all of them must stay alive until parsing is done.
    CliOptions options;
    bool json = false;
    bool lines = false;
    std::string biasLatitudeText;
    std::string biasLongitudeText;
    std::string formatName = "text";
    std::string familyName = "zeb3";
    app.add_flag("--json", json, "Write one JSON object per input (JSON Lines); --format json");
    CLI::Option* formatOption =
        app.add_option("--format", formatName,
                       "text, json (JSON Lines), csv (one row per input), or a map of the "
                       "positions: geojson, kml or gpx")
            ->check(CLI::IsMember(Names(kFormats)))
            ->option_text("FORMAT");
    CLI::Option* familyOption =
        app.add_option("--family", familyName,
                       "The devices' family, whose reading of a payload gives the map positions: "
                       "zeb3 (default; a ZEB-3 position or combined report with a valid fix) "
                       "or zeb1")
            ->check(CLI::IsMember(Names(kFamilies)))
            ->option_text("FAMILY");
    app.add_flag("--track", options.track,
                 "Add a line through the map positions in input order");
    CLI::Option* biasLatitude = app.add_option("--bias-lat", biasLatitudeText,
                   "Bias latitude subtracted from ZEB-3 positions, e.g. 1-00.000N")
        ->check(BiasValidator<CLatitude>(IDS_LATITUDE_PROMPT));
    CLI::Option* biasLongitude = app.add_option("--bias-lon", biasLongitudeText,
                   "Bias longitude subtracted from ZEB-3 positions, e.g. 0-30.000W")
        ->check(BiasValidator<CLongitude>(IDS_LONGITUDE_PROMPT));
    // The option is kept because --lines needs it to declare the two exclusive, and because the
    // check after parsing asks whether any input was given.
    CLI::Option* inputs = app.add_option("INPUT", options.inputs, kInputHelp);
    app.add_flag("--lines", lines,
                 "Read the inputs from standard input, one a line (blank lines are skipped), "
                 "in place of INPUT arguments")
        ->excludes(inputs);

    try {
        app.parse(argc, argv);
        // INPUT cannot simply be marked as required, since --lines takes its place; one of the two
        // must be there.
        if (!lines && inputs->count() == 0) throw CLI::RequiredError("INPUT");
        // From here the checks span several options, so they have to wait until all arguments are
        // read. They stay inside the try so that their errors are reported like the parser's own.
        options.format = ChosenFormat(json, formatOption, Named(kFormats, formatName));
        options.family = Named(kFamilies, familyName);
        CheckMapOptions(options.format, familyOption, options.track);
    } catch (const CLI::ParseError& error) {
        // Help and version also arrive here as exceptions, with a success code. exit() writes the
        // fitting text to `out` or `err`; the library's various error codes are then folded into
        // the single usage status.
        const int status = app.exit(error, out, err);
        return {std::nullopt, status == static_cast<int>(CLI::ExitCodes::Success) ? kExitSuccess
                                                                                  : kExitUsage};
    }
    options.source = lines ? InputSource::Lines : InputSource::Arguments;
    // The validators have already refused any bias text that does not read.
    if (biasLatitude->count() > 0) options.biasLatitude = *ReadBias<CLatitude>(biasLatitudeText);
    if (biasLongitude->count() > 0)
        options.biasLongitude = *ReadBias<CLongitude>(biasLongitudeText);
    return {std::move(options), kExitSuccess};
}
