#include "framework/testing/MessageBoxAnswerer.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "framework/MessageBox.h"

class MessageBoxAnswerer::Watcher : public QObject {
public:
    std::vector<Answered> boxes;
    MessageBoxSink previousSink;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Polished first thing when shown, before its text is laid out.
        if (event->type() != QEvent::Polish) return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr) return false;
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const Qt::TextFormat format = label ? label->textFormat() : box->textFormat();
        const QString text = box->text();
        const bool markup =
            format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(top) && (top->isVisible() || top == box)) ++open;
        boxes.push_back({text.toStdString(), markup, open});
        // Noted above; the box must not go on to load what an image tag
        // names (a pipe, /dev/zero), or the test would hang instead of report.
        if (markup && label != nullptr) label->setTextFormat(Qt::PlainText);
        // Answered once its loop runs, as a user's click would be.
        QPointer<QMessageBox> answered(box);
        QTimer::singleShot(0, box, [answered] {
            if (answered) answered->accept();
        });
        return false;
    }
};

MessageBoxAnswerer::MessageBoxAnswerer() : m_watcher(std::make_unique<Watcher>()) {
    m_watcher->previousSink = SetMessageBoxSink({});
    QApplication::instance()->installEventFilter(m_watcher.get());
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    if (QCoreApplication* application = QApplication::instance()) application->removeEventFilter(m_watcher.get());
    SetMessageBoxSink(std::move(m_watcher->previousSink));
}

const std::vector<MessageBoxAnswerer::Answered>& MessageBoxAnswerer::Boxes() const {
    return m_watcher->boxes;
}
