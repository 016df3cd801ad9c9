#pragma once

#include <algorithm>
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

// Leaves exactly the groups of `enabled` enabled: what a decode does to a page
// before it writes the fields. A group that stays enabled is never disabled on
// the way, so a decode of the kind already shown repaints no group.
template <class Key, class Keys>
void ApplyGroups(CDialog& page, std::span<const ControlGroup<Key>> table, const Keys& enabled) {
    for (const ControlGroup<Key>& row : table)
        if (std::find(enabled.begin(), enabled.end(), row.key) == enabled.end())
            EnableControls(page, row.controls, false);
    for (const Key key : enabled)
        for (const ControlGroup<Key>& row : table)
            if (row.key == key) EnableControls(page, row.controls, true);
}
