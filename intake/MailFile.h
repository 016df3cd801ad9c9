#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "intake/MailReader.h"
#include "intake/WalkedInput.h"

// A file of mail, read through the registered mail reader one row at a time:
// a row for each ".sbd" attachment and each notification in a text part,
// named "<path>#<number>" over the whole file as the notifications of a text
// are named, or one failure row for a mail that holds neither. Each row
// carries its mail's gateway fields.
class MailFile {
public:
    // Headers longer than this are not looked at to tell a mail.
    static constexpr std::size_t kRecognizeLimit = std::size_t{1} << 16;

    // What `path` holds, by the headers it begins with: a mail declares MIME
    // (a MIME-Version, Content-Type or Content-Transfer-Encoding field) in the
    // header block that starts the file or follows its first "From " line.
    // nullopt for anything else, such as a text of notifications, which is
    // read as it always was.
    static std::optional<MailForm> Recognize(const std::string& path);

    MailFile(std::string path, MailForm form, MailReader::StopCheck stopRequested);
    // The mails of `readFrom`, given as the rows of `path` that follow its
    // first `numbered`: a mail cut out of a mailbox that grows, read alone.
    MailFile(std::string path, const std::string& readFrom, MailForm form,
             MailReader::StopCheck stopRequested, std::size_t numbered);
    ~MailFile();

    // The next row; false at the end of the file or after a stop.
    bool Next(WalkedInput& row);

    // The rows taken so far.
    std::size_t Count() const { return m_taken; }
    const std::string& Path() const { return m_path; }

    // The failure of a mail file where no mail reader was registered.
    static std::string NoReaderMessage(std::string_view path);

private:
    void Take(Mail& mail);
    void TakeAttachment(const MailPart& part, const WalkedInput& mailRow);
    void TakeText(const MailPart& part, const WalkedInput& mailRow);
    void Fail(const WalkedInput& mailRow, std::string message);
    WalkedInput& Add(const WalkedInput& mailRow);

    std::string m_path;
    std::unique_ptr<MailSource> m_source;
    std::deque<WalkedInput> m_pending;
    std::size_t m_numbered = 0;
    std::size_t m_taken = 0;
    std::size_t m_mails = 0;
    bool m_ended = false;
};
