#include "framework/detail/DialogImpl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "framework/CDialog.h"
#include "framework/CWinApp.h"
#include "framework/detail/Application.h"
#include "framework/detail/CDialogAccess.h"
#include "framework/detail/ContextMenu.h"
#include "framework/detail/ControlFactory.h"
#include "framework/detail/ControlText.h"
#include "framework/detail/FocusNotifications.h"
#include "framework/detail/HandlerBoundary.h"
#include "framework/detail/DialogFont.h"
#include "framework/detail/LineEdit.h"
#include "framework/detail/ListViewWidget.h"
#include "framework/detail/DialogProfile.h"
#include "framework/detail/WindowPlacement.h"
#include "framework/detail/PlainEdit.h"
#include "framework/detail/TabControlWidget.h"
#include "framework/DialogTemplateRegistry.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window a top-level dialog without a parent stays above: the main one.
QWidget* OwnerWindowFor(CDialog* parent) {
    if (parent != nullptr) return CDialogAccess::WindowOf(*parent);
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr)
        return CDialogAccess::WindowOf(*app->m_pMainWnd);
    return nullptr;
}

}  // namespace

CDialogImpl::CDialogImpl(CDialog& owner, int templateId, CDialog* parent)
    : m_owner(owner), m_templateId(templateId), m_parent(parent) {}

CDialogImpl::~CDialogImpl() {
    // Runs while the members still exist, because the timer, list and tool tip callbacks capture
    // this object and read m_destroying.
    DestroyWindow();
}

bool CDialogImpl::BuildWindow() {
    DestroyWindow();
    // A missing template or window system throws with the old window already gone, so a failed
    // rebuild leaves the dialog without a window.
    m_template = &DialogTemplateRegistry::Get(m_templateId);
    if (!Application::Exists()) throw std::logic_error("A dialog needs the window system that CWinApp::Run starts.");

    const bool child = (m_template->styles & kDialogChild) != 0;
    QWidget* parentWindow = OwnerWindowFor(m_parent);
    // OwnerWindowFor falls back to the main window when m_parent is null, so a child without a
    // parent dialog is placed in the main window if there is one.
    if (child && parentWindow == nullptr) return false;

    m_ended = false;
    m_destroying = false;
    m_placed = false;
    m_placementTries = 0;
    m_window = new DialogWindow(*this, parentWindow, child);
    m_window->setFont(DialogFont::FromTemplate(m_template->fontName, m_template->fontPointSize));
    // The units come from the font the window really has, so the template's rectangle and its
    // controls scale with the same font.
    const DialogUnits units = DialogFont::UnitsOf(m_window->font());
    const DialogUnits::PixelRect rect = units.ToPixels(m_template->rect);
    if (child) {
        m_window->setGeometry(rect.x, rect.y, rect.width, rect.height);
        m_window->raise();
    } else {
        Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (m_template->styles & kDialogSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (IsResizable()) flags |= Qt::WindowMaximizeButtonHint;
        m_window->setWindowFlags(flags);
        m_window->setWindowTitle(ToQString(m_template->caption));
    }
    m_systemMenu = (m_template->styles & kDialogSystemMenu) ? std::make_unique<CMenu>() : nullptr;
    // Has to come before BuildControls, since Wire hands each numbered control to m_toolTips.
    InstallToolTips();
    m_anchors = AnchorLayout();
    // The anchors measure from the template's size in pixels, the size for which the controls' own
    // rectangles were laid out.
    m_anchors.SetBaseSize(QSize(rect.width, rect.height));
    BuildControls(units);
    // Comes after the controls are built, so that a remembered size differing from the template's
    // finds every control already known to the anchors.
    if (!child) SizeTopLevel(rect);
    if (m_systemMenu) InstallAltSpace();
    return true;
}

// A resizable window opens at the size it last had, within the screen, and
// never below its template's size.
void CDialogImpl::SizeTopLevel(const DialogUnits::PixelRect& rect) {
    if (m_template->styles & kDialogFixedFrame) {
        m_window->setFixedSize(rect.width, rect.height);
        return;
    }
    QSize size(rect.width, rect.height);
    if (IsResizable()) {
        m_window->setMinimumSize(size);
        const DialogUnits units = DialogFont::UnitsOf(m_window->font());
        size = size.expandedTo(QSize(units.ToPixelsX(m_template->openingWidth), units.ToPixelsY(m_template->openingHeight)));
        m_window->setSizeGripEnabled(true);
        if (const std::optional<QSize> remembered = DialogProfile::LoadSize(m_templateId)) {
            size = remembered->expandedTo(size);
            if (const QScreen* screen = m_window->screen())
                size = size.boundedTo(screen->availableGeometry().size()).expandedTo(m_window->minimumSize());
        }
    }
    m_window->resize(size);
}

void CDialogImpl::OnResized() {
    if (m_window) m_anchors.Apply(m_window->size());
}

void CDialogImpl::RememberSize() {
    if (!m_window || !IsResizable() || IsChild()) return;
    // A maximized window saves the size it would return to, otherwise the next opening would be as
    // large as the screen without being maximized.
    const QSize size = m_window->isMaximized() ? m_window->normalGeometry().size() : m_window->size();
    if (size.isValid()) DialogProfile::SaveSize(m_templateId, size);
}

void CDialogImpl::SetTimer(int timerId, int milliseconds) {
    if (!m_window) return;
    QPointer<QTimer>& timer = m_timers[timerId];
    // A timer number already in use keeps its QTimer and its single connection; start then only
    // restarts it with the new interval. A negative interval becomes 0, which fires whenever the
    // event loop has nothing else waiting.
    if (!timer) {
        timer = new QTimer(m_window);
        QObject::connect(timer, &QTimer::timeout, m_window, [this, timerId] {
            if (!m_destroying) HandlerBoundary::Run([this, timerId] { m_owner.OnTimer(timerId); });
        });
    }
    timer->start(std::max(milliseconds, 0));
}

// The timer may be the one whose handler runs now: it goes once that returns.
void CDialogImpl::KillTimer(int timerId) {
    const auto found = m_timers.find(timerId);
    if (found == m_timers.end()) return;
    if (QTimer* timer = found->second) {
        timer->stop();
        timer->deleteLater();
    }
    // Erasing the entry at once lets the running handler call SetTimer with the same number and
    // get a new QTimer, untouched by the pending deletion.
    m_timers.erase(found);
}

void CDialogImpl::DestroyWindow() {
    if (m_window) {
        // The size has to be read before the window is deleted. A window that is hidden by now is
        // not saved here.
        if (m_window->isVisible()) RememberSize();
        // Deleting the widgets can still set off focus, tool tip or list callbacks; the flag stays
        // up until the delete has returned.
        m_destroying = true;
        m_window->Detach();
        delete m_window.data();
        m_destroying = false;
    }
    m_controls.clear();
    m_timers.clear();
    m_pendingFocus = nullptr;
}

void CDialogImpl::BuildControls(const DialogUnits& units) {
    for (const ControlTemplate& control : m_template->controls) {
        QWidget* widget = ControlFactory::Create(control, m_window, units);
        if (widget == nullptr) continue;
        // Unnumbered controls are drawn and anchored but cannot be found through Control. If two
        // controls share a number, the later one takes the entry.
        if (control.id != kNoControlId) m_controls[control.id] = widget;
        // A status line lies along the dialog's bottom unless told otherwise.
        std::uint32_t styles = control.styles;
        if (control.kind == ControlKind::StatusLine &&
            (styles & (kControlStretchWidth | kControlStretchHeight | kControlFollowRight | kControlFollowBottom)) == 0)
            styles |= kControlStretchWidth | kControlFollowBottom;
        m_anchors.Add(widget, widget->geometry(), styles);
        Wire(control, widget);
    }
}

void CDialogImpl::Wire(const ControlTemplate& control, QWidget* widget) {
    const int id = control.id;
    CDialog* owner = &m_owner;
    // The callbacks outlive this call, so they copy the owner pointer, the number and the kind,
    // and hold no reference to `control` or to a local.
    auto notify = [owner, id](Notification kind) { return [owner, id, kind] { owner->SendNotification(kind, id); }; };
    if (auto* edit = dynamic_cast<LineEdit*>(widget)) {
        // textEdited fires for the user's edits and not for setText, so a text written through
        // ControlText::SetText is not reported as a change.
        QObject::connect(edit, &QLineEdit::textEdited, edit, notify(Notification::EditChange));
        edit->onFocusIn = notify(Notification::EditSetFocus);
        edit->onFocusOut = notify(Notification::EditKillFocus);
    } else if (auto* plain = dynamic_cast<PlainEdit*>(widget)) {
        plain->onUserChange = notify(Notification::EditChange);
        plain->onFocusIn = notify(Notification::EditSetFocus);
        plain->onFocusOut = notify(Notification::EditKillFocus);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // clicked is also emitted by click(), which is how OnEnterKey reaches the same command for
        // a focused button.
        QObject::connect(button, &QAbstractButton::clicked, button, [owner, id] { owner->SendCommand(id); });
    } else if (auto* tabs = dynamic_cast<TabControlWidget*>(widget)) {
        tabs->onUserSelectionChange = notify(Notification::TabSelChange);
    } else if (dynamic_cast<ListViewWidget*>(widget) != nullptr) {
        WireList(id, widget);
    }
    if (id != kNoControlId) m_toolTips->Watch(widget, id);
}

// The cells are asked for while the list draws: a handler that fails leaves
// its cell empty rather than a message box in the middle of a paint.
void CDialogImpl::WireList(int id, QWidget* widget) {
    auto* list = static_cast<ListViewWidget*>(widget);
    auto ask = [this, id](std::string (CDialog::*question)(int, int, int) const) {
        return [this, id, question](int row, int column) {
            if (m_destroying) return QString();
            try {
                return QString::fromStdString((m_owner.*question)(id, row, column));
            } catch (...) {
                return QString();
            }
        };
    };
    list->cellText = ask(&CDialog::OnGetListItemText);
    list->cellToolTip = ask(&CDialog::OnGetListItemToolTip);
    list->rowMarked = [this, id](int row) {
        if (m_destroying) return false;
        try {
            return m_owner.OnGetListItemMarked(id, row);
        } catch (...) {
            return false;
        }
    };
    CDialog* owner = &m_owner;
    list->onUserCurrentChange = [owner, id] { owner->SendNotification(Notification::ListCurrentChange, id); };
    list->onColumnClick = [owner, id](int column) { owner->SendListColumnClick(id, column); };
}

void CDialogImpl::InstallToolTips() {
    auto textOf = [this](int id) {
        // Declared outside the boundary call, so the tracker gets an empty text if the handler
        // never assigns one.
        std::string text;
        HandlerBoundary::Run([this, id, &text] { text = m_owner.OnNeedToolTipText(id); });
        return text;
    };
    auto notify = [this](int id, bool shown) {
        if (m_destroying) return;
        HandlerBoundary::Run([this, id, shown] { m_owner.OnControlToolTip(m_owner, id, shown); });
    };
    m_toolTips = new ToolTipTracker(m_window, textOf, notify);
}

QWidget* CDialogImpl::Control(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second.data();
}

int CDialogImpl::IdOf(const QWidget* widget) const {
    // Climbs from the widget towards the window, because focus may sit on an inner part of a
    // control, such as a list's viewport. The nearest numbered ancestor wins; a null widget or one
    // from another window ends in kNoControlId.
    for (; widget != nullptr && widget != m_window; widget = widget->parentWidget())
        for (const auto& [id, control] : m_controls)
            if (control == widget) return id;
    return kNoControlId;
}

QWidget* CDialogImpl::FirstTabStop() const {
    for (const ControlTemplate& control : m_template->controls) {
        QWidget* widget = Control(control.id);
        // isHidden is tested rather than isVisible: before the window is shown no child counts as
        // visible, but only those hidden on purpose count as hidden.
        if ((control.styles & kControlTabStop) && widget && widget->isEnabled() && !widget->isHidden()) return widget;
    }
    return nullptr;
}

void CDialogImpl::FocusFirstTabStop() {
    if (!m_window) return;
    m_pendingFocus = FirstTabStop();
    // While the window is not yet visible the choice waits in m_pendingFocus until OnShown applies
    // it.
    if (m_pendingFocus && m_window->isVisible()) m_pendingFocus->setFocus(Qt::TabFocusReason);
}

void CDialogImpl::ReturnFocusTo(int id, bool selectAll) {
    // Held weakly, since the control may be deleted before a postponed move runs.
    QPointer<QWidget> control = Control(id);
    auto refocus = [control, selectAll] {
        if (!control) return;
        // Must be a named object: it lives to the end of the lambda and so covers the whole focus
        // move.
        const FocusNotifications::Quiet quiet;
        control->setFocus(Qt::OtherFocusReason);
        if (selectAll) ControlText::SelectAll(control);
    };
    // Inside a focus change the move waits until the change is complete, and
    // the handler that failed has written its fields back.
    if (FocusNotifications::IsChangeUnderWay()) QTimer::singleShot(0, control, refocus);
    else refocus();
}

// A window that opens before its owner is shown (the program's start-up) is
// placed once the owner's loop runs and the owner is on the screen. Where
// the screen has room for both, neither hides the other: the owner moves
// if it must, and a resizable window may open smaller than it would.
void CDialogImpl::PlaceBesideOwner() {
    if (m_placed || m_window == nullptr || IsChild()) return;
    QWidget* owner = m_window->parentWidget();
    if (owner == nullptr) return;
    // An owner that never shows leaves the window where the system puts it.
    constexpr int kTries = 10;
    if (!owner->isVisible() && ++m_placementTries < kTries) {
        QTimer::singleShot(0, m_window, [this] { PlaceBesideOwner(); });
        return;
    }
    m_placed = true;
    if (!owner->isVisible()) return;
    m_wantedSize = m_window->size();
    Place(owner);
    PlaceOnceFramed(0);
}

// A window manager frames both windows only once they are on the screen:
// they are placed again once their frames are known, as far as the frames
// differ from those they were placed with. Without a manager nothing changes.
void CDialogImpl::PlaceOnceFramed(int tries) {
    constexpr int kLookEveryMilliseconds = 200;
    constexpr int kLooks = 10;
    QTimer::singleShot(kLookEveryMilliseconds, m_window, [this, tries] {
        QWidget* owner = m_window->parentWidget();
        if (owner == nullptr || !owner->isVisible() || !m_window->isVisible()) return;
        const bool framed = m_window->frameGeometry().size() != m_window->size();
        if (m_window->frameGeometry().size() != m_placedFrame.size() || owner->frameGeometry().size() != m_placedOwnerFrame)
            Place(owner);
        if (!framed && tries + 1 < kLooks) PlaceOnceFramed(tries + 1);
    });
}

void CDialogImpl::Place(QWidget* owner) {
    const QScreen* screen = owner->screen();
    if (screen == nullptr) return;
    const QRect ownerFrame = owner->frameGeometry();
    // A window not yet framed gets a frame like its owner's.
    const bool framed = m_window->isVisible() && m_window->frameGeometry().size() != m_window->size();
    const QSize frame = framed ? m_window->frameGeometry().size() - m_window->size() : ownerFrame.size() - owner->size();
    const QSize least = (IsResizable() ? m_window->minimumSize() : m_wantedSize) + frame;
    const WindowPlacement::Placement placement =
        WindowPlacement::Beside(ownerFrame, m_wantedSize + frame, least, screen->availableGeometry());
    if (placement.owner != ownerFrame.topLeft()) owner->move(placement.owner);
    if (placement.window.size() - frame != m_window->size()) m_window->resize(placement.window.size() - frame);
    m_window->move(placement.window.topLeft());
    m_placedFrame = placement.window;
    m_placedOwnerFrame = ownerFrame.size();
}

void CDialogImpl::OnShown() {
    if (m_pendingFocus) m_pendingFocus->setFocus(Qt::TabFocusReason);
    m_pendingFocus = nullptr;
}

void CDialogImpl::OnEnterKey() {
    // As in a classic dialog, Enter clicks the focused push button, else the
    // default push button, and is otherwise the OK command.
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        focused && IdOf(focused) != kNoControlId && focused->isEnabled()) {
        focused->click();
        return;
    }
    for (const ControlTemplate& control : m_template->controls) {
        QWidget* widget = Control(control.id);
        if ((control.styles & kControlDefaultButton) && widget && widget->isEnabled() && !widget->isHidden()) {
            m_owner.SendCommand(control.id);
            return;
        }
    }
    m_owner.SendCommand(IDOK);
}

void CDialogImpl::OnEscapeKey() {
    m_owner.SendCommand(IDCANCEL);
}

void CDialogImpl::OnHelpKey() {
    if (CWinApp* app = AfxGetApp()) HandlerBoundary::Run([app] { app->OnHelp(); });
}

void CDialogImpl::OnCloseBox() {
    // Sends the same system command as the menu's Close item, so the owner handles both in one
    // place.
    m_owner.SendSysCommand(SC_CLOSE, 0);
}

bool CDialogImpl::PopupSystemMenu(const QPoint& globalPosition) {
    if (!m_systemMenu || !m_window) return false;
    CMenu* systemMenu = m_systemMenu.get();
    HandlerBoundary::Run([this, systemMenu] { m_owner.OnInitMenuPopup(systemMenu, 0, true); });
    if (!m_systemMenu || !m_window) return false;
    auto* menu = new QMenu(m_window);
    menu->addAction(QStringLiteral("&Close"))->setData(static_cast<unsigned>(SC_CLOSE));
    for (const CMenu::Item& item : m_systemMenu->GetItems()) {
        if (item.separator) menu->addSeparator();
        else menu->addAction(QString::fromStdString(item.text))->setData(item.commandId);
    }
    CDialog* owner = &m_owner;
    QPointer<DialogWindow> window = m_window;
    QObject::connect(menu, &QMenu::triggered, m_window, [owner, window](QAction* action) {
        const unsigned id = action->data().toUInt();
        // Posted, as the window system posts a system command, so the
        // command may run a modal dialog after the menu has gone.
        QTimer::singleShot(0, window, [owner, window, id] {
            if (window) owner->SendSysCommand(id, 0);
        });
    });
    ContextMenu::Popup(menu, globalPosition);
    return true;
}

void CDialogImpl::InstallAltSpace() {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), m_window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, m_window, [this] {
        PopupSystemMenu(m_window->mapToGlobal(QPoint(0, 0)));
    });
}

void CDialogImpl::AcceptDrops(bool accept) {
    if (!m_window) return;
    m_window->setAcceptDrops(accept);
    // Qt hands a drop to the innermost widget that takes drops, so the
    // window sees every drop only when none of its children takes one.
    if (accept)
        for (QWidget* child : m_window->findChildren<QWidget*>()) child->setAcceptDrops(false);
}

// Handled once the drop is over, as the window system posts a dropped-files
// message: a message box shown from inside the drop would keep the program
// the files came from waiting for the drop to end.
void CDialogImpl::OnDrop(DroppedData dropped) {
    CDialog* owner = &m_owner;
    QTimer::singleShot(0, m_window, [owner, dropped = std::move(dropped)] {
        HandlerBoundary::Run([owner, &dropped] {
            // One drop leads to exactly one call: links go before file paths, and text is passed
            // on only when there are neither.
            if (!dropped.links.empty()) owner->OnDropLinks(dropped.links);
            else if (!dropped.paths.empty()) owner->OnDropFiles(dropped.paths);
            else owner->OnDropText(dropped.text);
        });
    });
}

void CDialogImpl::InstallAccelerators(std::span<const AcceleratorEntry> table) {
    if (!m_window) return;
    for (const AcceleratorEntry& entry : table) {
        // Portable text reads key names such as "Ctrl+S" the same way in every interface language.
        const QKeySequence keys(ToQString(entry.keys), QKeySequence::PortableText);
        // Each call adds to the shortcuts already there. Qt treats the same keys installed twice
        // in a window as ambiguous and then activates neither.
        auto* shortcut = new QShortcut(keys, m_window);
        shortcut->setContext(Qt::WindowShortcut);
        CDialog* owner = &m_owner;
        const int id = entry.commandId;
        QObject::connect(shortcut, &QShortcut::activated, m_window, [owner, id] { owner->SendCommand(id); });
    }
}
