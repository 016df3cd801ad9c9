/*
 * Carries out a dialog's public calls on its CDialogImpl, which holds the window and the flags
 * these functions share: m_ended, m_exchangeDepth and m_destroying. DoModal and Create build the
 * window first, then call OnInitDialog, and show the window afterwards unless the dialog has ended
 * meanwhile. UpdateData moves values between fields and controls by way of DoDataExchange. Events
 * come in through the Send functions, which look up the handler table and run the row found inside
 * HandlerBoundary::Run. Where no row matches, commands fall back to OnOK and OnCancel, and system
 * commands to OnSysCommand.
 */
#include "framework/CDialog.h"

#include <QApplication>
#include <QDialog>

#include "framework/CDataExchange.h"
#include "framework/MessageBox.h"
#include "framework/detail/CDialogAccess.h"
#include "framework/detail/ControlText.h"
#include "framework/detail/DialogImpl.h"
#include "framework/detail/FocusNotifications.h"
#include "framework/detail/HandlerBoundary.h"
#include "framework/detail/PlainEdit.h"
#include "framework/detail/ScopedCount.h"

namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// Scans in table order and returns the first match, so of two overlapping rows of one kind the
// earlier wins. Both ends of a range count: a row from 100 to 109 takes 100 and 109. System
// commands match on the kind alone, because their handler is given the command number and sorts it
// out itself.
const MessageMapEntry* FindEntry(std::span<const MessageMapEntry> map, Notification kind, int id) {
    for (const MessageMapEntry& entry : map)
        if (entry.kind == kind && (kind == Notification::SysCommand || (entry.firstId <= id && id <= entry.lastId)))
            return &entry;
    return nullptr;
}

// Ties the window's life to a block, so that an exception out of OnInitDialog or the modal loop
// takes the window down too. It holds only a reference, so the CDialogImpl has to outlive it, and
// it can't be copied, since the first copy to go would destroy a window still in use.
class WindowScope {
public:
    explicit WindowScope(CDialogImpl& impl) : m_impl(impl) {}
    ~WindowScope() { m_impl.DestroyWindow(); }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

private:
    CDialogImpl& m_impl;
};

}  // namespace

CDialogImpl* CDialogAccess::ImplOf(const CDialog& dialog) {
    return dialog.m_impl.get();
}

QWidget* CDialogAccess::WindowOf(const CDialog& dialog) {
    return dialog.m_impl->Window();
}

CDialog::CDialog(int templateId, CDialog* parent) : m_impl(std::make_unique<CDialogImpl>(*this, templateId, parent)) {}

// Takes the window down while m_impl still points to its object, so that a call coming back into
// the dialog during the teardown can still read it. The derived class is already gone here:
// virtual calls reach CDialog's own versions.
CDialog::~CDialog() {
    m_impl->DestroyWindow();
}

// Gives -1 when the window can't be built. If OnInitDialog calls EndDialog, m_ended is set and
// done() has stored the result, so that result is returned directly; entering exec() would start a
// loop for a dialog that has already been told to end.
int CDialog::DoModal() {
    if (!m_impl->BuildWindow()) return -1;
    // The window goes with the call, however the call ends.
    const WindowScope scope(*m_impl);
    DialogWindow* window = m_impl->Window();
    window->setModal(true);
    if (OnInitDialog()) m_impl->FocusFirstTabStop();
    // A dialog that ended during its initialisation never shows.
    return m_impl->m_ended ? window->result() : window->exec();
}

// BuildWindow takes no arguments, so the template number and the parent are stored before it runs.
// A null parent keeps the one already stored. The result tells only that the window was built: it
// is true as well when OnInitDialog ended the dialog, or when the template lacks kDialogVisible
// and the window stays hidden until ShowWindow or BringToFront.
bool CDialog::Create(int templateId, CDialog* parent) {
    m_impl->m_templateId = templateId;
    if (parent != nullptr) m_impl->m_parent = parent;
    if (!m_impl->BuildWindow()) return false;
    // A page inside another window never takes the focus by appearing: the
    // user's typing stays where it is until the user or the program moves it.
    if (OnInitDialog() && !m_impl->IsChild()) m_impl->FocusFirstTabStop();
    if ((m_impl->Template()->styles & kDialogVisible) && !m_impl->m_ended) m_impl->Window()->show();
    return true;
}

bool CDialog::Create(CDialog* parent) {
    return Create(m_impl->m_templateId, parent);
}

// An override that skips this version has to call UpdateData(false) itself, or the controls won't
// show the fields. One that has placed the focus itself returns false, or its choice is replaced
// by the first tab stop.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// While the exchange runs, m_exchangeDepth is above zero and SendNotification drops edit changes;
// a count, unlike a flag, also holds for an exchange started within another. Only Failure is
// caught here. Routines that ran before the failing one are not undone, so after a false return
// some fields may already hold the new input.
bool CDialog::UpdateData(bool saveAndValidate) {
    if (!IsWindowCreated()) return false;
    CDataExchange exchange(this, saveAndValidate);
    const ScopedCount exchanges(m_impl->m_exchangeDepth);
    try {
        DoDataExchange(&exchange);
    } catch (const CDataExchange::Failure&) {
        return false;
    }
    return true;
}

// A page inside another window is read, and put back, but never ended by
// the keys: an ended page would leave a hole in the window it lies in.
void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    if (!m_impl->IsChild()) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    if (m_impl->IsChild()) UpdateData(false);
    else EndDialog(IDCANCEL);
}

// m_ended is set before done() so that DoModal and Create find it after OnInitDialog. It stays set
// on a hidden modeless window until ShowWindow or BringToFront shows that window again.
void CDialog::EndDialog(int result) {
    DialogWindow* window = m_impl->Window();
    if (window == nullptr) return;
    m_impl->m_ended = true;
    // done() ends a modal loop and hides a modeless window.
    window->done(result);
}

void CDialog::OnSysCommand(unsigned id, long) {
    // The low four bits of a system command are reserved for the system, so they are masked off
    // before comparing: 0xF063 is compared as 0xF060. Closing goes through SendCommand, not
    // straight to OnCancel, so that a row for IDCANCEL in the handler table gets it first.
    if ((id & 0xFFF0u) == SC_CLOSE) SendCommand(IDCANCEL);
}

std::span<const MessageMapEntry> CDialog::GetMessageMap() const {
    return {};
}

const char* CDialog::GetRuntimeClassName() const {
    return "CDialog";
}

bool CDialog::IsWindowCreated() const {
    return m_impl->Window() != nullptr;
}

int CDialog::GetTemplateId() const {
    return m_impl->m_templateId;
}

CDialog* CDialog::GetParent() const {
    return m_impl->m_parent;
}

void CDialog::ShowWindow(ShowCommand command) {
    if (DialogWindow* window = m_impl->Window()) {
        if (command == SW_HIDE) {
            window->hide();
        } else {
            m_impl->m_ended = false;
            m_impl->PlaceBesideOwner();
            window->show();
        }
    }
}

bool CDialog::IsWindowVisible() const {
    DialogWindow* window = m_impl->Window();
    return window != nullptr && window->isVisible();
}

void CDialog::SetWindowText(const std::string& text) {
    DialogWindow* window = m_impl->Window();
    if (window == nullptr) return;
    window->setWindowTitle(ToQString(text));
    // A page inside another window has no title bar: its text is the name a
    // screen reader gives it.
    if (m_impl->IsChild()) window->setAccessibleName(ToQString(text));
}

std::string CDialog::GetWindowText() const {
    DialogWindow* window = m_impl->Window();
    return window ? window->windowTitle().toStdString() : std::string();
}

CMenu* CDialog::GetSystemMenu() {
    // The dialog keeps ownership of the menu; the caller only borrows the pointer.
    return IsWindowCreated() ? m_impl->m_systemMenu.get() : nullptr;
}

bool CDialog::HasControl(int id) const {
    return m_impl->Control(id) != nullptr;
}

void CDialog::EnableControl(int id, bool enable) {
    if (QWidget* control = m_impl->Control(id)) control->setEnabled(enable);
}

bool CDialog::IsControlEnabled(int id) const {
    QWidget* control = m_impl->Control(id);
    return control != nullptr && control->isEnabled();
}

void CDialog::ShowControl(int id, ShowCommand command) {
    if (QWidget* control = m_impl->Control(id)) control->setVisible(command != SW_HIDE);
}

bool CDialog::IsControlVisible(int id) const {
    QWidget* control = m_impl->Control(id);
    // isHidden() tells the control's own state, whereas isVisible() would also be false for every
    // control of a window not yet shown.
    return control != nullptr && !control->isHidden();
}

void CDialog::SetControlText(int id, const std::string& text) {
    if (QWidget* control = m_impl->Control(id)) ControlText::SetText(control, ToQString(text));
}

std::string CDialog::GetControlText(int id) const {
    QWidget* control = m_impl->Control(id);
    return control ? ControlText::Text(control).toStdString() : std::string();
}

void CDialog::SelectAllText(int id) {
    if (QWidget* control = m_impl->Control(id)) ControlText::SelectAll(control);
}

void CDialog::GotoDlgCtrl(int id) {
    if (QWidget* control = m_impl->Control(id)) control->setFocus(Qt::OtherFocusReason);
}

void CDialog::CheckDlgButton(int id, int check) {
    if (QWidget* control = m_impl->Control(id)) ControlText::SetChecked(control, check != 0);
}

int CDialog::IsDlgButtonChecked(int id) const {
    QWidget* control = m_impl->Control(id);
    return control != nullptr && ControlText::IsChecked(control) ? 1 : 0;
}

std::string CDialog::OnNeedToolTipText(int) const {
    return {};
}

std::string CDialog::GetControlToolTip(int id) const {
    return HasControl(id) ? OnNeedToolTipText(id) : std::string();
}

void CDialog::OnControlToolTip(CDialog& owner, int id, bool shown) {
    // `owner` is passed on unchanged, since `id` has a meaning only among the controls of the
    // dialog it came from.
    if (CDialog* parent = GetParent()) parent->OnControlToolTip(owner, id, shown);
}

void CDialog::HighlightText(int id, std::span<const TextRange> ranges) {
    auto* edit = dynamic_cast<PlainEdit*>(m_impl->Control(id));
    if (edit == nullptr) return;
    QList<QPair<int, int>> marks;
    for (const TextRange& range : ranges) marks.append({range.start, range.length});
    edit->Highlight(marks);
}

void CDialog::DragAcceptFiles(bool accept) {
    m_impl->AcceptDrops(accept);
}

void CDialog::OnDropFiles(const std::vector<std::string>&) {}

void CDialog::OnDropText(const std::string&) {}

void CDialog::ReplaceSel(int id, const std::string& text) {
    if (auto* edit = dynamic_cast<PlainEdit*>(m_impl->Control(id))) edit->PasteText(ToQString(text));
}

void CDialog::LoadAccelerators(std::span<const AcceleratorEntry> table) {
    m_impl->InstallAccelerators(table);
}

int CDialog::GetFocusedControl() const {
    // The focus is looked up for the whole application, so the widget may lie in another window,
    // and is null when no widget of the program has the focus.
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? m_impl->IdOf(focused) : kNoControlId;
}

void CDialog::OnDropLinks(const std::vector<std::string>&) {}

// Tries an exact button row, then a command range, then the built-in OK and Cancel. With a button
// row for 105 and a range from 100 to 109, number 105 goes to the button row even if the range is
// listed first. A row for IDOK or IDCANCEL replaces OnOK or OnCancel, which then run only if the
// handler calls them.
void CDialog::SendCommand(int id) {
    if (m_impl->m_destroying) return;
    HandlerBoundary::Run([this, id] {
        const auto map = GetMessageMap();
        const MessageMapEntry* entry = FindEntry(map, Notification::ButtonClicked, id);
        if (entry == nullptr) entry = FindEntry(map, Notification::CommandRange, id);
        if (entry != nullptr) entry->invoke(*this, static_cast<unsigned>(id), 0);
        else if (id == IDOK) OnOK();
        else if (id == IDCANCEL) OnCancel();
    });
}

void CDialog::SendNotification(Notification kind, int id) {
    if (m_impl->m_destroying) return;
    // The program's own writes are not the user's edits.
    if (kind == Notification::EditChange && m_impl->m_exchangeDepth > 0) return;
    // A message box takes the focus from an edit and gives it back, which is no move of the
    // user's. Without this test, a handler that opens a box when its edit loses the focus could be
    // run again by that box.
    if ((kind == Notification::EditSetFocus || kind == Notification::EditKillFocus) &&
        (IsMessageBoxOpen() || FocusNotifications::AreQuiet()))
        return;
    // Commands and system commands go to their own functions, because a plain table lookup would
    // miss their fallbacks.
    if (kind == Notification::ButtonClicked || kind == Notification::CommandRange) {
        SendCommand(id);
        return;
    }
    if (kind == Notification::SysCommand) {
        SendSysCommand(static_cast<unsigned>(id), 0);
        return;
    }
    HandlerBoundary::Run([this, kind, id] {
        if (const MessageMapEntry* entry = FindEntry(GetMessageMap(), kind, id))
            entry->invoke(*this, static_cast<unsigned>(id), 0);
    });
}

void CDialog::SendSysCommand(unsigned id, long param) {
    if (m_impl->m_destroying) return;
    HandlerBoundary::Run([this, id, param] {
        // The 0 is only a filler, as FindEntry ignores the number for this kind. A row found here
        // replaces OnSysCommand entirely, so its handler must deal with SC_CLOSE too or pass it
        // on.
        if (const MessageMapEntry* entry = FindEntry(GetMessageMap(), Notification::SysCommand, 0))
            entry->invoke(*this, id, param);
        else
            OnSysCommand(id, param);
    });
}

void CDialog::SendListColumnClick(int id, int column) {
    if (m_impl->m_destroying) return;
    HandlerBoundary::Run([this, id, column] {
        // The list's number only selects the row; the handler receives the column in its place, so
        // a row covering several lists can't tell which one was clicked.
        if (const MessageMapEntry* entry = FindEntry(GetMessageMap(), Notification::ListColumnClick, id))
            entry->invoke(*this, static_cast<unsigned>(column), 0);
    });
}

std::string CDialog::OnGetListItemText(int, int, int) const {
    return {};
}

std::string CDialog::OnGetListItemToolTip(int, int, int) const {
    return {};
}

bool CDialog::OnGetListItemMarked(int, int) const {
    return false;
}

void CDialog::SetTimer(int timerId, int milliseconds) {
    m_impl->SetTimer(timerId, milliseconds);
}

void CDialog::KillTimer(int timerId) {
    m_impl->KillTimer(timerId);
}

void CDialog::OnTimer(int) {}

void CDialog::OnInitMenuPopup(CMenu*, unsigned, bool) {}

void CDialog::BringToFront() {
    DialogWindow* window = m_impl->Window();
    if (window == nullptr) return;
    m_impl->m_ended = false;
    m_impl->PlaceBesideOwner();
    window->show();
    window->raise();
    window->activateWindow();
}
