/*
 * Computes each geometry from the recorded box and base size, not from the control's current
 * place, so repeated resizes never add up errors. The base size must be set before Apply.
 */
#include "framework/detail/AnchorLayout.h"

#include "framework/DialogTemplate.h"

namespace {

constexpr std::uint32_t kAnchors =
    kControlStretchWidth | kControlStretchHeight | kControlFollowRight | kControlFollowBottom;

}  // namespace

void AnchorLayout::Add(QWidget* control, const QRect& box, std::uint32_t styles) {
    if (styles & kAnchors) m_controls.push_back({control, box, styles});
}

void AnchorLayout::SetBaseSize(const QSize& size) {
    m_base = size;
}

void AnchorLayout::Apply(const QSize& size) const {
    const int dx = size.width() - m_base.width();
    const int dy = size.height() - m_base.height();
    for (const Anchored& anchored : m_controls) {
        // The QPointer turns null when its widget is destroyed.
        if (!anchored.control) continue;
        QRect box = anchored.box;
        // Following wins over stretching. With dx = 30, a box at x 10 of width 50 moves to x 40,
        // or stretches to width 80.
        if (anchored.styles & kControlFollowRight) box.translate(dx, 0);
        else if (anchored.styles & kControlStretchWidth) box.setWidth(std::max(box.width() + dx, 0));
        if (anchored.styles & kControlFollowBottom) box.translate(0, dy);
        else if (anchored.styles & kControlStretchHeight) box.setHeight(std::max(box.height() + dy, 0));
        anchored.control->setGeometry(box);
    }
}
