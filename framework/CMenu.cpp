/*
 * Keeps the menu's items in a plain vector, in the order they were appended.
 */
#include "framework/CMenu.h"

void CMenu::AppendSeparator() {
    m_items.push_back({0, {}, true});
}

void CMenu::AppendItem(unsigned commandId, const std::string& text) {
    m_items.push_back({commandId, text, false});
}

void CMenu::RemoveItem(unsigned commandId) {
    // Separators are stored with command number 0, so without the separator test RemoveItem(0)
    // would take them out too.
    std::erase_if(m_items, [commandId](const Item& item) { return !item.separator && item.commandId == commandId; });
}

void CMenu::RemoveAllItems() {
    m_items.clear();
}

const std::vector<CMenu::Item>& CMenu::GetItems() const {
    return m_items;
}
