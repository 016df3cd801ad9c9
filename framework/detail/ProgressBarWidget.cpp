/*
 * A progress bar set up to run from 0 to 100; its destructor clears the pointer that all copies of
 * its handle share.
 */
#include "framework/detail/ProgressBarWidget.h"

ProgressBarWidget::ProgressBarWidget(QWidget* parent)
    : QProgressBar(parent), m_handle(std::make_shared<ProgressBarWidget*>(this)) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
}

ProgressBarWidget::~ProgressBarWidget() {
    *m_handle = nullptr;
}
