#pragma once

#include <string>
#include <vector>

// The items a program appends to a dialog's system menu. The framework shows
// them, after its own Close item, in a popup menu on a right-click in the
// dialog's free area and on Alt+Space.
class CMenu {
public:
    struct Item {
        unsigned commandId = 0;
        std::string text;  // "&" before a letter marks its mnemonic
        bool separator = false;
    };

    void AppendSeparator();
    void AppendItem(unsigned commandId, const std::string& text);
    // Removes every item with this command number.
    void RemoveItem(unsigned commandId);
    void RemoveAllItems();

    const std::vector<Item>& GetItems() const;

private:
    std::vector<Item> m_items;
};
