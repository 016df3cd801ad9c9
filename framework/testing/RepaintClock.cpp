#include "framework/testing/RepaintClock.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <chrono>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

RepaintClock::Timing RepaintClock::Time(const std::function<void()>& input) {
    using Clock = std::chrono::steady_clock;
    PaintCounter counter;
    QApplication::instance()->installEventFilter(&counter);
    const auto start = Clock::now();
    input();
    // A repaint is posted to the window and done in a later round of the
    // loop; the window is repainted once a round paints nothing more.
    for (int before = -1; before != counter.paints;) {
        before = counter.paints;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    QApplication::instance()->removeEventFilter(&counter);
    return {elapsed.count(), counter.paints};
}
