#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "intake/InputResolver.h"
#include "intake/MailInputs.h"
#include "intake/WalkedInput.h"

// Where the messages of a walk go, and whether it should stop.
class InputWalkerSink {
public:
    virtual ~InputWalkerSink() = default;
    // Each message, or each failure, in the order of the inputs.
    virtual void Take(WalkedInput walked) = 0;
    // A folder stands for `count` files, each of which is then walked.
    virtual void FolderListed(std::size_t count) { static_cast<void>(count); }
    // One file, payload or failed input has been walked whole.
    virtual void FileDone() {}
    // Asked between messages, and before each block of a text of
    // notifications is read; true ends the walk early, inside a file too.
    virtual bool StopRequested() const { return false; }
    // How far the reading of a text of notifications has come, before each
    // block of it is read: the bytes read so far and the file's size.
    virtual void FileProgress(std::uint64_t bytesRead, std::uint64_t size) {
        static_cast<void>(bytesRead);
        static_cast<void>(size);
    }
};

// Walks the inputs as the command line names them, for the command line and
// the message list alike: a payload, a ".sbd" attachment file, "-",
// "<path>#<number>", a folder (its attachment files and texts of
// notifications in natural name order), and any other existing file, read
// as a text of notifications, one message each; a file that begins as a MIME
// mail, a mailbox of them, or a Maildir folder, is read as mail. Memory stays
// flat however long a file is.
class InputWalker {
public:
    explicit InputWalker(std::istream& standardInput,
                         StandardInputUse use = StandardInputUse::Text);

    void Walk(std::string_view input, InputWalkerSink& sink);
    // One file of a folder, read as a walk of the folder reads it: by its
    // name an attachment, else a text of notifications or mail.
    void WalkFile(std::string_view path, InputWalkerSink& sink);

    // The last part of a path: what the list shows for a file.
    static std::string FileName(std::string_view path);

private:
    void WalkFolder(std::string_view folder, InputWalkerSink& sink);
    void WalkNotifications(std::string_view path, InputWalkerSink& sink);
    void WalkOne(std::string_view input, std::string source, InputWalkerSink& sink);
    static void Fail(std::string_view input, std::string message, InputWalkerSink& sink);

    InputResolver m_resolver;
    MailInputs m_mail;
};
