#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One part of a mail that may hold a message: an attachment whose name ends
// in ".sbd", or a text/plain part.
struct MailPart {
    enum class Kind { Attachment, Text };
    Kind kind = Kind::Text;
    std::string name;     // the file name, decoded (RFC 2231, RFC 2047); may be empty for a text
    std::string content;  // an attachment's decoded bytes; a text in UTF-8
    std::string fault;    // why the content was not read ("is larger than 4096 bytes"); content is empty then
};

// One mail as its reader shows it.
struct Mail {
    std::string subject;  // decoded (RFC 2047) to UTF-8
    std::string date;     // the Date header as written, unfolded
    std::vector<MailPart> parts;  // in the mail's order, attached mails included
    std::string fault;    // why the mail as a whole is not to be trusted (cut short, nested too deep)
};

// The mails of one file, read one at a time: memory is bounded by one mail,
// and by far less where its parts are large, since a part's content is read
// only up to the limits below.
class MailSource {
public:
    virtual ~MailSource() = default;
    // The next mail; false at the end of the file, or when reading failed or
    // was stopped (Error() then says why, or is empty for a stop).
    virtual bool Next(Mail& mail) = 0;
    virtual const std::string& Error() const = 0;
};

// How the file holds its mails.
enum class MailForm {
    Message,  // one RFC 5322 message (".eml", a Maildir's file)
    Mailbox,  // an mbox: mails after "From " separator lines
};

// The mail layer, which a program that reads mail registers once at its start
// (the command line, the window, the Python module). The intake asks it and
// knows no mail library; a build without one registers none, and mail is then
// refused with a message that says where it is read.
class MailReader {
public:
    // A payload is 9 bytes, so a part named ".sbd" that is longer than this
    // once decoded is refused unread; so is a text part beyond the text limit.
    static constexpr std::size_t kAttachmentLimit = 4096;
    static constexpr std::size_t kTextLimit = std::size_t{1} << 20;

    using StopCheck = std::function<bool()>;

    virtual ~MailReader() = default;

    // Opens `path`; a file that cannot be opened gives a source whose first
    // Next() fails with the reason. `stopRequested` is asked while a mail is
    // read, so that one huge mail never holds up a stop.
    virtual std::unique_ptr<MailSource> Open(const std::string& path, MailForm form,
                                             StopCheck stopRequested) const = 0;

    static void Register(std::unique_ptr<MailReader> reader);
    // The registered reader, or nullptr.
    static const MailReader* Registered();
};
