/*
 * Registers a dialog template and answers the framework's questions about its list from plain
 * members that a test sets beforehand. Cell texts, tooltips and marks are looked up on each
 * request, so a changed member shows at the next one. Reports come in through the message map or
 * the timer handler and are appended to one event log, whose order is the order of the calls.
 */
#include "tests/framework/ListDialogs.h"

#include <algorithm>

#include "framework/DataExchangeRoutines.h"
#include "framework/DialogTemplateRegistry.h"

namespace {

constexpr ControlTemplate kListControls[] = {
    {IDC_LIST, ControlKind::ListView, "", {7, 7, 226, 90},
     kControlBorder | kControlTabStop | kControlStretchWidth | kControlStretchHeight, "Messages"},
    {IDC_EXPORT, ControlKind::PushButton, "Export...", {129, 102, 50, 14},
     kControlTabStop | kControlFollowRight | kControlFollowBottom},
    {IDCANCEL, ControlKind::PushButton, "Close", {183, 102, 50, 14}, kControlFollowRight | kControlFollowBottom},
    {IDC_STATUS, ControlKind::StatusLine, "", {0, 121, 240, 11}, kControlDefault, "Status"},
};

constexpr DialogTemplate kListDialog{IDD_TEST_LIST, {0, 0, 240, 132}, "MS Shell Dlg", 8, "Messages",
                                     kDialogSystemMenu | kDialogResizable, kListControls};

// Registers the template during static initialisation; the constexpr tables above need no run-time
// set-up, so they are ready by then.
const DialogTemplateRegistration kRegistration(kListDialog);

}  // namespace

CListDlg::CListDlg(CDialog* parent) : CDialog(IDD_TEST_LIST, parent) {}

bool CListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.InsertColumn(0, "Source", 80);
    m_list.InsertColumn(1, "Kind", 60);
    m_list.InsertColumn(2, "MOMSN", 40, true);
    return true;
}

void CListDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_LIST, m_list);
}

std::span<const MessageMapEntry> CListDlg::GetMessageMap() const {
    using Map = MessageMap<CListDlg>;
    // Static because the returned span only views the array, which must outlive the call.
    static const MessageMapEntry kEntries[] = {
        Map::ListCurrentChange(IDC_LIST, &CListDlg::OnListCurrentChange),
        Map::ListColumnClick(IDC_LIST, &CListDlg::OnListColumnClick),
    };
    return kEntries;
}

std::string CListDlg::OnGetListItemText(int listId, int row, int column) const {
    ++m_cellsAsked;
    if (listId != IDC_LIST) return "wrong list";
    // With one row in m_texts, row 0 shows its stored texts and row 1 falls through to "1.0",
    // "1.1", "1.2". The column must be 0 to 2.
    if (row < static_cast<int>(m_texts.size())) return m_texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return std::to_string(row) + "." + std::to_string(column);
}

std::string CListDlg::OnGetListItemToolTip(int, int, int) const {
    return m_toolTip;
}

bool CListDlg::OnGetListItemMarked(int, int row) const {
    return std::find(m_marked.begin(), m_marked.end(), row) != m_marked.end();
}

void CListDlg::OnTimer(int timerId) {
    m_events.push_back("timer " + std::to_string(timerId));
    // Only timer 1 advances m_ticks. With a limit of 3 the third call kills it; the default of -1
    // is not reached by counting up from 0.
    if (timerId == 1 && ++m_ticks == m_ticksBeforeKill) KillTimer(1);
}

void CListDlg::OnListCurrentChange() {
    m_events.push_back("current " + std::to_string(m_list.GetCurSel()));
}

void CListDlg::OnListColumnClick(unsigned column) {
    m_events.push_back("column " + std::to_string(column));
}
