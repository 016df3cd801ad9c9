/*
 * Keeps the entries in the order appended; a separator is stored with command 0 and no text.
 */
#include "framework/CMenu.h"

void CMenu::AppendSeparator() {
    m_items.push_back({0, {}, true});
}

void CMenu::AppendItem(unsigned commandId, const std::string& text) {
    m_items.push_back({commandId, text, false});
}

const std::vector<CMenu::Item>& CMenu::GetItems() const {
    return m_items;
}
