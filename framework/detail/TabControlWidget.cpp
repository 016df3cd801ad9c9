/*
 * Combines a tab bar and a framed pane and tells the user's selections from the program's. The bar
 * signals a change whoever made it, so calls made by the program raise m_programmatic around the
 * change and the signal handler stays silent meanwhile; clicks and the switch keys leave it down
 * and are reported. Arrange places the bar over the pane and has to run after whatever changes the
 * row's height or the widget's size.
 */
#include "framework/detail/TabControlWidget.h"

#include <QFrame>
#include <QShortcut>

#include "framework/detail/TabBarAccessible.h"

// A tab bar whose tabs may all have one fixed size.
class TabControlWidget::FixedSizeTabBar : public QTabBar {
public:
    explicit FixedSizeTabBar(QWidget* parent) : QTabBar(parent) {}

    void SetFixedItemSize(int width, int height) {
        m_width = width;
        m_height = height;
        updateGeometry();
        adjustSize();
    }

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        // A size of 0 or less leaves that side to the toolkit: SetItemSize(80, 0) makes tabs 80
        // pixels wide at their natural height.
        if (m_width > 0) size.setWidth(m_width);
        if (m_height > 0) size.setHeight(m_height);
        return size;
    }

private:
    int m_width = 0;
    int m_height = 0;
};

TabControlWidget::TabControlWidget(QWidget* parent)
    : QWidget(parent),
      m_tabBar(new FixedSizeTabBar(this)),
      m_handle(std::make_shared<TabControlWidget*>(this)) {
    TabBarAccessible::Install();
    auto* pane = new QFrame(this);
    pane->setFrameShape(QFrame::StyledPanel);
    m_pane = pane;
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int) {
        if (!m_programmatic && onUserSelectionChange) onUserSelectionChange();
    });
    InstallSwitchKeys();
}

TabControlWidget::~TabControlWidget() {
    *m_handle = nullptr;
}

int TabControlWidget::InsertItem(int index, const QString& text) {
    // The first tab put into an empty bar becomes current by itself, which would otherwise be
    // reported as the user's choice.
    m_programmatic = true;
    const int inserted = m_tabBar->insertTab(index, text);
    m_programmatic = false;
    Arrange();
    return inserted;
}

int TabControlWidget::Count() const {
    return m_tabBar->count();
}

int TabControlWidget::CurrentIndex() const {
    return m_tabBar->currentIndex();
}

int TabControlWidget::SetCurrentIndex(int index) {
    const int previous = m_tabBar->currentIndex();
    // A bad index leaves the selection alone. The result -1 can also mean that no tab was current
    // before.
    if (index < 0 || index >= m_tabBar->count()) return -1;
    m_programmatic = true;
    m_tabBar->setCurrentIndex(index);
    m_programmatic = false;
    return previous;
}

void TabControlWidget::SetItemSize(int width, int height) {
    m_tabBar->SetFixedItemSize(width, height);
    Arrange();
}

QTabBar* TabControlWidget::TabBar() const {
    return m_tabBar;
}

std::shared_ptr<TabControlWidget*> TabControlWidget::Handle() const {
    return m_handle;
}

void TabControlWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void TabControlWidget::InstallSwitchKeys() {
    // Ctrl+Shift+Tab arrives as Ctrl+Shift+Backtab; the toolkit matches it
    // to the Tab binding when nothing is bound to Backtab.
    const struct {
        QKeySequence keys;
        int step;
    } bindings[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [keys, step] : bindings) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        // The init-capture gives the lambda an int of its own; a structured binding cannot be
        // captured by plain name before C++20.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { SelectNeighbour(step); });
    }
}

// A user's selection: the change is reported as a click on a tab is.
void TabControlWidget::SelectNeighbour(int step) {
    const int count = m_tabBar->count();
    if (count == 0) return;
    int current = m_tabBar->currentIndex();
    // With no tab current, a step forward from -1 reaches the first tab and a step back from 0 the
    // last.
    if (current < 0) current = step > 0 ? -1 : 0;
    // Adding count keeps the sum from going negative: with 3 tabs, back from 0 is (0 - 1 + 3) % 3
    // = 2, and forward from 2 is 6 % 3 = 0.
    m_tabBar->setCurrentIndex((current + step + count) % count);
}

void TabControlWidget::Arrange() {
    const int rowHeight = m_tabBar->sizeHint().height();
    m_tabBar->setGeometry(0, 0, width(), rowHeight);
    // The pane starts one pixel under the row so that their edges meet: a row of 24 in a height of
    // 200 gives a pane at 23 that is 177 high. The bar is then raised to lie over the shared
    // pixel.
    m_pane->setGeometry(0, rowHeight - 1, width(), height() - rowHeight + 1);
    m_tabBar->raise();
}
