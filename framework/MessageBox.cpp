#include "framework/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "framework/CWinApp.h"
#include "framework/StandardIds.h"
#include "framework/detail/Application.h"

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
    EnsureApplication();
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    ++g_openBoxes;
    box.exec();
    --g_openBoxes;
    return IDOK;
}

bool IsMessageBoxOpen() {
    return g_openBoxes > 0;
}
