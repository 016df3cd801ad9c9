/*
 * Holds a short list of groups in place, filled through Add or a braced list and read by iteration
 * or index. The count alone says how many items are held; the slots after it keep a default value
 * that may equal a real group.
 */
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// The control groups a decode enables, in the order it enables them. A fixed
// array keeps the per-keystroke decode free of allocations.
template <typename Group, std::size_t Capacity = 4>
class GroupList {
public:
    constexpr GroupList() = default;
    constexpr GroupList(std::initializer_list<Group> groups) {
        for (Group group : groups) Add(group);
    }

    constexpr void Add(Group group) {
        // A group beyond Capacity is dropped without a sign, so Capacity must cover the longest
        // list.
        if (m_count < Capacity) m_items[m_count++] = group;
    }
    constexpr std::size_t size() const { return m_count; }
    constexpr bool empty() const { return m_count == 0; }
    constexpr const Group* begin() const { return m_items.data(); }
    constexpr const Group* end() const { return m_items.data() + m_count; }
    // The index must be below size(); it is not checked here.
    constexpr Group operator[](std::size_t index) const { return m_items[index]; }

    friend constexpr bool operator==(const GroupList& left, const GroupList& right) {
        if (left.m_count != right.m_count) return false;
        for (std::size_t i = 0; i < left.m_count; ++i)
            if (left.m_items[i] != right.m_items[i]) return false;
        return true;
    }

private:
    std::array<Group, Capacity> m_items{};
    std::size_t m_count = 0;
};
