/*
 * Carries a follow run from its options to its exit status. Run refuses paths that would feed the
 * run its own output, opens the journal and then the output, and hands the FollowRun to a Follower
 * as the sink for each input. The journal comes first because its recorded offset decides where
 * the output file is cut. Each report is built in m_record by m_writer, and Write then sends it to
 * m_output, which is either m_out or m_file. How the output ended is kept in m_outputClosed and
 * m_outputError, which decide whether Finish writes and what status results.
 */
#include "cli/FollowRun.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/CommandLine.h"
#include "cli/StopSignals.h"
#include "intake/AttachmentFile.h"
#include "intake/InputEcho.h"
#include "intake/MessageFolder.h"
#include "intake/SystemFile.h"
#include "intake/SystemStreamBuffer.h"
#include "output/MapTally.h"
#include "report/PayloadDecoder.h"
#include "watch/FollowJournal.h"
#include "watch/Follower.h"

namespace {

// A throwaway writer that is finished without a report leaves just what the format puts around
// nothing, which for CSV is the header. The settings must equal those of the real writer, or the
// text would not match.
std::string PreambleOf(const ReportFormat& format, const WriterSettings& settings) {
    std::ostringstream text;
    format.make(text, settings)->Finish();
    return text.str();
}

std::string Quoted(std::string_view path) { return "\"" + InputEcho::Shown(path) + "\""; }

// A path that is missing or cannot be examined counts as no folder, so it is treated and named as
// a file.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(PathFromUtf8(path, error), error);
}

// A file written where the follower reads, under a name it reads (reports in
// reports.txt in the folder followed), would come back to it as messages,
// again and again.
std::string ReadBackRefusal(const std::string& option, const std::string& written,
                            const std::string& target) {
    if (written.empty()) return {};
    std::error_code error;
    // weakly_canonical resolves the part of a path that exists and normalises the rest, so an
    // output file not yet created can still be compared.
    const auto file = std::filesystem::weakly_canonical(PathFromUtf8(written, error), error);
    const auto followed = std::filesystem::weakly_canonical(PathFromUtf8(target, error), error);
    if (error) return {};
    const std::u8string name = file.filename().u8string();
    const std::string text(name.begin(), name.end());
    // In a folder, only files directly inside it count: following "in", the output
    // "in/reports.txt" is refused, while "in/sub/reports.txt" passes because its parent is not the
    // folder followed.
    const bool read = IsFolder(target) ? file.parent_path() == followed &&
                                             (IsAttachmentFileName(text) ||
                                              MessageFolder::IsNotificationFileName(text))
                                       : file == followed;
    if (!read) return {};
    return option + " " + Quoted(written) +
           " is a file that following reads, so what is written there would come back as "
           "messages; give a file elsewhere";
}


}  // namespace

// Keeps references to the options and streams, which must outlive the object; options.follow must
// hold a value.
FollowRun::FollowRun(const CliOptions& options, std::ostream& out, std::ostream& err)
    : m_options(options),
      m_request(*options.follow),
      m_out(out),
      m_err(err),
      m_output(&out),
      m_targetWord(IsFolder(m_request.target) ? "folder" : "file") {
    const WriterSettings settings{options.family, options.track};
    // The writer is bound to m_record rather than to the output, so a report can be sent in one
    // piece and its bytes counted.
    m_writer = options.format->make(m_record, settings);
    m_preamble = PreambleOf(*options.format, settings);
}

int FollowRun::Run(const CliOptions& options, std::ostream& out, std::ostream& err) {
    const FollowRequest& request = *options.follow;
    FollowRun run(options, out, err);
    // All three checks run before the journal or the output is opened, so a refused run leaves
    // both untouched; the first refusal found is the one reported.
    for (const std::string& refusal :
         {Follower::Refusal(request.target),
          ReadBackRefusal("--output", request.outputPath, request.target),
          ReadBackRefusal("--state", request.statePath, request.target)}) {
        if (refusal.empty()) continue;
        run.Say(refusal);
        return kExitInputFailed;
    }
    FollowProgress progress;
    std::unique_ptr<FollowJournal> journal;
    if (!request.statePath.empty()) {
        std::string error;
        const std::string output =
            request.outputPath.empty() ? std::string(FollowJournal::kStandardOutput) : request.outputPath;
        journal = FollowJournal::Open(request.statePath, request.target, output, progress, error);
        if (!journal) {
            run.Say(error);
            return kExitInputFailed;
        }
    }
    // The offset counts only when the journal held earlier progress. It has to be read here,
    // before progress is moved into the follower.
    if (!run.OpenOutput(progress.outputOffset, journal && !progress.fresh)) return kExitInputFailed;
    StopSignals::Install();
    FollowOptions followOptions;
    followOptions.target = request.target;
    followOptions.newOnly = request.newOnly;
    followOptions.method = request.poll ? WatchMethod::Polling : WatchMethod::System;
    // The follower borrows the journal, or gets null without --state; the journal is declared
    // earlier and so outlives it.
    Follower follower(followOptions, std::move(progress), journal.get());
    const std::string error = follower.Run(run);
    run.Finish();
    if (!error.empty()) run.Say(error);
    if (!run.m_outputError.empty()) run.Say("the reports cannot be written: " + run.m_outputError);
    // A reader that closed the output sets no m_outputError, so that ending still returns success.
    return error.empty() && run.m_outputError.empty() ? kExitSuccess : kExitInputFailed;
}

// A restart after a kill finds the file as far as the state says it was
// written, and perhaps a report written after that, whole or in part: the
// follower writes that message again, so what came after is cut off.
bool FollowRun::OpenOutput(std::uint64_t recordedSize, bool recorded) {
    if (m_request.outputPath.empty()) return true;
    const std::string shown = Quoted(m_request.outputPath);
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(m_request.outputPath, error);
    auto status = error ? std::filesystem::file_status{} : std::filesystem::status(path, error);
    // A file that does not exist yet is no error here, as opening it for appending creates it.
    if (status.type() == std::filesystem::file_type::not_found) error.clear();
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Say("--output " + shown + " is no regular file; leave --output out to write to standard output");
        return false;
    }
    std::uintmax_t size = std::filesystem::exists(status) ? std::filesystem::file_size(path, error) : 0;
    // With 500 bytes recorded and 620 in the file, the last 120 are cut off. With only 300 in the
    // file, nothing is cut: a notice is given and reports go on from byte 300.
    if (!error && recorded && size > recordedSize) {
        std::filesystem::resize_file(path, recordedSize, error);
        size = recordedSize;
    } else if (!error && recorded && size < recordedSize) {
        Say(shown + " holds " + std::to_string(size) + " bytes, fewer than the " +
            std::to_string(recordedSize) + " written to it before; the reports go on after them");
    }
    // Binary mode keeps line ends untranslated, so the count in m_written agrees with the file's
    // size, on which the next restart's cut depends.
    if (!error) m_file.open(path, std::ios::binary | std::ios::app);
    if (error || !m_file) {
        Say("--output " + shown + " cannot be written: " +
            (error ? error.message() : std::string(std::strerror(errno))));
        return false;
    }
    m_output = &m_file;
    m_written = size;
    m_skipPreamble = size > 0;
    return true;
}

// A failed input also yields a record, besides the message on the error stream, and does not end
// the run by itself; the result only tells whether the record could be written.
bool FollowRun::Take(WalkedInput walked) {
    m_record.str({});
    if (walked.resolution.resolved) {
        const ResolvedInput& resolved = *walked.resolution.resolved;
        PayloadDecoder::Decode(resolved.payload, m_options.biasLatitude, m_options.biasLongitude,
                               m_message);
        m_writer->WriteDecoded(walked.input, resolved, m_message, walked.Origin());
    } else {
        Say(walked.resolution.errorMessage);
        m_writer->WriteError(walked.input, walked.resolution.errorMessage, walked.Origin());
    }
    return Write(m_record.str());
}

bool FollowRun::Write(std::string_view record) {
    // Only the first record that is not empty can carry the preamble. If nothing arrives, that is
    // the one from Finish, which may shrink to nothing here.
    if (m_skipPreamble && !record.empty()) {
        if (record.starts_with(m_preamble)) record.remove_prefix(m_preamble.size());
        m_skipPreamble = false;
    }
    if (record.empty()) return true;
    m_output->write(record.data(), static_cast<std::streamsize>(record.size()));
    // Flushing before m_written grows means that Written never counts bytes still waiting in a
    // buffer, and that a failure shows at the report that met it.
    m_output->flush();
    if (m_output->good()) {
        m_written += record.size();
        return true;
    }
    const auto* buffer = dynamic_cast<const SystemStreamBuffer*>(m_output->rdbuf());
    if (m_output == &m_out && buffer != nullptr && buffer->ErrorNumber() == EPIPE)
        m_outputClosed = true;  // the reader has gone: the end, not a failure
    else if (m_output == &m_out)
        m_outputError = SystemStreamBuffer::FailureReason(m_output->rdbuf());
    else
        m_outputError = std::strerror(errno);
    return false;
}

// An idle run writes nothing and so would not meet a broken pipe; asking here notices a departed
// reader between messages. Once set, m_outputClosed stays set.
bool FollowRun::StopRequested() const {
    if (!m_outputClosed && m_output == &m_out && StopSignals::StandardOutputClosed())
        m_outputClosed = true;
    return m_outputClosed || StopSignals::Requested();
}

void FollowRun::TargetGone() {
    Say("the " + m_targetWord + " " + Quoted(m_request.target) +
        " is gone; following it again when it is back");
}

void FollowRun::TargetBack() {
    Say("the " + m_targetWord + " " + Quoted(m_request.target) + " is back");
}

// What a whole file needs at its end, where the format has anything, and
// what a map left off.
void FollowRun::Finish() {
    // After a failed or closed output there is nowhere to put an ending, and the tally is not
    // reported either.
    if (m_outputClosed || !m_outputError.empty()) return;
    m_record.str({});
    m_writer->Finish();
    Write(m_record.str());
    const MapTally* tally = m_writer->Tally();
    if (tally == nullptr) return;
    if (const std::string leftOff = tally->LeftOffText(); !leftOff.empty()) Say(leftOff);
}

void FollowRun::Say(std::string_view text) const {
    std::string line = std::string(CommandLine::kProgramName) + ": ";
    line.append(text) += '\n';
    m_err.write(line.data(), static_cast<std::streamsize>(line.size()));
}
