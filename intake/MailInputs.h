#pragma once

#include <memory>
#include <string>
#include <string_view>

class InputWalkerSink;
class MailFile;

// The input walker's entry for mail: a file that begins as a MIME mail, or a
// mailbox of them, and "<path>#<number>" for one row of such a file. Every
// other input is left to the walker as it was.
class MailInputs {
public:
    MailInputs();
    ~MailInputs();

    // Walks `path` when it holds mail; false, having read nothing, when not.
    bool Walk(std::string_view path, InputWalkerSink& sink);

    // Walks the one row that "<path>#<number>" names when the path holds
    // mail; false when the input is of no such form.
    bool WalkRow(std::string_view input, InputWalkerSink& sink);

private:
    bool HoldsMail(const std::string& path);

    // The file of the last "<path>#<number>", kept open so that the rows of
    // a file named in order are read once; and the last path found to hold
    // no mail, so that a text's notifications named one by one are not
    // looked at again each time.
    std::unique_ptr<MailFile> m_file;
    std::string m_textPath;
    // The sink of the walk under way, whose stop request a mail being read asks.
    InputWalkerSink* m_sink = nullptr;
};
