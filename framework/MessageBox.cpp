#include "framework/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <utility>

#include "framework/CWinApp.h"
#include "framework/StandardIds.h"
#include "framework/detail/Application.h"
#include "framework/detail/ScopedCount.h"

namespace {

int g_openBoxes = 0;

MessageBoxSink& Sink() {
    static MessageBoxSink sink;
    return sink;
}

}  // namespace

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

int AfxMessageBox(const std::string& text) {
    const std::string caption = AfxGetAppName();
    if (Sink()) {
        Sink()(text, caption);
        return IDOK;
    }
    // Without a window system there is nowhere to show a box.
    if (!Application::Exists()) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return IDOK;
    }
    QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(owner);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QString::fromStdString(caption));
    // The text often names things from outside (an argument, a dropped
    // file): markup in it is shown as it is, never drawn or followed.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    {
        const ScopedCount open(g_openBoxes);
        box.exec();
    }
    // As the classic box does, the window that was active before is active
    // again, so the focus can go back into it.
    if (owner) owner->activateWindow();
    return IDOK;
}

bool IsMessageBoxOpen() {
    return g_openBoxes > 0;
}
