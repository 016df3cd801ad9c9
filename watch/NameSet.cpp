/*
 * Keeps names in an open-addressed hash table whose slots hold 32-bit positions into append-only
 * blocks. Lookups, insertions and erasures all go through one linear probe, which relies on there
 * being at least one empty slot. Erasing only marks the slot and counts the bytes lost; a rehash
 * drops the marked slots, and a compaction, started by EraseUnmarked alone, drops the bytes as
 * well.
 */
#include "watch/NameSet.h"

#include <cstring>
#include <utility>
#include <stdexcept>
#include <string>

#include "watch/ContentHash.h"

namespace {

// Blocks of 1 MiB, so that growing never copies the names; a name never
// spans two blocks. Each name is stored after two bytes of its length.
constexpr std::uint32_t kBlockBits = 20;
constexpr std::uint32_t kBlockSize = std::uint32_t{1} << kBlockBits;
constexpr std::size_t kLengthBytes = 2;
constexpr std::size_t kLongestName = 0xFFFF;
// A power of two, and growth doubles it, so that `size - 1` works as the mask in Find.
constexpr std::size_t kFirstSlotCount = 1024;

std::uint32_t HashOf(std::string_view name) {
    return static_cast<std::uint32_t>(ContentHash(name) >> 32);
}

}  // namespace

NameSet::NameSet() : m_slots(kFirstSlotCount) {
    // Positions 0 and 1 stand for an empty and an erased slot.
    m_blocks.push_back(std::make_unique<char[]>(kBlockSize));
    // Starting at 2 keeps every stored name's position apart from kEmpty and kErased.
    m_used = 2;
}

NameSet::~NameSet() = default;
// A moved-from set has no slots left, so it may only be assigned to or destroyed.
NameSet::NameSet(NameSet&&) noexcept = default;
NameSet& NameSet::operator=(NameSet&&) noexcept = default;

std::string_view NameSet::NameAt(std::uint32_t offset) const {
    // The high 12 bits choose the block and the low 20 the byte in it: 0x100005 is byte 5 of block
    // 1.
    const char* at = m_blocks[offset >> kBlockBits].get() + (offset & (kBlockSize - 1));
    // The casts to unsigned char keep a length byte of 0x80 or more from being read as negative. A
    // length of 300 is stored as 0x2C, 0x01 and read back as 44 + 256.
    const std::size_t length = static_cast<unsigned char>(at[0]) |
                               static_cast<std::size_t>(static_cast<unsigned char>(at[1])) << 8;
    return {at + kLengthBytes, length};
}

std::uint32_t NameSet::Store(std::string_view name) {
    if (name.size() > kLongestName) throw std::length_error("file name too long");
    const std::size_t needed = kLengthBytes + name.size();
    if ((m_used & (kBlockSize - 1)) + needed > kBlockSize) {
        // 4096 blocks of 1 MiB are all that a 32-bit position can reach.
        if (m_blocks.size() >= (std::size_t{1} << (32 - kBlockBits)))
            throw std::length_error("too many file names");
        m_blocks.push_back(std::make_unique<char[]>(kBlockSize));
        m_used = static_cast<std::uint32_t>((m_blocks.size() - 1) << kBlockBits);
    }
    const std::uint32_t offset = m_used;
    char* at = m_blocks[offset >> kBlockBits].get() + (offset & (kBlockSize - 1));
    at[0] = static_cast<char>(name.size() & 0xFF);
    at[1] = static_cast<char>(name.size() >> 8);
    std::memcpy(at + kLengthBytes, name.data(), name.size());
    m_used += static_cast<std::uint32_t>(needed);
    return offset;
}

std::size_t NameSet::Find(std::string_view name, std::uint32_t hash, bool& found) const {
    const std::size_t mask = m_slots.size() - 1;
    // Remembers the first erased slot, with the table size standing for none. The search must
    // still go on to an empty slot, since the name may lie further along.
    std::size_t free = m_slots.size();
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = m_slots[index];
        if (slot.offset == kEmpty) {
            found = false;
            return free < m_slots.size() ? free : index;
        }
        if (slot.offset == kErased) {
            if (free == m_slots.size()) free = index;
            continue;
        }
        // Comparing hashes first spares a look into the blocks for most other names.
        if (slot.hash == hash && NameAt(slot.offset) == name) {
            found = true;
            return index;
        }
    }
}

bool NameSet::Contains(std::string_view name) const {
    bool found = false;
    Find(name, HashOf(name), found);
    return found;
}

bool NameSet::Insert(std::string_view name, std::uint32_t mark) {
    const std::uint32_t hash = HashOf(name);
    bool found = false;
    std::size_t index = Find(name, hash, found);
    if (found) {
        m_slots[index].mark = mark;
        return false;
    }
    // Keep a quarter of the slots empty, so that a search ends soon.
    if ((m_size + m_erased + 1) * 4 > m_slots.size() * 3) {
        // Erased slots count towards the load but not towards growth. With 1024 slots the 769th
        // used slot triggers this: 700 names and 68 erased slots double the table, while 300 names
        // and 468 erased slots only have it rebuilt at the same size.
        Rehash((m_size + 1) * 2 > m_slots.size() ? m_slots.size() * 2 : m_slots.size());
        // The index found before belongs to the table that was replaced.
        index = Find(name, hash, found);
    }
    if (m_slots[index].offset == kErased) --m_erased;
    m_slots[index] = Slot{Store(name), hash, mark};
    ++m_size;
    return true;
}

bool NameSet::Mark(std::string_view name, std::uint32_t mark) {
    bool found = false;
    const std::size_t index = Find(name, HashOf(name), found);
    if (found) m_slots[index].mark = mark;
    return found;
}

bool NameSet::Erase(std::string_view name) {
    bool found = false;
    const std::size_t index = Find(name, HashOf(name), found);
    if (!found) return false;
    m_erasedBytes += kLengthBytes + name.size();
    // Marked erased rather than empty, since an empty slot would end the search for names placed
    // beyond it.
    m_slots[index].offset = kErased;
    --m_size;
    ++m_erased;
    return true;
}

std::size_t NameSet::EraseUnmarked(std::uint32_t mark) {
    std::size_t count = 0;
    for (Slot& slot : m_slots) {
        // One test passes over both empty and erased slots, as their values are 0 and 1.
        if (slot.offset <= kErased || slot.mark == mark) continue;
        m_erasedBytes += kLengthBytes + NameAt(slot.offset).size();
        slot.offset = kErased;
        ++count;
    }
    m_size -= count;
    m_erased += count;
    // Names let go leave holes; once they are half the blocks, copy the rest.
    if (m_erasedBytes * 2 > m_used) Compact();
    return count;
}

// A table of `slotCount` slots for the same names, without erased slots.
void NameSet::Rehash(std::size_t slotCount) {
    // Only slots move; the names stay in their blocks, so positions and stored hashes remain
    // valid.
    const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slotCount));
    m_erased = 0;
    for (const Slot& slot : old) {
        if (slot.offset <= kErased) continue;
        bool found = false;
        m_slots[Find(NameAt(slot.offset), slot.hash, found)] = slot;
    }
}

// Copies the names that remain into fresh blocks.
void NameSet::Compact() {
    NameSet fresh;
    // The same slot count leaves room for every name without a rehash on the way.
    fresh.m_slots.assign(m_slots.size(), Slot{});
    for (const Slot& slot : m_slots) {
        if (slot.offset <= kErased) continue;
        bool found = false;
        // This view points into the old blocks, which live until the final move replaces them.
        const std::string_view name = NameAt(slot.offset);
        const std::size_t index = fresh.Find(name, slot.hash, found);
        fresh.m_slots[index] = Slot{fresh.Store(name), slot.hash, slot.mark};
        ++fresh.m_size;
    }
    *this = std::move(fresh);
}
