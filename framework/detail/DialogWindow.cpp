#include "framework/detail/DialogWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHideEvent>
#include <QKeyEvent>

#include "framework/detail/DialogImpl.h"
#include "framework/detail/DroppedData.h"

DialogWindow::DialogWindow(CDialogImpl& owner, QWidget* parent, bool child) : QDialog(parent), m_owner(&owner) {
    if (child) {
        setWindowFlags(Qt::Widget);
        setAutoFillBackground(true);  // a page covers whatever lies below it
    }
}

DialogWindow::~DialogWindow() {
    // Deleted by the application's end, or with the window that owns it,
    // rather than by its dialog: the controls' last events while they go
    // must not reach the dialog.
    if (m_owner != nullptr) {
        m_owner->RememberSize();
        m_owner->m_destroying = true;
    }
}

void DialogWindow::Detach() {
    m_owner = nullptr;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (m_owner != nullptr && plain) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_owner->OnEnterKey();
                event->accept();
                return;
            case Qt::Key_Escape:
                m_owner->OnEscapeKey();
                event->accept();
                return;
            case Qt::Key_F1:
                m_owner->OnHelpKey();
                event->accept();
                return;
            default:
                break;
        }
    }
    // Not QDialog's handling: that would end the dialog behind the program's back.
    QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box is a request; the dialog decides whether it ends.
    event->ignore();
    if (m_owner != nullptr) m_owner->OnCloseBox();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (m_owner != nullptr && m_owner->PopupSystemMenu(event->globalPos())) {
        event->accept();
        return;
    }
    event->ignore();
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_owner != nullptr) m_owner->OnShown();
}

void DialogWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (m_owner != nullptr && !event->spontaneous()) m_owner->RememberSize();
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_owner != nullptr) m_owner->OnResized();
}

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (m_owner != nullptr && event->mimeData() != nullptr && DroppedData::From(*event->mimeData()).IsUsable())
        event->acceptProposedAction();
}

void DialogWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (m_owner != nullptr) event->acceptProposedAction();
}

void DialogWindow::dropEvent(QDropEvent* event) {
    if (m_owner == nullptr || event->mimeData() == nullptr) return;
    DroppedData dropped = DroppedData::From(*event->mimeData());
    if (!dropped.IsUsable()) return;
    event->acceptProposedAction();
    m_owner->OnDrop(std::move(dropped));
}
