/*
 * Tells by the start of a file whether it is MIME mail, and turns its mails into numbered rows,
 * each with a payload or a message. Next draws one mail at a time from the registered reader, lets
 * Take queue that mail's rows in m_pending and hands them out one by one, so the rows of a single
 * mail at most are waiting. Each row of a mail starts as a copy of one that holds the mail's
 * gateway fields and device. A mail that gives no row of its own gets a failed one, so none
 * vanishes silently.
 */
#include "intake/MailFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <tuple>

#include "decode/Payload.h"
#include "geo/TextTrim.h"
#include "intake/AttachmentFile.h"
#include "intake/GatewayText.h"
#include "intake/InputEcho.h"
#include "intake/InputResolver.h"
#include "intake/InputWalker.h"
#include "intake/NotificationFile.h"
#include "intake/NotificationSegment.h"
#include "intake/SystemFile.h"
#include "report/Utf8Text.h"

namespace {

constexpr std::string_view kPayloadLabel = "Payload:";
// Written in lower case because DeclaresMime compares them with names already put through
// LowerCase.
constexpr std::array<std::string_view, 3> kMimeFields = {"mime-version", "content-type",
                                                         "content-transfer-encoding"};

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The byte is passed as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which bytes above 127 become where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A header field's name: printable characters but the colon (RFC 5322).
std::optional<std::string_view> FieldName(std::string_view line) {
    // The first colon ends the name, so colons in the value do not matter. A space is not allowed
    // in it, which keeps a sentence such as "See here: this" from passing as a field.
    const auto colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    const bool printable = std::all_of(name.begin(), name.end(),
                                       [](unsigned char c) { return c > 32 && c < 127; });
    return printable ? std::optional(name) : std::nullopt;
}

// Whether the header block at the start of `text` declares MIME: every line
// up to the blank one must be a field or the continuation of one.
bool DeclaresMime(std::string_view text) {
    // `any` records that a field has been seen, without which an indented line has nothing to
    // continue; `mime` records that one of them was a MIME field. Both are needed for true.
    bool any = false;
    bool mime = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The blank line ends the headers, so nothing in the body can change the answer.
        if (line.empty()) return any && mime;
        if (line.front() == ' ' || line.front() == '\t') {
            if (!any) return false;
        } else if (const auto name = FieldName(line)) {
            any = true;
            const std::string lower = LowerCase(*name);
            mime = mime || std::find(kMimeFields.begin(), kMimeFields.end(), lower) != kMimeFields.end();
        } else {
            return false;
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return any && mime;  // a header block cut at the limit, or a file of headers alone
}

std::string ReadStart(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(path, error);
    // Only a regular file is opened, as reading a pipe here would use up bytes that a later
    // reading needs. A name with a zero byte is refused because the system would take it only up
    // to that byte. The empty text returned is then not recognized as mail.
    if (error || path.find('\0') != std::string::npos ||
        !std::filesystem::is_regular_file(file, error))
        return {};
    std::ifstream stream(file, std::ios::binary);
    std::string start(MailFile::kRecognizeLimit, '\0');
    stream.read(start.data(), static_cast<std::streamsize>(start.size()));
    // Cut to what was read, so that the zeros filling the rest do not reach the header check; a
    // stream that did not open gives 0 bytes.
    start.resize(static_cast<std::size_t>(stream.gcount()));
    return start;
}

std::string Described(const Mail& mail) {
    std::string text = "the mail ";
    text += mail.subject.empty() ? "without a Subject" : InputEcho::Quoted(mail.subject);
    text += mail.date.empty() ? " and without a Date" : " of " + InputEcho::Shown(mail.date);
    return text;
}

// The service writes numbers in names with leading zeros ("_000123.sbd").
bool SameNumber(std::string_view a, std::string_view b) {
    // Compared as text, so that numbers of any length will do: "000123" and "123" both leave
    // "123". Zeros alone leave nothing, which makes "0" and "000" equal.
    const auto significant = [](std::string_view digits) {
        const auto first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    return significant(a) == significant(b);
}

}  // namespace

std::optional<MailForm> MailFile::Recognize(const std::string& path) {
    const std::string start = ReadStart(path);
    std::string_view headers = start;
    MailForm form = MailForm::Message;
    // This line stands before the headers of a mailbox's first mail. It has to be taken off first,
    // because the space after "From" makes it no header field and DeclaresMime would refuse the
    // whole block.
    if (headers.starts_with("From ")) {
        const auto end = headers.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        headers.remove_prefix(end + 1);
        form = MailForm::Mailbox;
    }
    if (!DeclaresMime(headers)) return std::nullopt;
    return form;
}

MailFile::MailFile(std::string path, MailForm form, MailReader::StopCheck stopRequested)
    : m_path(std::move(path)) {
    // With no reader registered m_source stays null, and Next then gives a single row that says
    // so.
    if (const MailReader* reader = MailReader::Registered())
        m_source = reader->Open(m_path, form, std::move(stopRequested));
}

// `path` names the rows while `readFrom` is what is opened. `numbered` is how many numbers are
// used up already: with 5, the first row is "<path>#6".
MailFile::MailFile(std::string path, const std::string& readFrom, MailForm form,
                   MailReader::StopCheck stopRequested, std::size_t numbered)
    : m_path(std::move(path)), m_numbered(numbered) {
    if (const MailReader* reader = MailReader::Registered())
        m_source = reader->Open(readFrom, form, std::move(stopRequested));
}

MailFile::~MailFile() = default;

std::string MailFile::NoReaderMessage(std::string_view path) {
    return InputEcho::Quoted(path) +
           " is a MIME mail, which this build does not read: mail reading is in the Linux build";
}

bool MailFile::Next(WalkedInput& row) {
    while (m_pending.empty() && !m_ended) {
        WalkedInput fileRow;
        fileRow.source = InputWalker::FileName(m_path);
        Mail mail;
        if (!m_source) {
            // No mail is read at all, so the row is the file's, unnumbered.
            fileRow.input = m_path;
            fileRow.resolution.errorMessage = NoReaderMessage(m_path);
            m_pending.push_back(std::move(fileRow));
            m_ended = true;
        } else if (m_source->Next(mail)) {
            Take(mail);
        } else {
            m_ended = true;
            // An error of the reader becomes one more numbered row, after those of the mails read
            // before it.
            if (!m_source->Error().empty()) Fail(fileRow, InputEcho::Shown(m_source->Error()));
        }
    }
    if (m_pending.empty()) return false;
    row = std::move(m_pending.front());
    m_pending.pop_front();
    ++m_taken;
    return true;
}

// Every row of a mail starts from the mail's own: its gateway fields, and the
// device that its subject and text name.
void MailFile::Take(Mail& mail) {
    ++m_mails;
    std::string text;
    // The text parts are joined so that the gateway fields are read from all of them at once; the
    // line feed after each keeps its last line from running into the next part's first.
    for (const MailPart& part : mail.parts)
        if (part.kind == MailPart::Kind::Text) text.append(part.content).push_back('\n');
    GatewayReading gateway = GatewayText::Read(text, mail.subject);
    WalkedInput mailRow;
    mailRow.imei = std::move(gateway.imei);
    mailRow.momsn = std::move(gateway.momsn);
    mailRow.gateway = std::move(gateway.fields);
    mailRow.gateway->subject = mail.subject;
    mailRow.gateway->date = mail.date;
    if (!mail.fault.empty())
        return Fail(mailRow, Described(mail) + " " + InputEcho::Shown(mail.fault));
    // Marks the length of the queue, so that the test after the loop sees whether this mail added
    // a row.
    const std::size_t before = m_pending.size();
    std::string faults;
    for (const MailPart& part : mail.parts) {
        if (part.kind == MailPart::Kind::Attachment) TakeAttachment(part, mailRow);
        else if (part.fault.empty()) TakeText(part, mailRow);
        else faults += "; a text part " + InputEcho::Shown(part.fault);
    }
    if (m_pending.size() == before)
        Fail(mailRow, Described(mail) + " holds no \".sbd\" attachment and no text with a \"" +
                          std::string(kPayloadLabel) + "\" line" + faults);
}

WalkedInput& MailFile::Add(const WalkedInput& mailRow) {
    WalkedInput& row = m_pending.emplace_back(mailRow);
    // The numbers run on through the whole file and do not start again with each mail: after a
    // mail with one row, a mail with two attachments gets "#2" and "#3". Failed rows use up a
    // number too.
    row.input = NotificationFile::InputName(m_path, ++m_numbered);
    // Named as a text's notifications are; an attachment's row shows its own name.
    row.source = NotificationFile::InputName(InputWalker::FileName(m_path), m_numbered);
    return row;
}

void MailFile::Fail(const WalkedInput& mailRow, std::string message) {
    WalkedInput& row = Add(mailRow);
    row.resolution.errorMessage = InputEcho::Quoted(row.input) + ": " + message;
}

void MailFile::TakeAttachment(const MailPart& part, const WalkedInput& mailRow) {
    WalkedInput& row = Add(mailRow);
    row.source = Utf8Text::EscapeControls(part.name);
    const AttachmentNameFields named = ReadAttachmentName(part.name);
    // The tuples hold addresses, so that the loop writes into the row itself. The mail's own
    // numbers take precedence and the attachment's name only fills a field left empty. Where both
    // give one, "000123" against "123" is no difference, but "124" against "123" keeps the mail's
    // 123 and adds a note.
    for (auto [field, value, what] : {std::tuple{&row.imei, &named.imei, "IMEI"},
                                      std::tuple{&row.momsn, &named.momsn, "MOMSN"}}) {
        if (field->empty()) *field = *value;
        else if (!value->empty() && !SameNumber(*value, *field))
            row.gateway->notes.push_back("the attachment " + InputEcho::Quoted(part.name) +
                                         " names " + what + " " + *value + ", the mail " + *field);
    }
    const std::string prefix = InputEcho::Quoted(row.input) + ": the attachment " +
                               InputEcho::Quoted(part.name) + " ";
    if (!part.fault.empty()) {
        row.resolution.errorMessage = prefix + InputEcho::Shown(part.fault);
    } else if (part.content.size() != kPayloadSize) {
        row.resolution.errorMessage = prefix + "holds " + std::to_string(part.content.size()) +
                                      " bytes, where a payload is " + std::to_string(kPayloadSize);
    } else {
        // Only content of exactly kPayloadSize bytes gets here. The bytes are taken as they are,
        // with no hexadecimal text in between.
        Payload payload{};
        std::copy(part.content.begin(), part.content.end(), payload.begin());
        row.resolution.resolved = ResolvedInput{payload, {}, {}};
    }
}

// Read as the notifications of a text are read, a line at a time; text
// after the last payload line is none.
void MailFile::TakeText(const MailPart& part, const WalkedInput& mailRow) {
    NotificationSegment segment;
    std::string payload;
    bool afterPayload = false;
    std::string_view text = part.content;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // For a last line without a line feed `end` is npos: substr then takes all that is left,
        // and the next step empties `text`, which ends the loop.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Lines that still belong to the payload just read are passed over, so that they do not
        // become the start of the next notification. The first line that does not continue it ends
        // this and is taken as usual.
        if (afterPayload && NotificationSegment::Continues(line, payload)) continue;
        afterPayload = false;
        // The segment gathers lines until Take reports that a notification is complete; a text
        // that never gets that far adds no row.
        if (!segment.Take(line)) continue;
        WalkedInput& row = Add(mailRow);
        row.resolution = segment.Resolve(row.input);
        // Numbers given in the notification itself replace the mail's, so that several
        // notifications in one mail can each name their own device; an empty one leaves the mail's
        // in place.
        if (std::string imei = segment.Imei(); !imei.empty()) row.imei = std::move(imei);
        if (std::string momsn = segment.Momsn(); !momsn.empty()) row.momsn = std::move(momsn);
        // Copied out before Clear, since the lines that follow are compared with this value after
        // the segment has been emptied for the next notification.
        payload = segment.PayloadValue();
        afterPayload = true;
        segment.Clear();
    }
}
