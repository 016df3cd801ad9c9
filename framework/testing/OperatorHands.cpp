/*
 * Sends synthetic key and drag events to a live dialog through Qt's own delivery and tells where
 * the keyboard focus is. Keys go to whatever widget KeyTarget finds at that moment, while a drop
 * goes to a widget found by its position in the window. An input that finds no target does nothing
 * and reports nothing. The others end in ProcessEvents, so work they post gets a chance to run
 * before the caller looks at the dialog.
 */
#include "framework/testing/OperatorHands.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "framework/detail/CDialogAccess.h"
#include "framework/detail/DialogImpl.h"

namespace {

void ProcessEvents() {
    // Handling one event may post another for a later round. The fixed count bounds the rounds; it
    // does not wait for timers that are not yet due.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

QWidget* KeyTarget(const CDialog& dialog) {
    // An open popup gets the keys ahead of the focus widget, as in Qt's own key delivery. The
    // dialog's window is the last resort and may be null, so callers check.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    return CDialogAccess::WindowOf(dialog);
}

void PressLetter(const CDialog& dialog, char letter, Qt::KeyboardModifiers modifiers) {
    QWidget* target = KeyTarget(dialog);
    if (target == nullptr) return;
    QTest::keyClick(target, letter, modifiers);
    ProcessEvents();
}

// The innermost widget at `point` of `window` that takes drops, as the
// window system routes a drop.
QWidget* DropTargetAt(QWidget* window, QPoint point) {
    QWidget* target = window->childAt(point);
    if (target == nullptr) target = window;
    while (target != nullptr && !target->acceptDrops() && !target->isWindow()) target = target->parentWidget();
    // The climb also stops at a window that refuses drops, hence the second test.
    return target != nullptr && target->acceptDrops() ? target : nullptr;
}

}  // namespace

OperatorHands::OperatorHands(CDialog& dialog) : m_dialog(dialog) {}

void OperatorHands::TypeIntoFocus(const std::string& text) {
    QWidget* target = KeyTarget(m_dialog);
    if (target == nullptr) return;
    QTest::keyClicks(target, QString::fromStdString(text));
    ProcessEvents();
}

void OperatorHands::PressAltLetter(char letter) {
    PressLetter(m_dialog, letter, Qt::AltModifier);
}

void OperatorHands::PressCtrlLetter(char letter) {
    PressLetter(m_dialog, letter, Qt::ControlModifier);
}

void OperatorHands::DropUrls(int id, const std::vector<std::string>& urls) {
    QWidget* control = CDialogAccess::ImplOf(m_dialog)->Control(id);
    QWidget* window = control ? control->window() : nullptr;
    if (window == nullptr) return;
    QMimeData data;
    QList<QUrl> list;
    for (const std::string& url : urls) list.append(QUrl(QString::fromStdString(url)));
    data.setUrls(list);
    // A browser gives the link's text as well.
    if (!urls.empty()) data.setText(QString::fromStdString(urls.front()));
    const QPoint point = control->mapTo(window, control->rect().center());
    QWidget* target = DropTargetAt(window, point);
    if (target == nullptr) return;
    // Event positions are in the target's own coordinates, and the target may be a child or parent
    // of the control. For a 100 by 20 control at (10, 30), the window point is (59, 39): a drop on
    // the control itself lands at (49, 9), one taken by the window at (59, 39).
    const QPoint at = target->mapFrom(window, point);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (enter.isAccepted()) {
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    ProcessEvents();
}

bool OperatorHands::FocusIsInWindow() const {
    const QWidget* focused = QApplication::focusWidget();
    const QWidget* window = CDialogAccess::WindowOf(m_dialog);
    if (focused == nullptr || window == nullptr) return false;
    // A box is a window of its own, so the climb goes on through its parents to reach the dialog;
    // a box without a parent gives false.
    for (const QWidget* top = focused->window(); top != nullptr; top = top->parentWidget())
        if (top == window) return true;
    return false;
}

std::string OperatorHands::FocusDescription() const {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return "nothing";
    return std::string(focused->metaObject()->className()) + " '" + focused->objectName().toStdString() + "'";
}
