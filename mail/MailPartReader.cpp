#include "mail/MailPartReader.h"

#include <string>

#include "intake/AttachmentFile.h"
#include "mail/Base64Text.h"
#include "mail/GObjectPtr.h"

namespace {

// Base64 takes 4 characters for 3 bytes and quoted-printable up to 3 for 1,
// with line ends: more raw text than this always decodes to more than the
// attachment limit.
constexpr std::size_t kRawAttachmentLimit = 4 * MailReader::kAttachmentLimit;

std::string Limit(std::size_t limit) { return "is larger than " + std::to_string(limit) + " bytes"; }

// Up to `limit` bytes of `stream` and whether it held more. A part's raw
// content is a stretch of the file of known length, which is then read in
// one call, or not at all when it is too long.
std::pair<std::string, bool> ReadUpTo(GMimeStream* stream, std::size_t limit) {
    const gint64 length = g_mime_stream_length(stream);
    if (length > static_cast<gint64>(limit)) return {{}, true};
    std::string bytes;
    char buffer[4096];
    while (bytes.size() <= limit && (length < 0 || bytes.size() < static_cast<std::size_t>(length))) {
        const ssize_t count = g_mime_stream_read(stream, buffer, sizeof buffer);
        if (count <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    const bool more = bytes.size() > limit;
    if (more) bytes.resize(limit);
    return {std::move(bytes), more};
}

// The content as the mail carries it, still encoded.
GMimeStream* RawContent(GMimePart* part, GMimeContentEncoding& encoding) {
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (content == nullptr) return nullptr;
    encoding = g_mime_data_wrapper_get_encoding(content);
    GMimeStream* stream = g_mime_data_wrapper_get_stream(content);
    if (stream != nullptr) g_mime_stream_reset(stream);
    return stream;
}

bool IsTransferEncoded(GMimeContentEncoding encoding) {
    return encoding == GMIME_CONTENT_ENCODING_BASE64 ||
           encoding == GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE ||
           encoding == GMIME_CONTENT_ENCODING_UUENCODE;
}

std::string Decoded(const std::string& raw, GMimeContentEncoding encoding) {
    if (!IsTransferEncoded(encoding)) return raw;
    GMimeEncoding state;
    g_mime_encoding_init_decode(&state, encoding);
    std::string decoded(g_mime_encoding_outlen(&state, raw.size()) + 16, '\0');
    std::size_t length = g_mime_encoding_step(&state, raw.data(), raw.size(), decoded.data());
    length += g_mime_encoding_flush(&state, nullptr, 0, decoded.data() + length);
    decoded.resize(length);
    return decoded;
}

// The charsets whose text is kept as it is: UTF-8 and its subset ASCII. A
// part without a charset is ASCII (RFC 2045) and kept the same way.
bool NeedsConversion(const char* charset) {
    if (charset == nullptr) return false;
    const char* canonical = g_mime_charset_canon_name(charset);
    return g_ascii_strcasecmp(canonical, "utf-8") != 0 &&
           g_ascii_strcasecmp(canonical, "us-ascii") != 0 &&
           g_ascii_strcasecmp(canonical, "ascii") != 0;
}

}  // namespace

std::optional<MailPart> MailPartReader::Read(GMimePart* part) {
    MailPart read;
    if (const char* name = g_mime_part_get_filename(part)) read.name = name;
    if (IsAttachmentFileName(read.name)) {
        read.kind = MailPart::Kind::Attachment;
        ReadAttachment(part, read);
        return read;
    }
    GMimeContentType* type = g_mime_object_get_content_type(GMIME_OBJECT(part));
    if (type == nullptr || !g_mime_content_type_is_type(type, "text", "plain")) return std::nullopt;
    read.kind = MailPart::Kind::Text;
    ReadText(part, read);
    return read;
}

void MailPartReader::ReadAttachment(GMimePart* part, MailPart& read) {
    GMimeContentEncoding encoding = GMIME_CONTENT_ENCODING_DEFAULT;
    GMimeStream* raw = RawContent(part, encoding);
    if (raw == nullptr) return;
    auto [text, more] = ReadUpTo(raw, kRawAttachmentLimit);
    if (more) {
        read.fault = Limit(MailReader::kAttachmentLimit);
        return;
    }
    if (encoding == GMIME_CONTENT_ENCODING_BASE64 && !Base64Text::IsWellFormed(text)) {
        read.fault = "holds broken base64, which is not guessed at";
        return;
    }
    read.content = Decoded(text, encoding);
    if (read.content.size() > MailReader::kAttachmentLimit) {
        read.content.clear();
        read.fault = Limit(MailReader::kAttachmentLimit);
    }
}

// Decoded and converted as it is read, through GMime's own filters; a text
// that needs neither is read as it stands.
void MailPartReader::ReadText(GMimePart* part, MailPart& read) {
    GMimeContentEncoding encoding = GMIME_CONTENT_ENCODING_DEFAULT;
    GMimeStream* raw = RawContent(part, encoding);
    if (raw == nullptr) return;
    const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
    GObjectPtr<GMimeStream> filtered;
    if (IsTransferEncoded(encoding) || NeedsConversion(charset)) {
        filtered.reset(g_mime_stream_filter_new(raw));
        auto* filters = GMIME_STREAM_FILTER(filtered.get());
        if (IsTransferEncoded(encoding)) {
            GObjectPtr<GMimeFilter> decoder(g_mime_filter_basic_new(encoding, FALSE));
            g_mime_stream_filter_add(filters, decoder.get());
        }
        if (NeedsConversion(charset)) {
            GObjectPtr<GMimeFilter> converter(g_mime_filter_charset_new(charset, "UTF-8"));
            if (!converter) {
                read.fault = std::string("is in the charset \"") + charset + "\", which cannot be read";
                return;
            }
            g_mime_stream_filter_add(filters, converter.get());
        }
    }
    auto [text, more] = ReadUpTo(filtered ? filtered.get() : raw, MailReader::kTextLimit);
    if (more) read.fault = Limit(MailReader::kTextLimit);
    else read.content = std::move(text);
}
