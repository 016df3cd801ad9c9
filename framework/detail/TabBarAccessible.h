#pragma once

#include <QAccessibleWidget>
#include <QTabBar>
#include <map>

// What a screen reader is told of a tab control's row of tabs. The row takes
// the name of its tab control, not that of the tab on show; each tab says
// whether it is the selected one; and a tab is focused only while the row
// itself has the focus, so the focus a reader announces is where typing goes.
class TabBarAccessible : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QTabBar* tabBar);
    ~TabBarAccessible() override;

    // Makes the tab rows of the framework's tab controls use this interface;
    // safe to call again.
    static void Install();

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    class Tab;

    QTabBar* TabBar() const;

    mutable std::map<int, QAccessible::Id> m_tabs;
};
