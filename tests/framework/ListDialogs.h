#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/CDialog.h"
#include "framework/CListCtrl.h"

enum ListControlId : int {
    IDC_LIST = 1301,
    IDC_STATUS = 1302,
    IDC_EXPORT = 1303,
};

enum ListDialogId : int {
    IDD_TEST_LIST = 910,
};

// A resizable list window: a list of three columns whose texts it keeps
// (row r, column c shows "r.c" unless set), a status line and two buttons
// anchored to the bottom right.
class CListDlg : public CDialog {
public:
    explicit CListDlg(CDialog* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    std::string OnGetListItemText(int listId, int row, int column) const override;
    std::string OnGetListItemToolTip(int listId, int row, int column) const override;
    bool OnGetListItemMarked(int listId, int row) const override;
    void OnTimer(int timerId) override;

    CListCtrl m_list;
    // Texts of the first rows, in place of "r.c".
    std::vector<std::array<std::string, 3>> m_texts;
    std::string m_toolTip;  // every cell's tooltip
    std::vector<int> m_marked;  // the rows drawn in the mark colour
    // What the handlers saw, in order.
    std::vector<std::string> m_events;
    mutable int m_cellsAsked = 0;
    int m_ticks = 0;
    int m_ticksBeforeKill = -1;  // kills timer 1 from its own handler after this many

private:
    void OnListCurrentChange();
    void OnListColumnClick(unsigned column);
};
