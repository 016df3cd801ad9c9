#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "batch/MessageColumns.h"
#include "batch/MessageListView.h"
#include "batch/MessageRow.h"
#include "output/MapFamily.h"
#include "framework/CDialog.h"
#include "framework/CListCtrl.h"
#include "framework/CProgressCtrl.h"

class MessageListExporter;
class MessageListFollower;
class MessageListReader;

// The message list: a window of its own beside the main window, with one row
// per message of the files and folders it was opened with. The main window
// shows the row the operator makes current; the position column reads each
// message as the main window's tab on show does, with its bias. The files are
// read, and an export is written, on threads of their own while the window
// goes on answering; either stops within 100 ms when asked, and the window
// never waits for it. With Follow ticked, a list opened with one folder or
// one text of notifications follows it once it is read, on a thread of its
// own too: new rows come as messages arrive, the newest row stays current
// while it is, and the status line counts the marked rows that came.
class CMessageListDlg : public CDialog {
public:
    // Shows a row's message in the main window; only rows with a message
    // are shown.
    using ShowRow = std::function<void(const MessageRow&)>;

    CMessageListDlg(CDialog* owner, ShowRow showRow);
    ~CMessageListDlg() override;

    // Shows the window, raised, and reads `paths` into it in place of what
    // it held; a reading still under way is stopped first. The sort and the
    // filter stay.
    void Open(std::vector<std::string> paths);
    // The reading the position column (and its sort, filter and export) follows.
    void SetPositionReading(MapFamily family, std::int32_t biasLatitude, std::int32_t biasLongitude);
    bool IsReading() const;
    bool IsExporting() const;
    bool IsFollowing() const;
    // The folder or text followed, as it was opened; empty while not following.
    std::string FollowedPath() const;
    // The row the operator made current, or nullptr.
    const MessageRow* CurrentRow() const;
    // The rows read, and those shown in the order shown.
    const MessageListView& View() const { return m_view; }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;
    std::string OnGetListItemText(int listId, int row, int column) const override;
    std::string OnGetListItemToolTip(int listId, int row, int column) const override;
    // A row marked for an alarm, a fault, a tamper or no fix, as its Status
    // begins with a sign.
    bool OnGetListItemMarked(int listId, int row) const override;
    std::string OnNeedToolTipText(int id) const override;
    void OnTimer(int timerId) override;
    // Files and folders dropped on the list are read into it afresh, as
    // though dropped on the main window; a link is refused as there.
    void OnDropFiles(const std::vector<std::string>& paths) override;
    void OnDropLinks(const std::vector<std::string>& links) override;
    // Enter keeps the list open: the current row is already on show.
    void OnOK() override;
    // Escape, Close and the close box stop a reading, an export or
    // following under way, keeping the rows read so far on show and the old
    // file of an export; with nothing under way they hide the window.
    void OnCancel() override;
    // The window menu opens files as the main window's does.
    void OnSysCommand(unsigned id, long param) override;
    void OnInitMenuPopup(CMenu* menu, unsigned index, bool systemMenu) override;

private:
    void InsertColumns();
    void LoadColumnWidths();
    void SaveColumnWidths();
    void StopWork();
    void StopReading();
    void TakeReadRows();
    // Why the paths opened cannot be followed; empty when they can.
    std::string FollowRefusal() const;
    void StartFollowing();
    void StopFollowing();
    void TakeFollowedRows();
    std::string FollowText() const;
    void ApplyMoves(const RowMoves& moves);
    void UpdateStatus();
    std::string WorkText() const;
    std::string SummaryText() const;
    int WorkProgress() const;
    void SortBy(int column);
    void FinishExport();
    std::vector<const MessageRow*> RowsToExport() const;

    void OnListCurrentChange();
    void OnListColumnClick(unsigned column);
    void OnSortCommand(unsigned id);
    void OnEnChangeFilter();
    void OnBnClickedExport();
    void OnBnClickedStopWork();
    void OnBnClickedFollow();
    void OnFocusFilter();
    void OnOpenCommand(unsigned id);
    void OnOtherWindow();

    ShowRow m_showRow;
    CListCtrl m_list;
    CProgressCtrl m_progress;
    MessageListView m_view;
    std::unique_ptr<MessageListReader> m_reader;
    // Readers stopped or replaced, let go once their threads have ended.
    std::vector<std::unique_ptr<MessageListReader>> m_retired;
    std::unique_ptr<MessageListExporter> m_exporter;
    // The paths the list was last opened with, which Follow follows.
    std::vector<std::string> m_paths;
    std::unique_ptr<MessageListFollower> m_follower;
    std::vector<std::unique_ptr<MessageListFollower>> m_retiredFollowers;
    std::string m_followingSince;  // the time of day following began, "10:41"
    bool m_followingFolder = false;  // else a text of notifications
    // Why Follow could not be ticked: said at once, even while the list
    // reads, and until the operator does something else.
    std::string m_followRefusal;
    bool m_exportToMap = false;
    bool m_stopped = false;
    bool m_polling = false;
    std::size_t m_filesRead = 0;
    std::size_t m_filesKnown = 0;
    std::uint64_t m_fileBytesRead = 0;
    std::uint64_t m_fileBytes = 0;
    // Said in place of the counts until the next change: an export's result,
    // a row without a message.
    std::string m_note;
    std::int32_t m_biasLatitude = 0;
    std::int32_t m_biasLongitude = 0;
};
