/*
 * Opens a menu that must be heap-allocated, since closing deletes it.
 */
#include "framework/detail/ContextMenu.h"

#include <QMenu>

void ContextMenu::Popup(QMenu* menu, const QPoint& globalPosition) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}
