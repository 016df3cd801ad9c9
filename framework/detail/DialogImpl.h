#pragma once

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <span>

#include "framework/CMenu.h"
#include "framework/DialogUnits.h"
#include "framework/detail/AnchorLayout.h"
#include "framework/detail/DialogWindow.h"
#include "framework/detail/DroppedData.h"
#include "framework/detail/ToolTipTracker.h"
#include "framework/AcceleratorTable.h"
#include "framework/DialogTemplate.h"

class CDialog;

// The window side of a CDialog: its widgets, found by control number, and
// the translation of their events into the dialog's notifications.
class CDialogImpl {
public:
    CDialogImpl(CDialog& owner, int templateId, CDialog* parent);
    ~CDialogImpl();

    // Builds the window and its controls; false when a child's parent has no
    // window. A missing template throws DialogTemplateRegistry::MissingTemplate.
    bool BuildWindow();
    void DestroyWindow();

    DialogWindow* Window() const { return m_window; }
    QWidget* Control(int id) const;
    // The number of the control that `widget` belongs to, or kNoControlId.
    int IdOf(const QWidget* widget) const;
    const DialogTemplate* Template() const { return m_template; }
    bool IsChild() const { return m_template != nullptr && (m_template->styles & kDialogChild) != 0; }
    bool IsResizable() const { return m_template != nullptr && (m_template->styles & kDialogResizable) != 0; }

    // Puts the focus on the first enabled, visible tab stop once shown.
    void FocusFirstTabStop();

    // Gives the focus back to a control whose text did not read, without
    // reporting the move, and selects its whole text when `selectAll`.
    void ReturnFocusTo(int id, bool selectAll);

    // Called by the window.
    void OnEnterKey();
    void OnEscapeKey();
    void OnHelpKey();
    void OnCloseBox();
    void OnShown();
    void OnResized();
    // Before a window of its own is first shown: puts it beside its owner,
    // once the owner is on the screen.
    void PlaceBesideOwner();
    void Place(QWidget* owner);
    void PlaceOnceFramed(int tries);
    // Keeps a resizable window's size in the profile for its next opening.
    void RememberSize();
    bool PopupSystemMenu(const QPoint& globalPosition);
    void OnDrop(DroppedData dropped);

    void AcceptDrops(bool accept);
    void InstallAccelerators(std::span<const AcceleratorEntry> table);
    void SetTimer(int timerId, int milliseconds);
    void KillTimer(int timerId);

    CDialog& m_owner;
    int m_templateId;
    CDialog* m_parent;
    int m_exchangeDepth = 0;
    bool m_destroying = false;  // events from widgets being deleted are dropped
    bool m_ended = false;
    bool m_placed = false;
    int m_placementTries = 0;
    QSize m_wantedSize;
    QRect m_placedFrame;
    QSize m_placedOwnerFrame;
    std::unique_ptr<CMenu> m_systemMenu;

private:
    void BuildControls(const DialogUnits& units);
    void Wire(const ControlTemplate& control, QWidget* widget);
    QWidget* FirstTabStop() const;
    void InstallAltSpace();
    void InstallToolTips();
    void SizeTopLevel(const DialogUnits::PixelRect& rect);
    void WireList(int id, QWidget* widget);

    const DialogTemplate* m_template = nullptr;
    QPointer<DialogWindow> m_window;
    std::map<int, QPointer<QWidget>> m_controls;
    QPointer<QWidget> m_pendingFocus;
    QPointer<ToolTipTracker> m_toolTips;
    AnchorLayout m_anchors;
    std::map<int, QPointer<QTimer>> m_timers;
};
