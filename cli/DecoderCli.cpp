#include "cli/DecoderCli.h"

#include <memory>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/FollowRun.h"
#include "intake/SystemStreamBuffer.h"
#include "output/MapTally.h"
#include "output/ReportWriter.h"
#include "intake/InputWalker.h"
#include "intake/LineReader.h"
#include "report/PayloadDecoder.h"
#include "geo/TextTrim.h"

namespace {

// A line of --lines input is refused beyond this; a path or a payload is far
// shorter.
constexpr std::size_t kLineLimit = InputResolver::kStandardInputLimit;

// Walks, decodes and reports one input after another; remembers whether
// any failed.
class InputRun : public InputWalkerSink {
public:
    InputRun(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
        : m_options(options),
          m_walker(in, options.source == InputSource::Lines ? StandardInputUse::InputList
                                                            : StandardInputUse::Text),
          m_out(out),
          m_err(err),
          m_report(options.format->make(out, WriterSettings{options.family, options.track})) {}

    void Decode(std::string_view input) { m_walker.Walk(input, *this); }

    void Take(WalkedInput walked) override {
        if (!walked.resolution.resolved) {
            Fail(walked.input, walked.resolution.errorMessage);
            return;
        }
        const ResolvedInput& resolved = *walked.resolution.resolved;
        PayloadDecoder::Decode(resolved.payload, m_options.biasLatitude, m_options.biasLongitude,
                               m_message);
        m_report->WriteDecoded(walked.input, resolved, m_message);
    }

    // After a failed write there is no point in reading on.
    bool StopRequested() const override { return !m_out.good(); }

    // Reported, and the remaining inputs are still decoded.
    void Fail(std::string_view input, std::string_view message) {
        m_failed = true;
        Say(message);
        m_report->WriteError(input, message);
    }

    bool Failed() const { return m_failed; }

    void Finish() {
        m_report->Finish();
        if (const MapTally* tally = m_report->Tally()) ReportTally(*tally);
    }

private:
    void Say(std::string_view text) {
        std::string line = std::string(CommandLine::kProgramName) + ": ";
        line.append(text) += '\n';
        m_err.write(line.data(), static_cast<std::streamsize>(line.size()));
    }

    // What the map left off goes to standard error at the end; the exit
    // status stays as the inputs made it.
    void ReportTally(const MapTally& tally) {
        if (const std::string leftOff = tally.LeftOffText(); !leftOff.empty()) Say(leftOff);
        if (tally.TrackMissing()) Say(MapTally::kTrackMissingText);
    }

    const CliOptions& m_options;
    InputWalker m_walker;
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
    if (!commandLine.options) return commandLine.exitStatus;
    if (commandLine.options->follow) return FollowRun::Run(*commandLine.options, out, err);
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
    out.flush();
    if (!out.good()) {
        err << CommandLine::kProgramName
            << ": the reports cannot be written: " << SystemStreamBuffer::FailureReason(out.rdbuf())
            << '\n';
        return kExitInputFailed;
    }
    return run.Failed() ? kExitInputFailed : kExitSuccess;
}
