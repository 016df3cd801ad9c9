/*
 * Opens a window with one edit in it and works the edit through simulated keys.
 */
#include "framework/testing/BareEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

BareEdit::BareEdit(int width, int height) : m_window(std::make_unique<QWidget>()) {
    auto* edit = new QPlainTextEdit(m_window.get());
    edit->setGeometry(10, 10, width, height);
    // Leaves 10 pixels on each side of the edit.
    m_window->resize(width + 20, height + 20);
    m_window->show();
    (void)QTest::qWaitForWindowExposed(m_window.get());
    edit->setFocus();
    m_edit = edit;
}

// The unique_ptr needs QWidget complete here; the header just declares it. The edit is a child and
// goes with the window.
BareEdit::~BareEdit() = default;

void BareEdit::Type(const std::string& text) {
    QTest::keyClicks(m_edit, QString::fromStdString(text));
}

void BareEdit::Backspace() {
    QTest::keyClick(m_edit, Qt::Key_Backspace);
}

void BareEdit::SelectAll() {
    QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
}

void BareEdit::Paste(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
}

void BareEdit::Clear() {
    static_cast<QPlainTextEdit*>(m_edit)->clear();
}
