#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// A set of file names kept compactly, for a follower that must know every
// name it has taken however many arrive: the names' bytes lie side by side
// in blocks, and a table holds where each begins, so that a name costs
// little more than its own bytes (about 60 bytes for a 26-byte name, with
// its place in the table). Each name carries a mark: the round of listing
// that last saw it, so that names no listing saw any more can be let go.
class NameSet {
public:
    NameSet();
    ~NameSet();
    NameSet(NameSet&&) noexcept;
    NameSet& operator=(NameSet&&) noexcept;

    bool Contains(std::string_view name) const;
    // Adds `name` marked with `mark`; false when it was there already (its
    // mark is then set).
    bool Insert(std::string_view name, std::uint32_t mark);
    // Sets the mark of `name`; false when it is not in the set.
    bool Mark(std::string_view name, std::uint32_t mark);
    bool Erase(std::string_view name);
    // Lets go of every name whose mark is not `mark`.
    std::size_t EraseUnmarked(std::uint32_t mark);

    std::size_t Size() const { return m_size; }
    // Every name, in no particular order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : m_slots)
            if (slot.offset > kErased) visit(NameAt(slot.offset));
    }

private:
    static constexpr std::uint32_t kEmpty = 0;
    static constexpr std::uint32_t kErased = 1;

    struct Slot {
        std::uint32_t offset = kEmpty;  // where the name lies in the blocks
        std::uint32_t hash = 0;
        std::uint32_t mark = 0;
    };

    std::string_view NameAt(std::uint32_t offset) const;
    std::uint32_t Store(std::string_view name);
    // The slot that holds `name`, or else the free slot where it would go.
    std::size_t Find(std::string_view name, std::uint32_t hash, bool& found) const;
    void Rehash(std::size_t slotCount);
    void Compact();

    std::vector<Slot> m_slots;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::uint32_t m_used = 0;  // bytes taken in the blocks, as a position
    std::size_t m_size = 0;
    std::size_t m_erased = 0;       // slots marked erased
    std::size_t m_erasedBytes = 0;  // block bytes of names let go
};
