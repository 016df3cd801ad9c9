#pragma once

#include <QTabBar>
#include <QWidget>
#include <functional>
#include <memory>

// The tab control: a row of tabs over a framed display area, in which the
// program lays its pages. Selection changes made by the program are not
// reported; those made by the user are, with the mouse or with the keys that
// switch tabs from anywhere in the window: Ctrl+Tab and Ctrl+PageDown select
// the next tab, Ctrl+Shift+Tab and Ctrl+PageUp the previous one, wrapping.
class TabControlWidget : public QWidget {
public:
    explicit TabControlWidget(QWidget* parent);
    ~TabControlWidget() override;

    int InsertItem(int index, const QString& text);
    int Count() const;
    int CurrentIndex() const;
    int SetCurrentIndex(int index);
    void SetItemSize(int width, int height);

    QTabBar* TabBar() const;
    // Holds this widget while it exists and nullptr afterwards.
    std::shared_ptr<TabControlWidget*> Handle() const;

    std::function<void()> onUserSelectionChange;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class FixedSizeTabBar;

    void Arrange();
    void InstallSwitchKeys();
    void SelectNeighbour(int step);

    FixedSizeTabBar* m_tabBar;
    QWidget* m_pane;
    std::shared_ptr<TabControlWidget*> m_handle;
    bool m_programmatic = false;
};
