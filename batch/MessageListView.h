#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "batch/MessageColumns.h"
#include "batch/MessageFilter.h"
#include "batch/MessageRow.h"
#include "batch/SortKey.h"

// Where the rows a list showed went after a change: moves[old] is the row's
// new place, or -1 where the filter took it away; `count` rows show now.
// Rows new to the list have no old place.
struct RowMoves {
    std::vector<int> moves;
    int count = 0;
    bool appendedOnly = false;  // the old rows kept their places; new ones came last
};

// The message list's rows without a window: every row read, in reading
// order, and those shown, in the order of the sort column and through the
// filter. Rows read while the list is sorted are merged into its order, so
// a poll costs a search of the order for each new row and one copy of it,
// never a sort of the whole list.
class MessageListView {
public:
    void Clear();
    // Every row goes; the sort, the filter and the reading stay.
    void ClearRows();
    RowMoves Add(std::vector<MessageRow> rows);
    // A column of kMessageColumns, or -1 for reading order. Equal keys keep
    // their reading order, in either direction.
    RowMoves SetSort(int column, bool ascending);
    RowMoves SetFilter(std::string_view text);
    // The reading of the tab on show and the bias: texts and keys follow.
    RowMoves SetColumns(const MessageColumns& columns);
    // Counts the marks of the rows read from reading place `row` on (those
    // that arrive while the list follows a folder), in the columns' reading,
    // whatever the filter shows; ClearRows stops the count.
    void CountMarksFrom(std::size_t row);
    const MessageMarks::Counts& CountedMarks() const { return m_counted; }
    // The place of the newest row shown: the one read last of those the
    // filter lets through, wherever the sort puts it; -1 when none is shown.
    int NewestShownPlace() const;

    std::size_t ShownCount() const { return m_shown.size(); }
    std::size_t TotalCount() const { return m_rows.size(); }
    std::size_t MessageCount() const { return m_messages; }
    const MessageRow& Shown(std::size_t place) const { return m_rows[m_shown[place]]; }
    // A row by its place in reading order, shown or not.
    const MessageRow& Row(std::size_t index) const { return m_rows[index]; }
    const MessageColumns& Columns() const { return m_columns; }
    int SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_ascending; }
    bool IsFiltered() const { return !m_filter.IsEmpty(); }

private:
    static constexpr std::size_t kNotCounting = static_cast<std::size_t>(-1);

    void Recount();
    bool Before(std::uint32_t a, std::uint32_t b) const;
    bool Passes(std::uint32_t row) const;
    void MakeKeys(std::size_t from);
    void MakeCells(std::size_t from);
    void Refilter();
    RowMoves MovesFrom(const std::vector<std::uint32_t>& before) const;

    void MergeInto(std::vector<std::uint32_t>& order, const std::vector<std::uint32_t>& added) const;

    // A deque: growing it never moves the rows already read.
    std::deque<MessageRow> m_rows;
    std::vector<std::uint32_t> m_sorted;  // every row, in the sort order
    std::vector<std::uint32_t> m_shown;   // those the filter lets through, in the same order
    std::vector<SortKey> m_keys;          // of the sort column, by row
    std::vector<MessageCells> m_cells;    // by row, while a filter is set
    std::size_t m_messages = 0;
    std::size_t m_countFrom = kNotCounting;
    MessageMarks::Counts m_counted;
    MessageColumns m_columns{MapFamily::Zeb3, 0, 0};
    MessageFilter m_filter;
    int m_sortColumn = -1;
    bool m_ascending = true;
};
