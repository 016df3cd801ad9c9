/*
 * Carries a run of the command-line decoder from its arguments to its exit status. Decode builds
 * one InputRun and feeds it inputs one at a time, either the arguments in `options` or the lines
 * of `in`. The run sorts each input into folder, notification file or single input, resolves it to
 * a payload, decodes that and hands the result to the one ReportWriter made at the start. A failed
 * input is noted and the run goes on; a failed output stream ends it early. Finish must follow the
 * last input, and the flush must follow Finish, before the exit status is settled.
 */
#include "cli/DecoderCli.h"

#include <memory>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/CsvReport.h"
#include "cli/FileStreamBuffer.h"
#include "cli/GeoJsonReport.h"
#include "cli/GpxReport.h"
#include "cli/InputResolver.h"
#include "cli/JsonReport.h"
#include "cli/KmlReport.h"
#include "cli/LineReader.h"
#include "cli/MessageFolder.h"
#include "cli/NotificationFile.h"
#include "report/PayloadDecoder.h"
#include "cli/TextReport.h"
#include "intake/AttachmentFile.h"
#include "geo/TextTrim.h"

namespace {

// A line of --lines input is refused beyond this; a path or a payload is far
// shorter.
constexpr std::size_t kLineLimit = InputResolver::kStandardInputLimit;

std::unique_ptr<ReportWriter> MakeReport(const CliOptions& options, std::ostream& out,
                                         std::ostream& err) {
    // Only the map formats take `err`, the family and the track flag. Text leaves the switch and
    // uses the return below it, which also gives every path through the function a report.
    switch (options.format) {
        case ReportFormat::JsonLines: return std::make_unique<JsonReport>(out);
        case ReportFormat::Csv: return std::make_unique<CsvReport>(out);
        case ReportFormat::GeoJson:
            return std::make_unique<GeoJsonReport>(out, err, options.family, options.track);
        case ReportFormat::Kml:
            return std::make_unique<KmlReport>(out, err, options.family, options.track);
        case ReportFormat::Gpx:
            return std::make_unique<GpxReport>(out, err, options.family, options.track);
        case ReportFormat::Text: break;
    }
    return std::make_unique<TextReport>(out);
}

// Resolves, decodes and reports one input after another; remembers whether
// any failed.
class InputRun {
public:
    // When the inputs are lines, the same stream supplies the list, so the resolver is told to
    // refuse "-" instead of reading the remaining lines as one text. `options` and the streams are
    // kept by reference and must outlive the run.
    InputRun(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
        : m_options(options),
          m_resolver(in, options.source == InputSource::Lines ? StandardInputUse::InputList
                                                              : StandardInputUse::Text),
          m_out(out),
          m_err(err) {
        m_report = MakeReport(options, out, err);
    }

    void Decode(std::string_view input) {
        // Folders and notification files are picked out first because either can yield many
        // reports; an input that is neither gets exactly one.
        if (MessageFolder::IsFolderArgument(input)) {
            DecodeFolder(input);
            return;
        }
        if (InputResolver::NamesNotificationFile(input)) {
            DecodeNotificationFile(input);
            return;
        }
        Report(input, m_resolver.Resolve(input));
    }

    // Each file of the folder that holds messages, as the window's message
    // list reads a dropped folder.
    void DecodeFolder(std::string_view folder) {
        const MessageFolder::Listing listing = MessageFolder::List(std::string(folder));
        // A listing error is reported but does not end the folder: the paths that were found are
        // still decoded.
        if (!listing.error.empty()) Fail(folder, listing.error);
        for (const std::string& path : listing.paths) {
            if (!m_out.good()) return;
            // The folder's paths do not go back through Decode, so a file that is no attachment is
            // read as notification text whatever its name looks like.
            if (IsAttachmentFileName(path))
                Report(path, m_resolver.Resolve(path));
            else
                DecodeNotificationFile(path);
        }
    }

    // One input per notification, named "<path>#<number>" as the file's
    // notifications are named one by one.
    void DecodeNotificationFile(std::string_view path) {
        NotificationFile file{std::string(path)};
        if (!file.OpenError().empty()) {
            Fail(path, file.OpenError());
            return;
        }
        FileNotification notification;
        while (m_out.good() && file.Next(notification))
            Report(notification.inputName, notification.resolution);
        // Notifications read before an error keep their reports, and the error is added after
        // them. The read error is tested first, so that a file that broke off before its first
        // notification is not said to hold none.
        if (!file.ReadError().empty())
            Fail(path, file.ReadError());
        else if (file.Count() == 0)
            Fail(path, NotificationFile::NoNotificationMessage(path));
    }

    void Report(std::string_view input, const InputResolution& resolution) {
        if (!resolution.resolved) {
            Fail(input, resolution.errorMessage);
            return;
        }
        PayloadDecoder::Decode(resolution.resolved->payload, m_options.biasLatitude,
                               m_options.biasLongitude, m_message);
        m_report->WriteDecoded(input, *resolution.resolved, m_message);
    }

    // Reported, and the remaining inputs are still decoded.
    void Fail(std::string_view input, std::string_view message) {
        m_failed = true;
        // The line on `err` does not carry `input`; the report is given it separately.
        std::string line = std::string(CommandLine::kProgramName) + ": ";
        line.append(message) += '\n';
        m_err.write(line.data(), static_cast<std::streamsize>(line.size()));
        m_report->WriteError(input, message);
    }

    bool Failed() const { return m_failed; }

    void Finish() { m_report->Finish(); }

private:
    const CliOptions& m_options;
    InputResolver m_resolver;
    const std::ostream& m_out;
    std::ostream& m_err;
    std::unique_ptr<ReportWriter> m_report;
    DecodedMessage m_message;
    bool m_failed = false;
};

// Lines that hold nothing but white space are skipped.
void DecodeLines(InputRun& run, std::istream& in, const std::ostream& out) {
    LineReader reader(in, kLineLimit);
    std::string_view line;
    while (out.good()) {
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::End) return;
        if (status == LineReader::Status::Failed) {
            // A read failure ends the list and is reported under the name "-"; the reports of
            // earlier lines stand.
            run.Fail("-", "standard input cannot be read: " + reader.Error());
            return;
        }
        if (TrimWhiteSpace(line).empty()) continue;
        if (status == LineReader::Status::TooLong) {
            run.Fail(line, "a line of standard input holds " + std::to_string(reader.LineLength()) +
                               " bytes, more than any input; it is not decoded");
            continue;
        }
        run.Decode(line);
    }
}

}  // namespace

int DecoderCli::Run(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const CommandLineResult commandLine = CommandLine::Parse(argc, argv, out, err);
    // Without options, parsing has already settled the outcome, and its exit status is passed on
    // unchanged.
    if (!commandLine.options) return commandLine.exitStatus;
    return Decode(*commandLine.options, in, out, err);
}

int DecoderCli::Decode(const CliOptions& options, std::istream& in, std::ostream& out,
                       std::ostream& err) {
    InputRun run(options, in, out, err);
    if (options.source == InputSource::Lines) {
        DecodeLines(run, in, out);
    } else {
        // After a failed write there is no point in decoding the rest.
        for (const std::string& input : options.inputs) {
            if (!out.good()) break;
            run.Decode(input);
        }
    }
    run.Finish();
    // Buffered text may first fail here, so the stream is judged after the flush. A write failure
    // gives kExitInputFailed even when every input was decoded.
    out.flush();
    if (!out.good()) {
        err << CommandLine::kProgramName
            << ": the reports cannot be written: " << FileStreamBuffer::FailureReason(out.rdbuf())
            << '\n';
        return kExitInputFailed;
    }
    return run.Failed() ? kExitInputFailed : kExitSuccess;
}
