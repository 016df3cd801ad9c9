#pragma once

#include <span>

class CDialog;

// Enables or disables, shows or hides each listed control of `page`, in list
// order. A page's control groups and battery arrangements are such lists.
void EnableControls(CDialog& page, std::span<const int> controls, bool enable);
void ShowControls(CDialog& page, std::span<const int> controls, bool show);

// One row of a page's table of control lists, named by what selects it.
template <class Key>
struct ControlGroup {
    Key key;
    std::span<const int> controls;
};

// Disables every group of `table`, then enables the groups of `enabled` in
// their order: what a decode does to a page before it writes the fields.
template <class Key, class Keys>
void ApplyGroups(CDialog& page, std::span<const ControlGroup<Key>> table, const Keys& enabled) {
    for (const ControlGroup<Key>& row : table) EnableControls(page, row.controls, false);
    for (const Key key : enabled)
        for (const ControlGroup<Key>& row : table)
            if (row.key == key) EnableControls(page, row.controls, true);
}
