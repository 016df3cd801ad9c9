#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

// Shows the tooltips of one dialog's controls, asking for each text when the
// pointer has rested on a control, and reports when a tooltip appears and
// when it goes: the pointer leaves or clicks, the control hides, the tooltip
// times out, or the text it would show now is another. A window that marks
// what a tooltip describes can so remove the mark exactly when it goes.
class ToolTipTracker : public QObject {
public:
    // The text for control `id` now; empty for none.
    using TextOf = std::function<std::string(int id)>;
    using Notify = std::function<void(int id, bool shown)>;

    ToolTipTracker(QObject* parent, TextOf textOf, Notify notify);

    void Watch(QWidget* control, int id);

    // `text` as the tooltip is given it so that it shows as plain text.
    static QString AsShown(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString CurrentText(int id) const;
    void Show(QWidget* control, int id, const QString& text, const QPoint& globalPosition);
    void End();
    void CheckStillShown();

    TextOf m_textOf;
    Notify m_notify;
    std::map<const QObject*, int> m_ids;
    // The control may go while its tooltip shows; the flag still knows.
    bool m_showing = false;
    QPointer<QWidget> m_shown;
    int m_shownId = 0;
    QTimer m_watch;
};
