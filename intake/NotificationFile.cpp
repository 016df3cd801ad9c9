/*
 * Reads a text file line by line and cuts it into numbered notifications. Lines are gathered into
 * a segment until a payload line, a mailbox separator or the end of the file closes it. Finding
 * where one notification stops can mean reading the first line of the next, so that line is held
 * back for the following call. Meanwhile m_resumeOffset tracks the byte in the file from which a
 * later reader can go on, and a read error or a stop ends the reading for good.
 */
#include "intake/NotificationFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "intake/InputEcho.h"
#include "geo/TextTrim.h"
#include "intake/AttachmentFile.h"
#include "intake/SystemFile.h"

namespace {

// The trailing space matters: a "From:" header field is not a separator.
constexpr std::string_view kMailboxSeparator = "From ";

// Empty when `path` names a regular file (links followed); else the reason.
std::string NotAFileReason(const std::string& path, std::filesystem::path& file) {
    // A system call would take the path only up to its first zero byte and could open another
    // file, so such a path is refused.
    if (path.find('\0') != std::string::npos)
        return std::make_error_code(std::errc::invalid_argument).message();
    std::error_code error;
    file = PathFromUtf8(path, error);
    if (error) return error.message();
    const auto status = std::filesystem::status(file, error);
    if (error) return error.message();
    if (std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory).message();
    // Devices and pipes are refused before the open, which could otherwise block on a pipe without
    // a writer.
    if (!std::filesystem::is_regular_file(status)) return "Not a regular file";
    return {};
}

std::string OpenErrorMessage(std::string_view path, std::string_view reason) {
    return std::string(TrimWhiteSpace(
        AttachmentErrorMessage(AttachmentFault::CannotOpen, InputEcho::Shown(path), reason)));
}

}  // namespace

NotificationFile::NotificationFile(std::string path) : m_path(std::move(path)) {
    std::filesystem::path file;
    if (std::string reason = NotAFileReason(m_path, file); !reason.empty()) {
        m_openError = OpenErrorMessage(m_path, reason);
        return;
    }
    // The stream does not say why it failed to open, so errno is read instead; it is cleared first
    // so that an older error is not reported, and a general text serves if it stays 0.
    errno = 0;
    m_stream.open(file, std::ios::binary);
    if (!m_stream.is_open()) {
        m_openError = OpenErrorMessage(m_path, errno != 0 ? std::strerror(errno) : "cannot be opened");
        return;
    }
    m_reader = std::make_unique<LineReader>(m_stream, kLineLimit);
    std::error_code sizeError;
    m_size = std::filesystem::file_size(file, sizeError);
    // An unknown size does not stop the reading; the watch is then given 0 as the size.
    if (sizeError) m_size = 0;
}

void NotificationFile::WatchReading(ReadingWatch watch) {
    // There is no reader when the file could not be opened.
    if (!m_reader) return;
    if (!watch) return m_reader->WatchBlocks({});
    m_reader->WatchBlocks([watch = std::move(watch), size = m_size](std::uint64_t bytesRead) {
        return watch(bytesRead, size);
    });
}

NotificationFile::NotificationFile(std::string path, NotificationResume resume)
    : NotificationFile(std::move(path)) {
    m_count = resume.count;
    m_startOffset = m_resumeOffset = resume.offset;
    // The seek goes before the first line is read. If it fails, m_readError makes Next() return
    // false at once.
    if (m_reader && !m_stream.seekg(static_cast<std::streamoff>(resume.offset)))
        m_readError = "\"" + InputEcho::Shown(m_path) + "\" cannot be read on from byte " +
                      std::to_string(resume.offset);
}

NotificationFile::~NotificationFile() = default;

bool NotificationFile::Next(FileNotification& notification) {
    if (!m_reader || !m_readError.empty() || m_stopped) return false;
    NotificationSegment segment;
    bool ended = false;
    bool followed = false;
    std::string pending;
    while (true) {
        std::string_view line;
        std::uint64_t lineStart = m_reader->Consumed();
        if (m_hasPendingLine) {
            m_hasPendingLine = false;
            // Moved out first, because Carry() may assign m_pendingLine again while `line` is
            // still in use.
            pending = std::move(m_pendingLine);
            line = pending;
            // The reader is already past a held line, so its start comes from the offset that
            // Carry() stored. For a line over bytes 120 to 140, Consumed() says 140 but the start
            // is 120.
            lineStart = m_resumeOffset - m_startOffset;
        } else {
            const LineReader::Status status = m_reader->Next(line);
            if (status == LineReader::Status::Failed) {
                m_readError = "\"" + InputEcho::Shown(m_path) + "\" cannot be read: " + m_reader->Error();
                return false;
            }
            if (status == LineReader::Status::Stopped) {
                m_stopped = true;
                return false;
            }
            if (status == LineReader::Status::End) break;
        }
        // A mailbox's separator begins the next message: what came before
        // it, without a payload, still was a notification of its own.
        if (line.starts_with(kMailboxSeparator) && segment.AnyLabel()) {
            Carry(line, lineStart);
            followed = true;
            break;
        }
        // Text before a separator that held no label belongs to no notification and is dropped.
        if (line.starts_with(kMailboxSeparator)) segment.Clear();
        if (segment.Take(line)) {
            ended = true;
            break;
        }
    }
    // m_resumeOffset is left alone here, so text at the end without a label is read again after a
    // resume.
    if (!segment.AnyLabel()) return false;
    if (ended) {
        // Asked before ReadOn(), which may itself read to the end of the file.
        followed = !m_reader->AtEnd();
        // If this fails or is stopped, the notification already complete is still given; the next
        // call returns false.
        ReadOn(segment.PayloadValue());
    } else if (!followed) {
        m_resumeOffset = m_startOffset + m_reader->Consumed();
        followed = !m_reader->AtEnd();
    }
    m_lastFollowed = followed;
    Emit(segment, notification);
    return true;
}

// Past what still belongs to the notification whose payload line was just
// read, up to the first line of the next one, which is kept for it; a line
// that its writer has not ended yet is left to be read again, whole.
void NotificationFile::ReadOn(std::string_view payload) {
    // Copied, so that reading further lines cannot disturb the value they are compared with.
    const std::string value(payload);
    m_resumeOffset = m_startOffset + m_reader->Consumed();
    while (true) {
        const std::uint64_t lineStart = m_reader->Consumed();
        std::string_view line;
        const LineReader::Status status = m_reader->Next(line);
        if (status == LineReader::Status::Failed) {
            m_readError = "\"" + InputEcho::Shown(m_path) + "\" cannot be read: " + m_reader->Error();
            return;
        }
        if (status == LineReader::Status::Stopped) {
            m_stopped = true;
            return;
        }
        if (status == LineReader::Status::End) return;
        // A line end counts as consumed but is not part of `line`: "abc" with a newline consumes 4
        // bytes for 3, while "abc" cut off at the end of the file consumes just 3.
        const bool ended = m_reader->Consumed() - lineStart > line.size();
        if (!ended || line.starts_with(kMailboxSeparator) ||
            !NotificationSegment::Continues(line, value))
            return Carry(line, lineStart);
        // Only lines that belong to this notification move the offset on, so a resume does not
        // meet them again.
        m_resumeOffset = m_startOffset + m_reader->Consumed();
    }
}

void NotificationFile::Carry(std::string_view line, std::uint64_t lineStart) {
    m_pendingLine.assign(line);
    m_hasPendingLine = true;
    // Read on from this line, it begins the next notification.
    m_resumeOffset = m_startOffset + lineStart;
}

void NotificationFile::Emit(const NotificationSegment& segment, FileNotification& notification) {
    // The count starts from the resume's, so numbers run on over the whole file: after a resume
    // with 4, the next is "#5".
    notification.number = ++m_count;
    notification.inputName = InputName(m_path, m_count);
    notification.resolution = segment.Resolve(notification.inputName);
    notification.imei = segment.Imei();
    notification.momsn = segment.Momsn();
    notification.labels = segment.Labels();
}

std::string NotificationFile::NoNotificationMessage(std::string_view path) {
    return "\"" + InputEcho::Shown(path) +
           "\" holds no notification: no line has \"Payload:\", \"Unix Time:\", \"ESN:\" or "
           "\"IMEI:\" (an attachment file's name ends in \".sbd\")";
}

std::string NotificationFile::InputName(std::string_view path, std::size_t number) {
    return std::string(path) + '#' + std::to_string(number);
}

std::optional<NotificationAddress> NotificationFile::ParseInputName(std::string_view input) {
    // The last '#' divides, as a path may hold one itself: "a#b.txt#12" is row 12 of "a#b.txt".
    const auto hash = input.rfind('#');
    if (hash == std::string_view::npos || hash == 0) return std::nullopt;
    const std::string_view digits = input.substr(hash + 1);
    // Numbers start at 1 and have one spelling, so "#0" and "#07" are refused.
    if (digits.empty() || digits.front() == '0' ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A number too large for size_t is an error here, not a wrapped value.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return NotificationAddress{input.substr(0, hash), number};
}
