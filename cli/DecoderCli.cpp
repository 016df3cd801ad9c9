#include "cli/DecoderCli.h"

#include <cerrno>
#include <memory>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/FollowRun.h"
#include "intake/SystemStreamBuffer.h"
#include "output/MapTally.h"
#include "output/ReportWriter.h"
#include "intake/InputWalker.h"
#include "intake/InputLines.h"
#include "report/PayloadDecoder.h"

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

    // The writers take where the input came from too: a mail's Subject and
    // Date are worth showing for a mail that failed as well.
    void Take(WalkedInput walked) override {
        if (!walked.resolution.resolved) {
            Fail(walked.input, walked.resolution.errorMessage, walked.Origin());
            return;
        }
        const ResolvedInput& resolved = *walked.resolution.resolved;
        PayloadDecoder::Decode(resolved.payload, m_options.biasLatitude, m_options.biasLongitude,
                               m_message);
        m_report->WriteDecoded(walked.input, resolved, m_message, walked.Origin());
    }

    // After a failed write there is no point in reading on.
    bool StopRequested() const override { return !m_out.good(); }

    // Reported, and the remaining inputs are still decoded.
    void Fail(std::string_view input, std::string_view message, const InputOrigin& origin = {}) {
        m_failed = true;
        const std::string located = m_line > 0 ? InputLines::OnLine(m_line, message) : std::string(message);
        Say(located);
        m_report->WriteError(input, located, origin);
    }

    // The line of --lines whose input comes next, so that its failures name
    // it; 0 for none.
    void OnLine(std::size_t number) { m_line = number; }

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
    std::size_t m_line = 0;
    bool m_failed = false;
};

void DecodeLines(InputRun& run, std::istream& in, const std::ostream& out) {
    InputLines lines(in, kLineLimit);
    InputLine line;
    while (out.good() && lines.Next(line)) {
        run.OnLine(line.number);
        if (line.fault.empty())
            run.Decode(line.input);
        else
            run.Fail(line.input, line.fault);
    }
    run.OnLine(0);
    if (!lines.Error().empty()) run.Fail("-", "standard input cannot be read: " + lines.Error());
}

// The reader of the reports stopped reading, as "| head -1" does: the run
// ends there without a word, as other tools' runs do. Where the system's
// signal for a broken pipe is left to act, it has already ended the program
// at the write; this is where it is ignored, or where there is none.
bool ReaderStopped(const std::ostream& out) {
    const auto* buffer = dynamic_cast<const SystemStreamBuffer*>(out.rdbuf());
    return buffer != nullptr && buffer->ErrorNumber() == EPIPE;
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
        if (ReaderStopped(out)) return kExitInputFailed;
        err << CommandLine::kProgramName
            << ": the reports cannot be written: " << SystemStreamBuffer::FailureReason(out.rdbuf())
            << '\n';
        return kExitInputFailed;
    }
    return run.Failed() ? kExitInputFailed : kExitSuccess;
}
