/*
 * Turns argv into a CliOptions, or into an exit status when there is nothing to run.
 * CommandLine::Parse registers the options with CLI11, bound to local variables, and CLI11 checks
 * single values through validators built from the same tables that later look the values up. Rules
 * that span several options are checked after app.parse(), in the same try block, and throw
 * CLI11's own error types, so both kinds of refusal end in one handler. The format must be chosen
 * before the map and follow checks, because both read it.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iterator>
#include <vector>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "cli/HelpText.h"
#include "intake/BiasText.h"
#include "output/ReportFormats.h"
#include "res/Version.h"

namespace {

// A bias text that does not read is answered with both forms a bias takes.
CLI::Validator BiasValidator(BiasAxis axis) {
    // CLI11 takes an empty string as acceptance and anything else as the error text.
    return CLI::Validator(
        [axis](std::string& text) -> std::string {
            if (BiasText::Read(axis, text)) return {};
            return BiasText::Refusal(axis, text);
        },
        "");
}

// Both the accepted names and the lookup come from this table, so a family added here is accepted
// and mapped at once.
constexpr std::pair<const char*, MapFamily> kFamilies[] = {{"zeb3", MapFamily::Zeb3},
                                                           {"zeb1", MapFamily::Zeb1}};

std::vector<std::string> FamilyNames() {
    std::vector<std::string> names;
    for (const auto& [name, family] : kFamilies) names.emplace_back(name);
    return names;
}

// The validator has already refused any name that is not in the table.
MapFamily NamedFamily(const std::string& name) {
    for (const auto& [familyName, family] : kFamilies)
        if (name == familyName) return family;
    // Reached by no accepted name; it gives the function a result on every path.
    return MapFamily::Zeb3;
}

std::vector<std::string> FormatNames() {
    std::vector<std::string> names;
    for (const ReportFormat& format : ReportFormats::All()) names.emplace_back(format.name);
    return names;
}

// --json is the short form of --format json, and cannot ask for another.
const ReportFormat& ChosenFormat(bool json, const CLI::Option* formatOption,
                                 const std::string& formatName) {
    // The name is either the default format's own or one that passed the check against
    // FormatNames(), so the result is dereferenced without a null test.
    const ReportFormat& named = *ReportFormats::Named(formatName);
    if (!json) return named;
    // The count tells a typed --format from the preset default: --json alone overrides the
    // default, --json --format json passes, and --json --format csv is refused.
    if (formatOption->count() > 0 && named.name != "json")
        throw CLI::ValidationError("--json", "it stands for --format json; give one format only");
    return *ReportFormats::Named("json");
}

// "applies only to --format geojson, kml or gpx"
std::string MapFormatsOnly() {
    std::vector<std::string_view> names;
    for (const ReportFormat& format : ReportFormats::All())
        if (format.isMap) names.push_back(format.name);
    std::string text = "applies only to --format";
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Index 0 is tested first, so a single name gets no " or ". Three names give " geojson",
        // then ", kml", then " or gpx".
        text += index == 0 ? " " : index + 1 == names.size() ? " or " : ", ";
        text += names[index];
    }
    return text;
}

// The map options mean nothing to the other formats; silence would hide a typo.
void CheckMapOptions(const ReportFormat& format, const CLI::Option* family, bool track) {
    if (format.isMap) return;
    // Counted rather than compared, since the family variable starts as "zeb3": typing --family
    // zeb3 with a format that is no map is refused too.
    if (family->count() > 0) throw CLI::ValidationError("--family", MapFormatsOnly());
    if (track) throw CLI::ValidationError("--track", MapFormatsOnly());
}

// Following: --follow and the options that only it takes.
struct FollowOptionsRead {
    CLI::Option* follow = nullptr;
    std::vector<std::pair<const char*, CLI::Option*>> only;  // the options that need --follow
    FollowRequest request;
};

// CLI11 keeps references to the fields of `read.request` and fills them during parsing, so `read`
// must stay in place until app.parse() has returned.
void AddFollowOptions(CLI::App& app, FollowOptionsRead& read) {
    FollowRequest& request = read.request;
    read.follow = app.add_option("--follow", request.target);
    read.only = {{"--new-only", app.add_flag("--new-only", request.newOnly)},
                 {"--state", app.add_option("--state", request.statePath)},
                 {"--output", app.add_option("--output", request.outputPath)},
                 {"--poll", app.add_flag("--poll", request.poll)}};
}

// "text, json, csv or geojsonseq": the formats that a follower can write.
std::string StreamingFormats() {
    std::vector<std::string_view> names;
    for (const ReportFormat& format : ReportFormats::All())
        if (format.streams) names.push_back(format.name);
    std::string text;
    for (std::size_t index = 0; index < names.size(); ++index) {
        text += index == 0 ? "" : index + 1 == names.size() ? " or " : ", ";
        text += names[index];
    }
    return text;
}

// Needs options.format and options.track already settled. The first rule broken is the one
// reported.
void CheckFollowOptions(const FollowOptionsRead& read, const CliOptions& options, bool lines,
                        const CLI::Option* inputs) {
    if (read.follow->count() == 0) {
        // Table order decides which option is named: with --poll and --new-only both typed, the
        // message is about --new-only.
        for (const auto& [name, option] : read.only)
            if (option->count() > 0) throw CLI::ValidationError(name, "applies only to --follow");
        return;
    }
    if (inputs->count() > 0)
        throw CLI::ValidationError("--follow", "follows one folder or file; give no INPUT with it");
    if (lines) throw CLI::ValidationError("--follow", "cannot be given with --lines");
    if (!options.format->streams)
        throw CLI::ValidationError(
            "--follow", "writes each message as it arrives, and a " +
                            std::string(options.format->name) +
                            " file is whole only at its end, which following never reaches; "
                            "give --format " + StreamingFormats());
    if (options.track)
        throw CLI::ValidationError("--track", "is drawn at the end, which following never reaches");
    const FollowRequest& request = read.request;
    // Two paths left empty would compare equal, so the empty test keeps a run that gave neither
    // from being refused.
    if (!request.statePath.empty() && request.statePath == request.outputPath)
        throw CLI::ValidationError("--state", "needs a file of its own, not the --output file");
}

// A misplaced --track reads "zeb4decode-cli: --track: applies only to --format ...", followed by
// the hint on a line of its own.
std::string GnuFailureMessage(const CLI::App*, const CLI::Error& error) {
    return std::string(CommandLine::kProgramName) + ": " + error.what() + "\nTry '" +
           CommandLine::kProgramName + " --help' for more information.\n";
}

}  // namespace

CommandLineResult CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    CLI::App app("", kProgramName);
    app.failure_message(GnuFailureMessage);
    // Replaces CLI11's generated help whole and takes nothing from `app`, which is why the options
    // below are registered without descriptions.
    app.formatter_fn([](const CLI::App*, std::string, CLI::AppFormatMode) { return HelpText::Make(); });
    app.set_version_flag("--version", std::string(kProgramName) + " " + std::string(kProductVersion));

    CliOptions options;
    bool json = false;
    bool lines = false;
    std::string biasLatitudeText;
    std::string biasLongitudeText;
    std::string formatName(ReportFormats::Default().name);
    std::string familyName = "zeb3";
    app.add_flag("--json", json);
    CLI::Option* formatOption =
        app.add_option("--format", formatName)->check(CLI::IsMember(FormatNames()));
    CLI::Option* familyOption =
        app.add_option("--family", familyName)->check(CLI::IsMember(FamilyNames()));
    app.add_flag("--track", options.track);
    CLI::Option* biasLatitude = app.add_option("--bias-lat", biasLatitudeText)
        ->check(BiasValidator(BiasAxis::Latitude));
    CLI::Option* biasLongitude = app.add_option("--bias-lon", biasLongitudeText)
        ->check(BiasValidator(BiasAxis::Longitude));
    CLI::Option* inputs = app.add_option("INPUT", options.inputs);
    app.add_flag("--lines", lines);
    FollowOptionsRead follow;
    AddFollowOptions(app, follow);

    try {
        // --help and --version leave here as exceptions too, so they skip the checks below and
        // work without an INPUT.
        app.parse(argc, argv);
        if (lines && inputs->count() > 0)
            throw CLI::ValidationError("--lines", "reads the inputs from standard input; give no INPUT with it");
        if (!lines && inputs->count() == 0 && follow.follow->count() == 0)
            throw CLI::RequiredError("INPUT");
        options.format = &ChosenFormat(json, formatOption, formatName);
        options.family = NamedFamily(familyName);
        CheckMapOptions(*options.format, familyOption, options.track);
        CheckFollowOptions(follow, options, lines, inputs);
    } catch (const CLI::ParseError& error) {
        // Writes the help, version or error text and returns CLI11's own code; every nonzero one
        // is folded into kExitUsage.
        const int status = app.exit(error, out, err);
        return {std::nullopt, status == static_cast<int>(CLI::ExitCodes::Success) ? kExitSuccess
                                                                                  : kExitUsage};
    }
    options.source = lines ? InputSource::Lines : InputSource::Arguments;
    // DecoderCli::Run picks following by whether this optional is set, so it stays empty unless
    // --follow was typed.
    if (follow.follow->count() > 0) options.follow = std::move(follow.request);
    // The validators have already refused any bias text that does not read.
    if (biasLatitude->count() > 0)
        options.biasLatitude = *BiasText::Read(BiasAxis::Latitude, biasLatitudeText);
    // An option not given leaves its text empty and the bias at 0, so only a typed text is read.
    if (biasLongitude->count() > 0)
        options.biasLongitude = *BiasText::Read(BiasAxis::Longitude, biasLongitudeText);
    return {std::move(options), kExitSuccess};
}
