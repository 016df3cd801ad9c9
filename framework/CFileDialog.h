#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CDialog;

enum FileDialogFlags : unsigned {
    kFileMustExist = 1,
    kAllowMultiSelect = 2,
    kOverwritePrompt = 4,
    // Chooses a folder, not files (an open dialog only).
    kPickFolder = 8,
};

// The modal dialog that chooses files to open or a file to save. The filter
// is given the classic way, pairs of "text|patterns" ending in "||":
// "CSV file (*.csv)|*.csv|GeoJSON file (*.geojson)|*.geojson||"; several
// patterns of one pair are separated by ';'.
class CFileDialog {
public:
    CFileDialog(bool openFileDialog, std::string defaultExtension, std::string fileName, unsigned flags,
                std::string filter, CDialog* parent = nullptr);

    // IDOK once files are chosen, IDCANCEL otherwise.
    int DoModal();
    // The (first) chosen path; empty before a choice.
    std::string GetPathName() const;
    // Every chosen path, in the order given.
    std::vector<std::string> GetPathNames() const;
    // The filter chosen, from 1. Before DoModal, the one the dialog opens
    // with (1 unless set).
    int GetFilterIndex() const;
    void SetFilterIndex(int filterIndex) { m_filterIndex = filterIndex; }
    // The folder the dialog opens in, unless the file name names one.
    void SetInitialFolder(std::string folder) { m_initialFolder = std::move(folder); }
    // Folders the dialog offers to go back to, the latest first.
    void SetHistory(std::vector<std::string> folders) { m_history = std::move(folders); }

private:
    bool m_open;
    std::string m_defaultExtension;
    std::string m_fileName;
    unsigned m_flags;
    std::string m_filter;
    CDialog* m_parent;
    std::vector<std::string> m_paths;
    int m_filterIndex = 1;
    std::string m_initialFolder;
    std::vector<std::string> m_history;
};

// What a file dialog is opened with, and what its user answers; for tests,
// which answer through a sink instead of the dialog.
struct FileDialogRequest {
    bool open = true;
    unsigned flags = 0;
    std::string fileName;
    std::string filter;
    int filterIndex = 1;  // the filter the dialog opens with, from 1
    std::string initialFolder;
    std::vector<std::string> history;
};

struct FileDialogAnswer {
    bool ok = false;
    std::vector<std::string> paths;
    int filterIndex = 1;
};

using FileDialogSink = std::function<FileDialogAnswer(const FileDialogRequest&)>;

// Routes every later file dialog to `sink` instead of the dialog; an empty
// sink restores the dialog. Returns the sink that was in place.
FileDialogSink SetFileDialogSink(FileDialogSink sink);
