#pragma once

#include <QDialog>

class CDialogImpl;

// The window of one CDialog. It turns keys, the close box and right-clicks
// into the dialog's commands, the classic way.
class DialogWindow : public QDialog {
public:
    DialogWindow(CDialogImpl& owner, QWidget* parent, bool child);
    ~DialogWindow() override;

    // Called by the owner before it goes away; later events do nothing.
    void Detach();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CDialogImpl* m_owner;
};
