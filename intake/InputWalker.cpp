/*
 * Sorts an input by its kind and hands the messages it stands for to a sink. Walk tries a bare
 * payload, a folder, a text of notifications and a mail row in that order, and leaves the rest to
 * the resolver it keeps. A failure goes through Take as a message does, as a row with an error
 * message and no payload. FileDone follows once for each payload, walked file or failed input; a
 * folder that could be listed gets none of its own, so the calls can be counted against
 * FolderListed.
 */
#include "intake/InputWalker.h"

#include "intake/AttachmentFile.h"
#include "intake/MessageFolder.h"
#include "intake/NotificationFile.h"
#include "intake/PayloadList.h"

namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
#else
constexpr std::string_view kSeparators = "/";
#endif

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<IMEI>_<MOMSN>.sbd", as the satellite service names its attachments.
void TakeNameFields(std::string_view name, WalkedInput& walked) {
    if (!IsAttachmentFileName(name)) return;
    name.remove_suffix(4);
    // "300234_000123.sbd" gives "300234" and "000123", zeros kept. The first underscore divides
    // the name, so "1_2_3.sbd" leaves "2_3", which is not all digits, and neither field is set.
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) return;
    const std::string_view imei = name.substr(0, underscore);
    const std::string_view momsn = name.substr(underscore + 1);
    if (!IsDigits(imei) || !IsDigits(momsn)) return;
    walked.imei = imei;
    walked.momsn = momsn;
}

}  // namespace

InputWalker::InputWalker(std::istream& standardInput, StandardInputUse use)
    : m_resolver(standardInput, use) {}

std::string InputWalker::FileName(std::string_view path) {
    // Separators at the end go first, so that "mail/in/" gives "in" and not an empty name.
    while (path.size() > 1 && kSeparators.find(path.back()) != std::string_view::npos)
        path.remove_suffix(1);
    const auto at = path.find_last_of(kSeparators);
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

void InputWalker::Walk(std::string_view input, InputWalkerSink& sink) {
    // A payload is the common case of a long list of lines, and never a file.
    if (const auto payload = InputResolver::PayloadFromArgument(input)) {
        WalkedInput walked;
        walked.input = input;
        walked.source = input;
        walked.resolution.resolved = ResolvedInput{*payload, {}, {}};
        sink.Take(std::move(walked));
        sink.FileDone();
        return;
    }
    if (MessageFolder::IsFolderArgument(input)) {
        // WalkFolder calls FileDone itself, so this branch must not reach the call at the end.
        WalkFolder(input, sink);
        return;
    }
    if (InputResolver::NamesNotificationFile(input)) {
        WalkNotifications(input, sink);
    } else if (!m_mail.WalkRow(input, sink)) {
        // Comes here when WalkRow did not take the input: an attachment, "-", "<path>#<number>",
        // or text that fits nothing, for which the resolver words the message. Only an attachment
        // is shown without its folder.
        const bool file = IsAttachmentFileName(input);
        WalkOne(input, file ? FileName(input) : std::string(input), sink);
    }
    sink.FileDone();
}

// The folder's place among the inputs goes to the files it holds.
void InputWalker::WalkFolder(std::string_view folder, InputWalkerSink& sink) {
    const MessageFolder::Listing listing = MessageFolder::List(std::string(folder));
    if (!listing.error.empty()) {
        Fail(folder, listing.error, sink);
        sink.FileDone();
        return;
    }
    sink.FolderListed(listing.paths.size());
    for (const std::string& path : listing.paths) {
        // After a stop the files left over get neither Take nor FileDone.
        if (sink.StopRequested()) return;
        WalkFile(path, sink);
    }
}

void InputWalker::WalkFile(std::string_view path, InputWalkerSink& sink) {
    if (IsAttachmentFileName(path))
        WalkOne(path, FileName(path), sink);
    else
        WalkNotifications(path, sink);
    sink.FileDone();
}

void InputWalker::WalkOne(std::string_view input, std::string source, InputWalkerSink& sink) {
    WalkedInput walked;
    walked.input = input;
    walked.source = std::move(source);
    // Reads the shown name and not the path, so `source` must be set before this.
    TakeNameFields(walked.source, walked);
    walked.resolution = m_resolver.Resolve(input);
    sink.Take(std::move(walked));
}

// One message per notification, named "<path>#<number>" as the file's
// notifications are named one by one; the list shows "<file>#<number>".
void InputWalker::WalkNotifications(std::string_view path, InputWalkerSink& sink) {
    // Mail is tried first; true means the file was dealt with there and must not be read again as
    // plain text.
    if (m_mail.Walk(path, sink)) return;
    NotificationFile file{std::string(path)};
    if (!file.OpenError().empty()) return Fail(path, file.OpenError(), sink);
    // The result tells the file whether to go on, so a stop takes effect between two blocks even
    // where no notification is complete yet.
    file.WatchReading([&sink](std::uint64_t bytesRead, std::uint64_t size) {
        sink.FileProgress(bytesRead, size);
        return !sink.StopRequested();
    });
    FileNotification notification;
    while (!sink.StopRequested() && file.Next(notification)) {
        WalkedInput walked;
        walked.input = std::move(notification.inputName);
        walked.source = NotificationFile::InputName(FileName(path), notification.number);
        walked.imei = std::move(notification.imei);
        walked.momsn = std::move(notification.momsn);
        walked.resolution = std::move(notification.resolution);
        sink.Take(std::move(walked));
    }
    // A stopped reading says nothing about the file: without this return, one stopped before its
    // first notification would be reported as holding none.
    if (sink.StopRequested()) return;
    if (!file.ReadError().empty())
        Fail(path, file.ReadError(), sink);
    else if (file.Count() == 0)
        Fail(path, PayloadList::NoNotificationMessage(path), sink);
}

// Leaves FileDone to the callers, which call it for a failed file as for a good one.
void InputWalker::Fail(std::string_view input, std::string message, InputWalkerSink& sink) {
    WalkedInput walked;
    walked.input = input;
    walked.source = FileName(input);
    walked.resolution.errorMessage = std::move(message);
    sink.Take(std::move(walked));
}
