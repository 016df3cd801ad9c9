/*
 * Goes through the application's clipboard object, so a QApplication must exist before either
 * call.
 */
#include "framework/Clipboard.h"

#include <QApplication>
#include <QClipboard>

void Clipboard::SetText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string Clipboard::Text() {
    return QApplication::clipboard()->text().toStdString();
}
