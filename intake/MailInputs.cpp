/*
 * Turns a mail file, or one numbered row of it, into rows for the walker's sink, and returns false
 * for input left to the walker. Walking a whole file opens a reader of its own and drains it.
 * Asking for one row keeps a reader open between calls; it only moves forward, so rows named in
 * rising order cost a single pass.
 */
#include "intake/MailInputs.h"

#include "intake/InputEcho.h"
#include "intake/InputWalker.h"
#include "intake/MailFile.h"
#include "intake/NotificationFile.h"

MailInputs::MailInputs() = default;
MailInputs::~MailInputs() = default;

bool MailInputs::Walk(std::string_view path, InputWalkerSink& sink) {
    const auto form = MailFile::Recognize(std::string(path));
    if (!form) return false;
    m_sink = &sink;
    MailFile file(std::string(path), *form, [this] { return m_sink->StopRequested(); });
    WalkedInput row;
    while (!sink.StopRequested() && file.Next(row)) sink.Take(std::move(row));
    return true;
}

bool MailInputs::WalkRow(std::string_view input, InputWalkerSink& sink) {
    const auto address = NotificationFile::ParseInputName(input);
    if (!address) return false;
    const std::string path(address->path);
    if (!HoldsMail(path)) return false;
    // Set before any read: the stop check looks up m_sink when it is called, so a reader kept from
    // an earlier call asks this call's sink.
    m_sink = &sink;
    // After "#5" the count is 5: "#6" reads one row more, while "#5" or "#3" has to open the file
    // anew.
    if (!m_file || m_file->Path() != path || m_file->Count() >= address->number)
        m_file = std::make_unique<MailFile>(path, MailFile::Recognize(path).value_or(MailForm::Message),
                                            [this] { return m_sink->StopRequested(); });
    WalkedInput row;
    bool any = false;
    while (m_file->Count() < address->number && m_file->Next(row)) any = true;
    // A stop gives no row, but still returns true because the input was mail.
    if (sink.StopRequested()) return true;
    // A failure of the whole file, such as one that no mail reader reads,
    // answers every number.
    const bool wholeFile = any && row.input == path;
    if (m_file->Count() == address->number || wholeFile) {
        if (wholeFile) m_file.reset();
        row.input = std::string(input);
        sink.Take(std::move(row));
        return true;
    }
    const std::size_t count = m_file->Count();
    m_file.reset();
    WalkedInput missing;
    missing.input = input;
    missing.source = InputWalker::FileName(path);
    missing.resolution.errorMessage = InputEcho::Quoted(input) + ": \"" + InputEcho::Shown(path) +
                                      "\" gives " + std::to_string(count) +
                                      " inputs, so there is no input " +
                                      std::to_string(address->number);
    sink.Take(std::move(missing));
    return true;
}

bool MailInputs::HoldsMail(const std::string& path) {
    if (m_file && m_file->Path() == path) return true;
    if (path == m_textPath) return false;
    if (MailFile::Recognize(path)) return true;
    m_textPath = path;
    return false;
}
