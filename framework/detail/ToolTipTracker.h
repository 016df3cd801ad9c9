#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

// Shows the tooltips of one dialog's controls and reports when one appears
// and when it goes: the pointer leaves or clicks, the control hides, the
// tooltip times out, or its text changes under it. A window that marks what
// a tooltip describes can so remove the mark exactly when the tooltip goes.
class ToolTipTracker : public QObject {
public:
    using Notify = std::function<void(int id, bool shown)>;

    ToolTipTracker(QObject* parent, Notify notify);

    // An empty text removes the control's tooltip.
    void SetToolTip(QWidget* control, int id, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(QWidget* control, const QPoint& globalPosition);
    void End();
    void CheckStillShown();

    Notify m_notify;
    std::map<const QObject*, int> m_ids;
    // The control may go while its tooltip shows; the flag still knows.
    bool m_showing = false;
    QPointer<QWidget> m_shown;
    int m_shownId = 0;
    QTimer m_watch;
};
