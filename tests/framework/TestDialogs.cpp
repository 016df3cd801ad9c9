/*
 * Defines the dialogs that the framework tests run against: their templates, the registrations
 * that make them findable by id, and the handlers that log what reaches them. Creating a dialog
 * looks up its template, after which OnInitDialog fills the menu and tabs, DoDataExchange moves
 * values between fields and controls, and GetMessageMap routes notifications to handlers. Tests
 * read the outcome from m_events, m_sysCommands and m_reads, so the event strings and the order of
 * controls are part of what they rely on.
 */
#include "tests/framework/TestDialogs.h"

#include "framework/CMenu.h"
#include "framework/DataExchangeRoutines.h"
#include "framework/DialogTemplateRegistry.h"

#include <stdexcept>

namespace {

// Tests depend on this order and on the flags. Tab goes from the name edit to the count edit, and
// IDC_FIRST_FLAG is the last entry with kControlTabStop, which is where the page navigation test
// leaves the window.
constexpr ControlTemplate kTestControls[] = {
    {IDC_NAME_EDIT, ControlKind::Edit, "", {10, 10, 80, 14}, kControlBorder | kControlTabStop | kControlAutoScrollHorizontal},
    {IDC_COUNT_EDIT, ControlKind::Edit, "", {10, 30, 40, 14}, kControlBorder | kControlTabStop},
    {IDC_SIZE_EDIT, ControlKind::Edit, "", {60, 30, 40, 14}, kControlBorder | kControlTabStop | kControlRightAligned},
    {IDC_NOTES_EDIT, ControlKind::MultiLineEdit, "", {10, 50, 100, 28},
     kControlBorder | kControlTabStop | kControlWordWrap | kControlAutoScrollVertical},
    {IDC_LOG_EDIT, ControlKind::MultiLineEdit, "", {120, 50, 100, 28},
     kControlBorder | kControlTabStop | kControlTakesEnter},
    {IDC_FIRST_FLAG, ControlKind::CheckBox, "&First", {10, 84, 50, 10}, kControlTabStop},
    {IDC_SECOND_FLAG, ControlKind::CheckBox, "Second", {70, 84, 50, 10}, kControlTextLeftOfBox},
    {IDC_AMPERSAND_LABEL, ControlKind::StaticText, "C&&C and &Mnemonic", {10, 100, 100, 8}, kControlDefault},
    {IDC_AMPERSAND_GROUP, ControlKind::GroupBox, "C&&C Confirmation", {120, 90, 100, 30}, kControlDefault},
    {IDC_APPLY_BUTTON, ControlKind::PushButton, "&Apply", {10, 112, 50, 14}, kControlDefault},
    {IDC_TABS, ControlKind::TabControl, "", {10, 130, 210, 40}, kControlDefault},
    {IDCANCEL, ControlKind::PushButton, "Close", {170, 175, 50, 14}, kControlDefault},
};

constexpr DialogTemplate kTestDialog{IDD_TEST_DIALOG, {0, 0, 230, 195}, "MS Shell Dlg", 8, "Test Dialog",
                                     kDialogSystemMenu | kDialogFixedFrame, kTestControls};

constexpr ControlTemplate kChildControls[] = {
    {IDC_CHILD_EDIT, ControlKind::Edit, "", {4, 4, 60, 14}, kControlBorder | kControlTabStop},
};

// Its position matches that of IDC_TABS in the test dialog, {10, 130, 210, 40}, and its 200 by 30
// fits inside, so a child page lies over the tab control.
constexpr DialogTemplate kChildDialog{IDD_TEST_CHILD, {10, 130, 200, 30}, "MS Sans Serif", 8, "",
                                      kDialogChild | kDialogVisible, kChildControls};

constexpr ControlTemplate kDefaultButtonControls[] = {
    {IDC_NAME_EDIT, ControlKind::Edit, "", {10, 10, 80, 14}, kControlBorder | kControlTabStop},
    {IDC_APPLY_BUTTON, ControlKind::PushButton, "Apply", {10, 30, 50, 14}, kControlDefaultButton},
    {IDC_ICON, ControlKind::Icon, "", {70, 30, 10, 8}, kControlDefault},
};

constexpr DialogTemplate kDefaultButtonDialog{IDD_TEST_DEFAULT_BUTTON, {0, 0, 100, 50}, "MS Shell Dlg", 8,
                                              "Default", kDialogSystemMenu, kDefaultButtonControls};

constexpr ControlTemplate kLeaveCheckControls[] = {
    {IDC_FIRST_NUMBER, ControlKind::Edit, "", {10, 10, 50, 14}, kControlBorder | kControlTabStop},
    {IDC_SECOND_NUMBER, ControlKind::Edit, "", {70, 10, 50, 14}, kControlBorder | kControlTabStop},
};

constexpr DialogTemplate kLeaveCheckDialog{IDD_TEST_LEAVE_CHECK, {0, 0, 130, 34}, "MS Shell Dlg", 8, "Leave",
                                           kDialogSystemMenu, kLeaveCheckControls};

// These objects are built during static initialisation, before main runs. A template left out here
// is not found by its id, and creating a dialog on it throws MissingTemplate.
const DialogTemplateRegistration kRegistrations[] = {
    DialogTemplateRegistration(kTestDialog),
    DialogTemplateRegistration(kChildDialog),
    DialogTemplateRegistration(kDefaultButtonDialog),
    DialogTemplateRegistration(kLeaveCheckDialog),
};

}  // namespace

CTestDlg::CTestDlg(int templateId, CDialog* parent) : CDialog(templateId, parent) {}

bool CTestDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A child dialog has no system menu and gets null here.
    if (CMenu* menu = GetSystemMenu()) {
        menu->AppendSeparator();
        menu->AppendItem(IDM_TEST_ITEM, "&Test Item...");
    }
    // The tab control must already be attached through DDX_Control, since InsertItem on an
    // unattached handle only returns -1. That is why the base class runs first.
    m_tabCtrl.InsertItem(0, "First");
    m_tabCtrl.InsertItem(1, "ZEB-3 && Up");
    // Starting on the last tab lets a test click tab 0 and see a real change. Selecting from code
    // records no event.
    m_tabCtrl.SetCurSel(1);
    return true;
}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
    // Thrown before the first transfer, so a failing exchange leaves all fields and controls as
    // they were.
    if (m_throwInExchange) throw std::runtime_error("exchange broke");
    DDX_Text(pDX, IDC_NAME_EDIT, m_name);
    DDX_Text(pDX, IDC_COUNT_EDIT, m_count);
    DDX_Text(pDX, IDC_SIZE_EDIT, m_size);
    DDX_Text(pDX, IDC_NOTES_EDIT, m_notes);
    DDX_Check(pDX, IDC_FIRST_FLAG, m_firstFlag);
    DDX_Check(pDX, IDC_SECOND_FLAG, m_secondFlag);
    DDX_Control(pDX, IDC_TABS, m_tabCtrl);
}

std::span<const MessageMapEntry> CTestDlg::GetMessageMap() const {
    using Map = MessageMap<CTestDlg>;
    // Static because the returned span only refers to the array and must stay valid after the
    // call.
    static const MessageMapEntry kEntries[] = {
        Map::EditChange(IDC_NAME_EDIT, &CTestDlg::OnEnChangeName),
        Map::EditChange(IDC_NOTES_EDIT, &CTestDlg::OnEnChangeNotes),
        Map::EditSetFocus(IDC_NAME_EDIT, &CTestDlg::OnEnSetfocusName),
        Map::EditKillFocus(IDC_NAME_EDIT, &CTestDlg::OnEnKillfocusName),
        Map::ButtonClicked(IDC_APPLY_BUTTON, &CTestDlg::OnBnClickedApply),
        Map::CommandRange(3000, 3049, &CTestDlg::OnFlagCommand),
        Map::TabSelChange(IDC_TABS, &CTestDlg::OnTcnSelchangeTabs),
        Map::SysCommand(&CTestDlg::OnSysCommand),
    };
    return kEntries;
}

void CTestDlg::OnSysCommand(unsigned id, long param) {
    // Recorded before the base class acts, since SC_CLOSE closes the dialog there.
    m_sysCommands.push_back(id);
    CDialog::OnSysCommand(id, param);
}

void CTestDlg::OnEnChangeName() {
    m_events.push_back("change name");
}

void CTestDlg::OnEnChangeNotes() {
    m_events.push_back("change notes");
}

void CTestDlg::OnEnSetfocusName() {
    m_events.push_back("setfocus name");
    SelectAllText(IDC_NAME_EDIT);
}

void CTestDlg::OnEnKillfocusName() {
    m_events.push_back("killfocus name");
}

void CTestDlg::OnBnClickedApply() {
    // Thrown before the push, so a failing click leaves no "apply" in m_events.
    if (m_throwOnApply) throw std::runtime_error("apply broke");
    m_events.push_back("apply");
}

// One handler serves the whole range 3000 to 3049, and the id tells the controls apart: clicking
// IDC_SECOND_FLAG records "flag 3001".
void CTestDlg::OnFlagCommand(unsigned id) {
    m_events.push_back("flag " + std::to_string(id));
}

void CTestDlg::OnTcnSelchangeTabs() {
    // Asks the control for its selection, so the event names the tab that is current when the
    // handler runs.
    m_events.push_back("tab " + std::to_string(m_tabCtrl.GetCurSel()));
}

CChildDlg::CChildDlg(CDialog* parent) : CDialog(IDD_TEST_CHILD, parent) {}

void CChildDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_CHILD_EDIT, m_value);
}

CLeaveCheckDlg::CLeaveCheckDlg() : CDialog(IDD_TEST_LEAVE_CHECK) {}

void CLeaveCheckDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FIRST_NUMBER, m_first);
    DDX_Text(pDX, IDC_SECOND_NUMBER, m_second);
}

std::span<const MessageMapEntry> CLeaveCheckDlg::GetMessageMap() const {
    using Map = MessageMap<CLeaveCheckDlg>;
    // Both edits share OnLeaveNumber, while each has its own focus handler because the selection
    // needs the edit's id.
    static const MessageMapEntry kEntries[] = {
        Map::EditSetFocus(IDC_FIRST_NUMBER, &CLeaveCheckDlg::OnEnSetfocusFirst),
        Map::EditSetFocus(IDC_SECOND_NUMBER, &CLeaveCheckDlg::OnEnSetfocusSecond),
        Map::EditKillFocus(IDC_FIRST_NUMBER, &CLeaveCheckDlg::OnLeaveNumber),
        Map::EditKillFocus(IDC_SECOND_NUMBER, &CLeaveCheckDlg::OnLeaveNumber),
    };
    return kEntries;
}

void CLeaveCheckDlg::OnEnSetfocusFirst() {
    SelectAllText(IDC_FIRST_NUMBER);
}

void CLeaveCheckDlg::OnEnSetfocusSecond() {
    SelectAllText(IDC_SECOND_NUMBER);
}

// Counts every leave, before the read and whatever its result. The read has to come before the
// write: the other way round, the old field values would overwrite what the user typed.
void CLeaveCheckDlg::OnLeaveNumber() {
    ++m_reads;
    UpdateData(true);
    UpdateData(false);
}
