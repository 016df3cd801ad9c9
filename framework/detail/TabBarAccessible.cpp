/*
 * Describes a tab row to assistive tools. Install registers a factory; from then on a query for a
 * tab bar whose parent is a TabControlWidget gives a TabBarAccessible, and for other objects the
 * factory returns nullptr. child() makes a Tab on the first request for an index and keeps its
 * registry id in m_tabs, which indexOfChild searches and the destructor walks to delete the
 * objects. A Tab holds the bar and an index and reads all else from the bar when asked.
 */
#include "framework/detail/TabBarAccessible.h"

#include <QPointer>

#include "framework/detail/ControlText.h"
#include "framework/detail/TabControlWidget.h"

// One tab of the row; tabs are no widgets of their own.
class TabBarAccessible::Tab : public QAccessibleInterface {
public:
    Tab(QTabBar* tabBar, int index) : m_tabBar(tabBar), m_index(index) {}

    // The index is a position, not an identity: with 3 tabs, index 2 is valid and 3 is not, and
    // after an insertion in front the same object describes the tab that now stands there.
    bool isValid() const override { return m_tabBar && m_index < m_tabBar->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_tabBar);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) return {};
        const QString name = m_tabBar->accessibleTabName(m_index);
        return name.isEmpty() ? ControlText::DisplayedLabelText(m_tabBar->tabText(m_index)) : name;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect tab = m_tabBar->tabRect(m_index);
        return QRect(m_tabBar->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_tabBar->currentIndex() == m_index;
        state.selectable = true;
        state.selected = current;
        state.focusable = m_tabBar->focusPolicy() != Qt::NoFocus;
        state.focused = current && m_tabBar->hasFocus();
        state.disabled = !m_tabBar->isTabEnabled(m_index);
        state.invisible = !m_tabBar->isVisible() || !m_tabBar->isTabVisible(m_index);
        return state;
    }

private:
    // Turns null when the bar is destroyed, so a Tab that a reader still holds reports itself
    // invalid.
    QPointer<QTabBar> m_tabBar;
    int m_index;
};

namespace {

QAccessibleInterface* TabBarFactory(const QString&, QObject* object) {
    auto* tabBar = qobject_cast<QTabBar*>(object);
    // TabControlWidget declares no Q_OBJECT, so qobject_cast cannot be used for it.
    if (tabBar == nullptr || dynamic_cast<TabControlWidget*>(tabBar->parentWidget()) == nullptr)
        return nullptr;
    return new TabBarAccessible(tabBar);
}

}  // namespace

TabBarAccessible::TabBarAccessible(QTabBar* tabBar)
    : QAccessibleWidget(tabBar, QAccessible::PageTabList) {}

TabBarAccessible::~TabBarAccessible() {
    // The registry owns the Tab objects; deleting by id frees the object and drops the
    // registration together.
    for (const auto& [index, id] : m_tabs) QAccessible::deleteAccessibleInterface(id);
}

void TabBarAccessible::Install() {
    // The initialiser of a local static runs once, so later calls do not add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(TabBarFactory);
        return true;
    }();
    (void)installed;
}

QTabBar* TabBarAccessible::TabBar() const {
    return static_cast<QTabBar*>(object());
}

QString TabBarAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    const QString own = TabBar()->accessibleName();
    if (!own.isEmpty()) return own;
    const QWidget* control = TabBar()->parentWidget();
    return control ? control->accessibleName() : QString();
}

int TabBarAccessible::childCount() const {
    return TabBar()->count();
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    auto found = m_tabs.find(index);
    if (found == m_tabs.end())
        found =
            m_tabs
                .emplace(index, QAccessible::registerAccessibleInterface(new Tab(TabBar(), index)))
                .first;
    return QAccessible::accessibleInterface(found->second);
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Finds just the tabs that child() has handed out before; for others the answer is -1.
    for (const auto& [index, id] : m_tabs)
        if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
}
