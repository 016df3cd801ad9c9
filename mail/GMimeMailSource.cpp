#include "mail/GMimeMailSource.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>

#include "intake/AttachmentFile.h"
#include "mail/MailPartReader.h"
#include "mail/StopStream.h"

namespace {

// What a warning of the parser means for the mail, or null when the mail is
// read alike by every reader all the same. The critical ones say that parts
// of the mail may be skipped or read otherwise by other programs.
const char* FaultOf(GMimeParserWarning warning) {
    switch (warning) {
        case GMIME_WARN_TRUNCATED_MESSAGE: return "is cut short: a part ends before its closing boundary";
        case GMIME_CRIT_NESTING_OVERFLOW: return "has parts nested deeper than a mail reader follows";
        case GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT: return "has a part without headers or content";
        case GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY: return "has a multipart part without a boundary";
        case GMIME_CRIT_CONFLICTING_HEADER: return "has conflicting headers";
        case GMIME_CRIT_CONFLICTING_PARAMETER: return "has conflicting header parameters";
        case GMIME_CRIT_INVALID_HEADER_NAME: return "has a header whose name is not one";
        default: return nullptr;
    }
}

// The leaf parts in the mail's order, attached mails included, without
// recursion: a parser's own nesting limit is the only bound on the depth.
// A multipart whose closing boundary never came is said in `cut`: in a
// mailbox the next mail's separator ends it without a warning. The parser
// keeps that in the multipart's write_end_boundary, so that the mail is
// written back as it came.
std::vector<GMimePart*> Leaves(GMimeObject* top, bool& cut) {
    std::vector<GMimePart*> leaves;
    std::vector<GMimeObject*> stack{top};
    while (!stack.empty()) {
        GMimeObject* object = stack.back();
        stack.pop_back();
        if (object == nullptr) continue;
        if (GMIME_IS_MULTIPART(object)) {
            auto* multipart = GMIME_MULTIPART(object);
            cut = cut || !multipart->write_end_boundary;
            for (int index = g_mime_multipart_get_count(multipart); index-- > 0;)
                stack.push_back(g_mime_multipart_get_part(multipart, index));
        } else if (GMIME_IS_MESSAGE_PART(object)) {
            GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
            if (inner != nullptr) stack.push_back(g_mime_message_get_mime_part(inner));
        } else if (GMIME_IS_PART(object)) {
            leaves.push_back(GMIME_PART(object));
        }
    }
    return leaves;
}

}  // namespace

GMimeMailSource::GMimeMailSource(const std::string& path, MailForm form,
                                 MailReader::StopCheck stopRequested)
    : m_path(path), m_stopRequested(std::move(stopRequested)) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_error = AttachmentErrorMessage(AttachmentFault::CannotOpen, path, std::strerror(errno));
        m_ended = true;
        return;
    }
    m_stream.reset(StopStream::New(fd, &m_stopRequested));
    m_parser.reset(g_mime_parser_new_with_stream(m_stream.get()));
    g_mime_parser_set_format(m_parser.get(),
                             form == MailForm::Mailbox ? GMIME_FORMAT_MBOX : GMIME_FORMAT_MESSAGE);
    m_options = g_mime_parser_options_new();
    g_mime_parser_options_set_warning_callback(m_options, &GMimeMailSource::Warn, this);
}

GMimeMailSource::~GMimeMailSource() {
    if (m_options != nullptr) g_mime_parser_options_free(m_options);
}

void GMimeMailSource::Warn(gint64, GMimeParserWarning warning, const gchar*, gpointer self) {
    auto& source = *static_cast<GMimeMailSource*>(self);
    if (const char* fault = FaultOf(warning); fault != nullptr && source.m_fault.empty())
        source.m_fault = fault;
}

bool GMimeMailSource::Next(Mail& mail) {
    if (m_ended || g_mime_parser_eos(m_parser.get())) return false;
    m_fault.clear();
    GObjectPtr<GMimeMessage> message(g_mime_parser_construct_message(m_parser.get(), m_options));
    if (m_stopRequested && m_stopRequested()) {
        m_ended = true;
        return false;
    }
    if (!message) {
        m_ended = true;
        if (!g_mime_parser_eos(m_parser.get()))
            m_error = "\"" + m_path + "\" holds no more mail after byte " +
                      std::to_string(g_mime_parser_tell(m_parser.get()));
        return false;
    }
    mail = Mail();
    Fill(message.get(), mail);
    return true;
}

void GMimeMailSource::Fill(GMimeMessage* message, Mail& mail) const {
    if (const char* subject = g_mime_message_get_subject(message)) mail.subject = subject;
    if (const char* date = g_mime_object_get_header(GMIME_OBJECT(message), "Date")) mail.date = date;
    bool cut = false;
    const std::vector<GMimePart*> leaves = Leaves(g_mime_message_get_mime_part(message), cut);
    mail.fault = m_fault.empty() && cut ? FaultOf(GMIME_WARN_TRUNCATED_MESSAGE) : m_fault;
    if (!mail.fault.empty()) return;
    for (GMimePart* leaf : leaves)
        if (auto part = MailPartReader::Read(leaf)) mail.parts.push_back(std::move(*part));
}
