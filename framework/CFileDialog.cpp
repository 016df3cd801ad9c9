/*
 * Lets the user choose files to open, a file to save or a folder, either through Qt's file dialog
 * or through a sink that answers in its place. DoModal packs the settings into a request, gets an
 * answer from one of the two and puts both kinds of answer through the same corrections before
 * storing the paths. The sink is shared by the whole program, so setting it affects every
 * CFileDialog. The filter index is both input and result: the one chosen is where the next DoModal
 * starts.
 */
#include "framework/CFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "framework/CDialog.h"
#include "framework/StandardIds.h"
#include "framework/detail/Application.h"
#include "framework/detail/CDialogAccess.h"
#include "framework/detail/FileFilter.h"

namespace {

// A static inside the function is built on first use, so the sink can be set even while other
// globals are still being initialised.
FileDialogSink& Sink() {
    static FileDialogSink sink;
    return sink;
}

QWidget* OwnerOf(CDialog* parent) {
    if (parent != nullptr && parent->IsWindowCreated()) return CDialogAccess::WindowOf(*parent);
    return QApplication::activeWindow();
}

// A name typed without an extension gets that of the filter chosen when the
// dialog is accepted, however the filter was chosen, so that the overwrite
// prompt asks about the file that will be written.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const FileFilter& filter, QString extension)
        : QFileDialog(parent), m_filter(filter), m_extension(std::move(extension)) {}

    // Counts from 1. A filter that isn't in the list gives -1 + 1 = 0, which DoModal later turns
    // into 1.
    int FilterIndex() const { return static_cast<int>(m_filter.NameFilters().indexOf(selectedNameFilter())) + 1; }

protected:
    void accept() override {
        // Has to come before the base accept(), which completes the name with this suffix and then
        // checks whether the file exists.
        if (acceptMode() == AcceptSave) setDefaultSuffix(m_filter.ExtensionOf(FilterIndex(), m_extension));
        QFileDialog::accept();
    }

private:
    // Borrowed from DoModal, whose local filter outlives the dialog.
    const FileFilter& m_filter;
    QString m_extension;
};

// The toolkit's own dialog, not the desktop's, so that it looks and acts the
// same on every desktop and under test.
FileDialogAnswer RunDialog(const FileDialogRequest& request, const FileFilter& filter, const QString& extension,
                           CDialog* parent) {
    SaveDialog dialog(OwnerOf(parent), filter, extension);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Saving overrides both flags, and choosing a folder overrides multiple selection; DoModal
    // trims the paths by the same order.
    dialog.setFileMode(!request.open                            ? QFileDialog::AnyFile
                       : (request.flags & kPickFolder) != 0       ? QFileDialog::Directory
                       : (request.flags & kAllowMultiSelect) != 0 ? QFileDialog::ExistingFiles
                                                                  : QFileDialog::ExistingFile);
    if ((request.flags & kPickFolder) != 0) dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
    QStringList history;
    for (const std::string& folder : request.history) history.append(QString::fromStdString(folder));
    if (!history.isEmpty()) dialog.setHistory(history);
    if (!request.open && (request.flags & kOverwritePrompt) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filter.NameFilters().isEmpty()) {
        dialog.setNameFilters(filter.NameFilters());
        // The request counts filters from 1 and the list from 0: 2 selects position 1, while 0
        // gives -1 and leaves the dialog's own choice.
        const auto chosen = static_cast<qsizetype>(request.filterIndex - 1);
        if (chosen >= 0 && chosen < filter.NameFilters().size())
            dialog.selectNameFilter(filter.NameFilters().at(chosen));
    }
    // Comes after setDirectory, so that a folder within the file name wins over the initial
    // folder.
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    FileDialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted) return answer;
    answer.ok = true;
    for (const QString& path : dialog.selectedFiles()) answer.paths.push_back(path.toStdString());
    answer.filterIndex = dialog.FilterIndex();
    return answer;
}

// A name saved without an extension gets the one of the format chosen.
std::string WithExtension(const std::string& path, const QString& extension) {
    // "track" with extension "csv" becomes "track.csv", while "track.v2" already has a suffix and
    // stays. This matters most for a sink's answer, which never passed through SaveDialog::accept.
    if (extension.isEmpty() || !QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) return path;
    return path + "." + extension.toStdString();
}

}  // namespace

FileDialogSink SetFileDialogSink(FileDialogSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

CFileDialog::CFileDialog(bool openFileDialog, std::string defaultExtension, std::string fileName, unsigned flags,
                         std::string filter, CDialog* parent)
    : m_open(openFileDialog),
      m_defaultExtension(std::move(defaultExtension)),
      m_fileName(std::move(fileName)),
      m_flags(flags),
      m_filter(std::move(filter)),
      m_parent(parent) {}

int CFileDialog::DoModal() {
    // Cleared first, so that a cancelled run doesn't leave the paths of an earlier one.
    m_paths.clear();
    // The values are matched to FileDialogRequest by position, so their order must follow its
    // fields.
    const FileDialogRequest request{m_open, m_flags, m_fileName, m_filter, m_filterIndex, m_initialFolder, m_history};
    const FileFilter filter(m_filter);
    const QString extension = QString::fromStdString(m_defaultExtension);
    FileDialogAnswer answer;
    // With neither a sink nor an application, the answer keeps ok = false and the call ends as a
    // cancel.
    if (Sink()) answer = Sink()(request);
    else if (Application::Exists()) answer = RunDialog(request, filter, extension, m_parent);
    if (!answer.ok || answer.paths.empty()) return IDCANCEL;
    const int filters = static_cast<int>(filter.NameFilters().size());
    // An index outside the list falls back to 1: with three filters, both 0 and 4 do. The
    // extension below depends on this corrected value.
    m_filterIndex = answer.filterIndex >= 1 && answer.filterIndex <= filters ? answer.filterIndex : 1;
    m_paths = std::move(answer.paths);
    // Several paths survive only with kAllowMultiSelect set and kPickFolder clear: flags 2 give 2
    // and keep them all, flags 2 + 8 give 10 and keep the first. The list can't be empty here, as
    // that case returned above.
    if (!m_open || (m_flags & (kAllowMultiSelect | kPickFolder)) != kAllowMultiSelect) m_paths.resize(1);
    if (!m_open) m_paths.front() = WithExtension(m_paths.front(), filter.ExtensionOf(m_filterIndex, extension));
    return IDOK;
}

std::string CFileDialog::GetPathName() const {
    return m_paths.empty() ? std::string() : m_paths.front();
}

std::vector<std::string> CFileDialog::GetPathNames() const {
    return m_paths;
}

int CFileDialog::GetFilterIndex() const {
    return m_filterIndex;
}
