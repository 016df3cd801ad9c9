#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "watch/FollowProgress.h"

// The state file of a follower (--state), as log shippers keep a registry:
// for each file, its name and how far it was read, and how far the output
// was written. Each message taken appends one line, whose output offset
// goes with it, so a kill at any moment leaves whole lines and perhaps a
// part of one, which reading leaves out. Opening reads the lines back and
// writes the state afresh, and so does CompactIfDue once the lines far
// outnumber what they stand for: into a temporary file beside it, flushed,
// then renamed over it, so the old state stays whole until the new one is.
class FollowJournal {
public:
    // What the output is called in the state when it is standard output.
    static constexpr std::string_view kStandardOutput = "-";

    // Opens the state at `path`, or makes it, for following `target` into
    // `output`, and reads what it holds into `progress`. Nullptr, with
    // `error` saying why, when it cannot be read or written, is damaged, or
    // was kept for another target or another output.
    static std::unique_ptr<FollowJournal> Open(const std::string& path, const std::string& target,
                                               const std::string& output, FollowProgress& progress,
                                               std::string& error);
    ~FollowJournal();

    // Each records a message taken, with how far the output was written
    // after it; false when the state cannot be written (Error() says why).
    bool AttachmentTaken(std::string_view name, std::uint64_t written);
    bool NotificationTaken(std::string_view name, const TextProgress& text, std::uint64_t key,
                           std::uint64_t written);
    // An attachment taken before is let go: a new file took its name.
    bool AttachmentForgotten(std::string_view name);
    // The text began again (RestartText).
    bool TextRestarted(std::string_view name);
    bool CompactIfDue(const FollowProgress& progress);

    const std::string& Error() const { return m_error; }

private:
    FollowJournal(std::string path, std::string target, std::string output);
    bool Load(FollowProgress& progress);
    bool WriteAfresh(const FollowProgress& progress);
    bool Append(const std::string& line);
    std::string Header() const;

    std::string m_path;
    std::string m_target;
    std::string m_output;
    std::ofstream m_file;
    std::size_t m_linesStoodFor = 0;  // the lines of the last fresh state
    std::size_t m_linesAppended = 0;  // since then
    std::string m_error;
};
