#pragma once

class QMenu;
class QPoint;

// Shows a popup menu without a nested event loop, as the system-menu stand-in
// does: the menu deletes itself once closed, and the caller returns at once.
class ContextMenu {
public:
    static void Popup(QMenu* menu, const QPoint& globalPosition);
};
