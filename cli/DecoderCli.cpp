#include "cli/DecoderCli.h"

#include <ostream>

#include "cli/CommandLine.h"
#include "cli/InputResolver.h"
#include "cli/JsonReport.h"
#include "cli/PayloadDecoder.h"
#include "cli/TextReport.h"

int DecoderCli::Run(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const CommandLineResult commandLine = CommandLine::Parse(argc, argv, out, err);
    if (!commandLine.options) return commandLine.exitStatus;
    const CliOptions& options = *commandLine.options;

    InputResolver resolver(in);
    DecodedMessage message;
    int status = kExitSuccess;
    for (const std::string& input : options.inputs) {
        const InputResolution resolution = resolver.Resolve(input);
        if (!resolution.resolved) {
            // Reported, and the remaining inputs are still decoded.
            status = kExitInputFailed;
            err << CommandLine::kProgramName << ": " << resolution.errorMessage << '\n';
            if (options.format == ReportFormat::JsonLines)
                JsonReport::WriteError(out, input, resolution.errorMessage);
            continue;
        }
        const ResolvedInput& resolved = *resolution.resolved;
        PayloadDecoder::Decode(resolved.payload, options.biasLatitude, options.biasLongitude,
                               message);
        if (options.format == ReportFormat::JsonLines)
            JsonReport::WriteDecoded(out, input, resolved, message);
        else
            TextReport::Write(out, input, resolved, message);
    }
    out.flush();
    return status;
}
