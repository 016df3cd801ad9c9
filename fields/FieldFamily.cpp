#include "fields/FieldFamily.h"

#include <algorithm>

FieldFamily::FieldFamily(std::string_view key, ReadingTab tab, FieldCondition present,
                         std::span<const FieldRow> rows, std::span<const FieldSection> sections)
    : m_key(key), m_tab(tab), m_present(present), m_rows(rows), m_sections(sections) {
    for (const FieldRow& row : m_rows) {
        m_pageOrder.push_back(&row);
        if (!m_positionSection && Uses(row.uses, FieldUse::Position))
            m_positionSection = row.place.section;
    }
    std::stable_sort(m_pageOrder.begin(), m_pageOrder.end(),
                     [](const FieldRow* left, const FieldRow* right) {
                         if (left->place.section != right->place.section)
                             return left->place.section < right->place.section;
                         return left->place.line < right->place.line;
                     });
}

bool FieldFamily::Present(const FieldRecord& record) const {
    return m_present == nullptr || m_present(record);
}

bool FieldFamily::Shows(std::size_t section, const FieldRecord& record) const {
    const FieldCondition shown = m_sections[section].shown;
    return shown == nullptr || shown(record);
}

bool FieldFamily::Carries(const FieldRow& row, const FieldRecord& record) const {
    return Shows(row.place.section, record) && (row.only == nullptr || row.only(record));
}
