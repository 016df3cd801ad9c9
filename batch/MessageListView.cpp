/*
 * Keeps the message list's order and filter as lists of row numbers, which are places in reading
 * order and index the rows, sort keys and filter cells alike. The sorted list holds every row and
 * the shown list those that pass the filter, both ordered by Before. Each change brings keys and
 * cells up to date first, then the two lists, and last compares the old shown list with the new
 * one to tell where the rows went.
 */
#include "batch/MessageListView.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The index is not checked: callers first rule out -1, and SetSort keeps out columns past the end.
MessageColumn ColumnAt(int column) {
    return kMessageColumns[static_cast<std::size_t>(column)].column;
}

}  // namespace

void MessageListView::Clear() {
    *this = MessageListView{};
}

void MessageListView::ClearRows() {
    m_rows.clear();
    m_sorted.clear();
    m_shown.clear();
    m_keys.clear();
    m_cells.clear();
    m_messages = 0;
    m_countFrom = kNotCounting;
    m_counted = {};
}

// Keys are compared both ways, and a tie falls to the row number, so no two different rows are
// equal. Rows 2 and 5 with equal keys stay in that order ascending and descending.
bool MessageListView::Before(std::uint32_t a, std::uint32_t b) const {
    if (m_sortColumn >= 0) {
        if (SortKey::Before(m_keys[a], m_keys[b], m_ascending)) return true;
        if (SortKey::Before(m_keys[b], m_keys[a], m_ascending)) return false;
    }
    return a < b;
}

// Without a filter the cells may be missing or blank, so the empty test must come before they are
// indexed.
bool MessageListView::Passes(std::uint32_t row) const {
    return m_filter.IsEmpty() || m_filter.Matches(m_rows[row], m_cells[row]);
}

// Keys before `from` are kept and the rest made anew; 0 remakes them all, as a new sort column
// needs.
void MessageListView::MakeKeys(std::size_t from) {
    m_keys.resize(from);
    if (m_sortColumn < 0) return;
    const MessageColumn column = ColumnAt(m_sortColumn);
    for (std::size_t row = from; row < m_rows.size(); ++row) m_keys.push_back(m_columns.Key(m_rows[row], column));
}

void MessageListView::MakeCells(std::size_t from) {
    m_cells.resize(from);
    if (m_filter.IsEmpty()) return;
    for (std::size_t row = from; row < m_rows.size(); ++row)
        m_cells.push_back(MessageFilter::Cells(m_rows[row], m_columns));
}

void MessageListView::Refilter() {
    m_shown.clear();
    for (const std::uint32_t row : m_sorted)
        if (Passes(row)) m_shown.push_back(row);
}

// Inverts the shown list into a place for each row, then looks up the old rows. Before {0, 1, 2}
// and now {0, 2, 3}, the moves are 0, -1, 1 with a count of 3, and `appendedOnly` is false because
// row 2 moved up.
RowMoves MessageListView::MovesFrom(const std::vector<std::uint32_t>& before) const {
    std::vector<int> placeOf(m_rows.size(), -1);
    for (std::size_t place = 0; place < m_shown.size(); ++place) placeOf[m_shown[place]] = static_cast<int>(place);
    RowMoves moves;
    moves.count = static_cast<int>(m_shown.size());
    moves.moves.reserve(before.size());
    bool kept = true;
    for (std::size_t place = 0; place < before.size(); ++place) {
        const int now = before[place] < placeOf.size() ? placeOf[before[place]] : -1;
        moves.moves.push_back(now);
        kept = kept && now == static_cast<int>(place);
    }
    moves.appendedOnly = kept;
    return moves;
}

RowMoves MessageListView::Add(std::vector<MessageRow> rows) {
    const std::size_t from = m_rows.size();
    if (rows.empty()) return MovesFrom(m_shown);
    for (MessageRow& row : rows) {
        if (row.message) ++m_messages;
        // Before the push, the size is this row's own reading place. kNotCounting is the largest
        // size_t, so no row reaches it.
        if (m_rows.size() >= m_countFrom) m_counted.Add(m_columns.Marks(row));
        m_rows.push_back(std::move(row));
    }
    // Before and Passes index keys and cells by row number, so both must cover the new rows before
    // the sort and the filter run.
    MakeKeys(from);
    MakeCells(from);
    std::vector<std::uint32_t> added(m_rows.size() - from);
    std::iota(added.begin(), added.end(), static_cast<std::uint32_t>(from));
    std::sort(added.begin(), added.end(), [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
    const std::vector<std::uint32_t> shownBefore = m_shown;
    MergeInto(m_sorted, added);
    std::vector<std::uint32_t> passed;
    for (const std::uint32_t row : added)
        if (Passes(row)) passed.push_back(row);
    MergeInto(m_shown, passed);
    return MovesFrom(shownBefore);
}

// Each new row's place is found by a binary search from the last one's, and
// the runs between are copied whole.
void MessageListView::MergeInto(std::vector<std::uint32_t>& order, const std::vector<std::uint32_t>& added) const {
    // `added` must be in Before's order, since each search starts where the last one ended. With
    // ascending keys 10 and 30 for rows 0 and 1, adding rows 2 and 3 with keys 20 and 40 gives {0,
    // 2, 1, 3}.
    if (added.empty()) return;
    std::vector<std::uint32_t> merged;
    merged.reserve(order.size() + added.size());
    auto from = order.cbegin();
    for (const std::uint32_t row : added) {
        const auto at = std::upper_bound(from, order.cend(), row,
                                         [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
        merged.insert(merged.end(), from, at);
        merged.push_back(row);
        from = at;
    }
    merged.insert(merged.end(), from, order.cend());
    order.swap(merged);
}

RowMoves MessageListView::SetSort(int column, bool ascending) {
    if (column < 0 || static_cast<std::size_t>(column) >= kMessageColumns.size()) column = -1;
    const std::vector<std::uint32_t> before = m_shown;
    m_sortColumn = column;
    m_ascending = ascending;
    MakeKeys(0);
    m_sorted.resize(m_rows.size());
    std::iota(m_sorted.begin(), m_sorted.end(), 0u);
    std::sort(m_sorted.begin(), m_sorted.end(), [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
    Refilter();
    return MovesFrom(before);
}

RowMoves MessageListView::SetFilter(std::string_view text) {
    const std::vector<std::uint32_t> before = m_shown;
    const bool hadCells = !m_filter.IsEmpty();
    m_filter = MessageFilter(text);
    // Cells depend on the row and the columns, not on the filter text, so going from one filter to
    // another keeps them. MakeCells tests the filter, so the new one must be set by now.
    if (!hadCells) MakeCells(0);
    if (m_filter.IsEmpty()) m_cells.clear();
    Refilter();
    return MovesFrom(before);
}

// Only Kind, Position and Status read the message as the tab on show does.
RowMoves MessageListView::SetColumns(const MessageColumns& columns) {
    m_columns = columns;
    Recount();
    // This must come before SetSort below, which filters again and reads the cells.
    MakeCells(0);
    if (m_sortColumn >= 0) {
        const MessageColumn sorted = ColumnAt(m_sortColumn);
        if (sorted == MessageColumn::Kind || sorted == MessageColumn::Position || sorted == MessageColumn::Status)
            return SetSort(m_sortColumn, m_ascending);
    }
    const std::vector<std::uint32_t> before = m_shown;
    Refilter();
    return MovesFrom(before);
}

void MessageListView::CountMarksFrom(std::size_t row) {
    m_countFrom = row;
    Recount();
}

void MessageListView::Recount() {
    m_counted = {};
    for (std::size_t row = m_countFrom; row < m_rows.size(); ++row) m_counted.Add(m_columns.Marks(m_rows[row]));
}

// In reading order the newest is the last; a sort may put it anywhere.
int MessageListView::NewestShownPlace() const {
    if (m_shown.empty()) return -1;
    if (m_sortColumn < 0) return static_cast<int>(m_shown.size()) - 1;
    // Row numbers rise in reading order, so the largest is the newest: shown {4, 9, 2} gives place
    // 1.
    return static_cast<int>(std::max_element(m_shown.begin(), m_shown.end()) - m_shown.begin());
}
