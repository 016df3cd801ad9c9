#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <vector>

// Keeps controls anchored to the right and bottom edges of a resizable
// dialog: each is placed from its template box and how far the dialog has
// grown beyond its template size.
class AnchorLayout {
public:
    // Records `control` at `box` when its styles anchor it anywhere.
    void Add(QWidget* control, const QRect& box, std::uint32_t styles);
    void SetBaseSize(const QSize& size);
    void Apply(const QSize& size) const;

private:
    struct Anchored {
        QPointer<QWidget> control;
        QRect box;
        std::uint32_t styles;
    };

    std::vector<Anchored> m_controls;
    QSize m_base;
};
