/*
 * Reads a list of paths on a worker thread and hands the resulting rows to a polling caller. Read
 * sends each path to the folder, payload or file branch; these build MessageRow objects, resolve
 * and decode them, and queue them through Add. TakeRows empties that queue under the same mutex,
 * while the progress counters are atomics read without it. Cancelling is cooperative: the loops
 * test the stop token between inputs and between notifications, so a step under way is completed
 * first.
 */
#include "batch/MessageListReader.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <string_view>

#include "cli/MessageFolder.h"
#include "cli/NotificationFile.h"
#include "intake/AttachmentFile.h"
#include "report/PayloadDecoder.h"

namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
#else
constexpr std::string_view kSeparators = "/";
#endif

// The last part of a path.
std::string FileName(std::string_view path) {
    // Trailing separators go first, otherwise "inbox/mail/" would give an empty name instead of
    // "mail".
    while (path.size() > 1 && kSeparators.find(path.back()) != std::string_view::npos)
        path.remove_suffix(1);
    const auto at = path.find_last_of(kSeparators);
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<IMEI>_<MOMSN>.sbd", as the satellite service names its attachments.
void TakeNameFields(std::string_view name, MessageRow& row) {
    if (!IsAttachmentFileName(name)) return;
    // Drops the four characters of ".sbd", which the check above has found at the end.
    name.remove_suffix(4);
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) return;
    const std::string_view imei = name.substr(0, underscore);
    const std::string_view momsn = name.substr(underscore + 1);
    // The split is at the first underscore, so "12_3_4" leaves "3_4" as the second part and is
    // rejected. Both fields are set or neither is.
    if (!IsDigits(imei) || !IsDigits(momsn)) return;
    row.imei = imei;
    row.momsn = momsn;
}

MessageRow ErrorRow(const std::string& path, const std::string& error) {
    MessageRow row;
    row.source = FileName(path);
    row.input = path;
    row.error = error;
    return row;
}

// Leaves the row with either an error or a resolved input and its decode, never both.
void Resolve(MessageRow& row, InputResolution resolution) {
    if (!resolution.resolved) {
        row.error = std::move(resolution.errorMessage);
        return;
    }
    row.resolved = std::move(resolution.resolved);
    row.message.emplace();
    // Decoded with zero bias; MessageColumns adds the bias when a cell is shown, so a new bias
    // needs no second reading.
    PayloadDecoder::Decode(row.resolved->payload, 0, 0, *row.message);
}

}  // namespace

// Members are initialised in the order they are declared, so m_total takes the size before `paths`
// is moved into the thread's function, and the thread starts only when everything it uses exists.
MessageListReader::MessageListReader(std::vector<std::string> paths)
    : m_total(paths.size()),
      m_thread([this, paths = std::move(paths)](std::stop_token stop) { Read(stop, paths); }) {}

// The jthread's destructor requests a stop and joins, so destruction waits for the step under way
// to end.
MessageListReader::~MessageListReader() = default;

void MessageListReader::Cancel() { m_thread.request_stop(); }

MessageListReader::Progress MessageListReader::GetProgress() const {
    Progress progress;
    // Loaded first, as Read stores it last: once it is seen true, the other values loaded after it
    // are final.
    progress.finished = m_finished.load();
    progress.cancelled = m_cancelled.load();
    progress.done = m_done.load();
    progress.total = m_total.load();
    return progress;
}

std::vector<MessageRow> MessageListReader::TakeRows() {
    std::vector<MessageRow> rows;
    const std::lock_guard lock(m_mutex);
    // Swapping with an empty vector holds the lock only briefly, however many rows are waiting.
    rows.swap(m_pending);
    return rows;
}

void MessageListReader::Read(const std::stop_token& stop, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (stop.stop_requested()) break;
        if (MessageFolder::IsFolderArgument(path))
            ReadFolder(stop, path);
        else if (IsPayloadArgument(path))
            ReadPayload(path);
        else
            ReadFile(stop, path);
    }
    // Must be stored before m_finished, so that a caller who sees the end also sees whether it was
    // a cancelled one.
    m_cancelled = stop.stop_requested();
    m_finished = true;
}

// The folder's place in the count goes to the files it holds.
void MessageListReader::ReadFolder(const std::stop_token& stop, const std::string& path) {
    const MessageFolder::Listing listing = MessageFolder::List(path);
    if (!listing.error.empty()) {
        Add(ErrorRow(path, listing.error));
        FileDone();
        return;
    }
    // The folder itself was already counted as one: three paths, one of them a folder of five
    // files, make 3 + 5 - 1 = 7. Unsigned arithmetic wraps, so an empty listing would lower the
    // total by one.
    m_total += listing.paths.size() - 1;
    for (const std::string& file : listing.paths) {
        if (stop.stop_requested()) return;
        ReadFile(stop, file);
    }
}

void MessageListReader::ReadFile(const std::stop_token& stop, const std::string& path) {
    if (IsAttachmentFileName(path))
        ReadAttachment(path);
    else
        ReadNotifications(stop, path);
    // Counted after the file's rows are queued, so the count does not run ahead of them.
    FileDone();
}

// A payload among the program's arguments is a row of its own, as the
// command line takes it; a file of that name is still read as a file.
bool MessageListReader::IsPayloadArgument(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw; if the check itself fails it returns false,
    // and the argument is taken as a payload.
    return InputResolver::PayloadFromArgument(path) && !std::filesystem::exists(path, error);
}

void MessageListReader::ReadPayload(const std::string& argument) {
    // An empty stream stands in for standard input, so the resolver has nothing to wait for there.
    std::istringstream noStandardInput;
    InputResolver resolver(noStandardInput);
    MessageRow row;
    row.source = argument;
    row.input = argument;
    Resolve(row, resolver.Resolve(argument));
    Add(std::move(row));
    FileDone();
}

void MessageListReader::ReadAttachment(const std::string& path) {
    std::istringstream noStandardInput;
    InputResolver resolver(noStandardInput);
    MessageRow row;
    row.source = FileName(path);
    row.input = path;
    TakeNameFields(row.source, row);
    Resolve(row, resolver.Resolve(path));
    Add(std::move(row));
}

void MessageListReader::ReadNotifications(const std::stop_token& stop, const std::string& path) {
    NotificationFile file(path);
    const auto failed = [&](const std::string& error) { Add(ErrorRow(path, error)); };
    if (!file.OpenError().empty()) return failed(file.OpenError());
    FileNotification notification;
    // The stop is tested before Next, so a cancelled read does not fetch another notification.
    while (!stop.stop_requested() && file.Next(notification)) {
        MessageRow row;
        row.source = "notification " + std::to_string(notification.number);
        row.input = notification.inputName;
        row.imei = std::move(notification.imei);
        row.momsn = std::move(notification.momsn);
        Resolve(row, std::move(notification.resolution));
        Add(std::move(row));
    }
    // After a cancel, a count of zero does not mean the file holds no notification, so no error
    // row is added.
    if (stop.stop_requested()) return;
    // A failure partway keeps the rows already queued and adds the error as a further row after
    // them.
    if (!file.ReadError().empty()) return failed(file.ReadError());
    if (file.Count() == 0) failed(NotificationFile::NoNotificationMessage(path));
}

void MessageListReader::Add(MessageRow row) {
    const std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(row));
}

void MessageListReader::FileDone() { ++m_done; }
