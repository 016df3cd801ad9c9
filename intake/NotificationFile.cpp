#include "intake/NotificationFile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "intake/InputEcho.h"
#include "geo/TextTrim.h"
#include "intake/AttachmentFile.h"
#include "intake/NotificationText.h"
#include "intake/SystemFile.h"

namespace {

constexpr std::string_view kPayloadLabel = "Payload:";
constexpr std::string_view kMailboxSeparator = "From ";

// The labels whose first line in a notification is kept: the intake's, which
// make a text a notification, and the mailbox's message number.
constexpr std::array<std::string_view, 4> kNotificationLabels = {"Unix Time:", "ESN:", "IMEI:",
                                                                 kPayloadLabel};
constexpr std::string_view kMomsnLabel = "MOMSN:";

// Empty when `path` names a regular file (links followed); else the reason.
std::string NotAFileReason(const std::string& path, std::filesystem::path& file) {
    if (path.find('\0') != std::string::npos)
        return std::make_error_code(std::errc::invalid_argument).message();
    std::error_code error;
    file = PathFromUtf8(path, error);
    if (error) return error.message();
    const auto status = std::filesystem::status(file, error);
    if (error) return error.message();
    if (std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory).message();
    if (!std::filesystem::is_regular_file(status)) return "Not a regular file";
    return {};
}

std::string OpenErrorMessage(std::string_view path, std::string_view reason) {
    return std::string(TrimWhiteSpace(
        AttachmentErrorMessage(AttachmentFault::CannotOpen, InputEcho::Shown(path), reason)));
}

std::string DigitsOnly(std::string value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return {};
    return value;
}

}  // namespace

// The first line of each label, in the file's order, stand for the whole
// notification: the payload box takes the first occurrence of every label,
// and a label never spans two lines.
struct NotificationFile::Segment {
    std::string keptLines;
    std::array<bool, kNotificationLabels.size()> seen{};
    bool momsnSeen = false;
    bool anyLabel = false;

    void Take(std::string_view line) {
        bool keep = false;
        for (std::size_t label = 0; label < kNotificationLabels.size(); ++label) {
            if (seen[label] || line.find(kNotificationLabels[label]) == std::string_view::npos) continue;
            seen[label] = keep = anyLabel = true;
        }
        if (!momsnSeen && line.find(kMomsnLabel) != std::string_view::npos) momsnSeen = keep = true;
        if (keep) keptLines.append(line).push_back('\n');
    }

    void Clear() { *this = Segment(); }
};

NotificationFile::NotificationFile(std::string path) : m_path(std::move(path)) {
    std::filesystem::path file;
    if (std::string reason = NotAFileReason(m_path, file); !reason.empty()) {
        m_openError = OpenErrorMessage(m_path, reason);
        return;
    }
    errno = 0;
    m_stream.open(file, std::ios::binary);
    if (!m_stream.is_open()) {
        m_openError = OpenErrorMessage(m_path, errno != 0 ? std::strerror(errno) : "cannot be opened");
        return;
    }
    m_reader = std::make_unique<LineReader>(m_stream, kLineLimit);
    std::error_code sizeError;
    m_size = std::filesystem::file_size(file, sizeError);
    if (sizeError) m_size = 0;
}

void NotificationFile::WatchReading(ReadingWatch watch) {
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
    if (m_reader && !m_stream.seekg(static_cast<std::streamoff>(resume.offset)))
        m_readError = "\"" + InputEcho::Shown(m_path) + "\" cannot be read on from byte " +
                      std::to_string(resume.offset);
}

NotificationFile::~NotificationFile() = default;

bool NotificationFile::Next(FileNotification& notification) {
    if (!m_reader || !m_readError.empty() || m_stopped) return false;
    Segment segment;
    if (m_pendingFromLine) {
        segment.Take(m_fromLine);
        m_pendingFromLine = false;
    }
    std::string_view line;
    bool followed = false;
    while (true) {
        const std::uint64_t lineStart = m_reader->Consumed();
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
        // A mailbox's separator begins the next message: what came before
        // it, without a payload, still was a notification of its own.
        if (line.starts_with(kMailboxSeparator) && segment.anyLabel) {
            m_fromLine.assign(line);
            m_pendingFromLine = true;
            // Read on from the separator, it begins the next notification.
            m_resumeOffset = m_startOffset + lineStart;
            followed = true;
            break;
        }
        if (line.starts_with(kMailboxSeparator)) segment.Clear();
        segment.Take(line);
        if (line.find(kPayloadLabel) != std::string_view::npos) break;
    }
    if (!segment.anyLabel) return false;
    if (!followed) {
        m_resumeOffset = m_startOffset + m_reader->Consumed();
        followed = !m_reader->AtEnd();
    }
    m_lastFollowed = followed;
    Emit(segment, notification);
    return true;
}

void NotificationFile::Emit(Segment& segment, FileNotification& notification) {
    notification.number = ++m_count;
    notification.inputName = InputName(m_path, m_count);
    notification.resolution =
        InputResolver::ResolveNotificationText(segment.keptLines, notification.inputName);
    notification.imei = DigitsOnly(FindLabelValue(segment.keptLines, "IMEI:"));
    notification.momsn = DigitsOnly(FindLabelValue(segment.keptLines, kMomsnLabel));
    notification.labels = std::move(segment.keptLines);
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
    const auto hash = input.rfind('#');
    if (hash == std::string_view::npos || hash == 0) return std::nullopt;
    const std::string_view digits = input.substr(hash + 1);
    if (digits.empty() || digits.front() == '0' ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return NotificationAddress{input.substr(0, hash), number};
}
