#pragma once

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/CliOptions.h"
#include "output/ReportWriter.h"
#include "report/DecodedMessage.h"
#include "watch/FollowSink.h"

// zeb4decode-cli --follow: what a folder or a mailbox holds, then each
// message as it arrives, each report written whole and flushed, until
// Ctrl+C, SIGTERM or a closed output. With --state, what was written is
// recorded after each report; with --output too, a restart cuts the file
// back to the last report recorded, so that it holds each message once.
class FollowRun : public FollowSink {
public:
    // The exit status: 0 once stopped, 1 when following could not begin or
    // the reports or the state could not be written.
    static int Run(const CliOptions& options, std::ostream& out, std::ostream& err);

    bool Take(WalkedInput walked) override;
    std::uint64_t Written() const override { return m_written; }
    bool StopRequested() const override;
    void TargetGone() override;
    void TargetBack() override;

private:
    FollowRun(const CliOptions& options, std::ostream& out, std::ostream& err);
    bool OpenOutput(std::uint64_t recordedSize, bool recorded);
    bool Write(std::string_view record);
    void Finish();
    void Say(std::string_view text) const;

    const CliOptions& m_options;
    const FollowRequest& m_request;
    std::ostream& m_out;
    std::ostream& m_err;
    std::ofstream m_file;
    std::ostream* m_output;
    std::ostringstream m_record;
    std::unique_ptr<ReportWriter> m_writer;
    // What the writer puts before its first report (a CSV header): not
    // written again into a file that already begins with it.
    std::string m_preamble;
    bool m_skipPreamble = false;
    std::uint64_t m_written = 0;
    DecodedMessage m_message;
    std::string m_targetWord;  // "folder" or "file"
    mutable bool m_outputClosed = false;
    std::string m_outputError;
};
