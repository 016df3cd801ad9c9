#pragma once

#include <QProgressBar>
#include <memory>

// A progress bar that a handle can find while it exists: the handle holds
// nullptr once it is destroyed.
class ProgressBarWidget : public QProgressBar {
public:
    explicit ProgressBarWidget(QWidget* parent);
    ~ProgressBarWidget() override;

    std::shared_ptr<ProgressBarWidget*> Handle() const { return m_handle; }

private:
    std::shared_ptr<ProgressBarWidget*> m_handle;
};
