#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "batch/MessageColumns.h"
#include "batch/MessageRow.h"
#include "output/MapFamily.h"
#include "framework/CDialog.h"
#include "framework/CListCtrl.h"

class MessageListReader;

// The message list: a window of its own beside the main window, with one row
// per message of the files and folders it was opened with. The main window
// shows the row the operator makes current; the position column reads each
// message as the main window's tab on show does, with its bias. The files are
// read on a thread of their own while the window goes on answering.
class CMessageListDlg : public CDialog {
public:
    // Shows a row's message in the main window; only rows with a message
    // are shown.
    using ShowRow = std::function<void(const MessageRow&)>;

    CMessageListDlg(CDialog* owner, ShowRow showRow);
    ~CMessageListDlg() override;

    // Shows the window, raised, and reads `paths` into it in place of what
    // it held; a reading still under way is stopped first.
    void Open(std::vector<std::string> paths);
    // The reading the position column (and its sort and the export) follows.
    void SetPositionReading(MapFamily family, std::int32_t biasLatitude, std::int32_t biasLongitude);
    bool IsReading() const;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;
    std::string OnGetListItemText(int listId, int row, int column) const override;
    std::string OnGetListItemToolTip(int listId, int row, int column) const override;
    void OnTimer(int timerId) override;
    // Files and folders dropped on the list are read into it afresh, as
    // though dropped on the main window; a link is refused as there.
    void OnDropFiles(const std::vector<std::string>& paths) override;
    void OnDropLinks(const std::vector<std::string>& links) override;
    // Enter keeps the list open: the current row is already on show.
    void OnOK() override;
    // Escape, Close and the close box stop a reading under way, keeping the
    // rows read so far on show; with nothing being read they hide the window.
    void OnCancel() override;

private:
    const MessageRow& RowAt(int listRow) const;
    void InsertColumns();
    void StopReading();
    void TakeReadRows();
    void ShowReadingStatus();
    void SortRows();
    void OnListCurrentChange();
    void OnListColumnClick(unsigned column);
    void OnBnClickedExport();
    std::vector<const MessageRow*> RowsToExport() const;

    ShowRow m_showRow;
    CListCtrl m_list;
    std::unique_ptr<MessageListReader> m_reader;
    bool m_stopped = false;
    std::size_t m_filesRead = 0;
    std::size_t m_filesKnown = 0;
    // In reading order; the list shows them in m_order's order.
    std::vector<MessageRow> m_rows;
    std::vector<std::size_t> m_order;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    MessageColumns m_columns{MapFamily::Zeb3, 0, 0};
    std::int32_t m_biasLatitude = 0;
    std::int32_t m_biasLongitude = 0;
};
