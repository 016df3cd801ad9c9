/*
 * Shows a table that stores no cell text: the model holds only the columns and a row count, and
 * asks the view's callbacks for texts and marks whenever Qt wants to draw. Changes go through the
 * view's methods into the model, which announces them to Qt so that selection and scrolling stay
 * in step. While the program itself changes rows, columns or the current row, m_programmatic is
 * set, and onUserCurrentChange stays silent. A row can be current only once there is a column,
 * since Qt addresses cells rather than rows.
 */
#include "framework/detail/ListViewWidget.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include <QScopedValueRollback>
#include "framework/detail/ToolTipTracker.h"

class ListViewWidget::Model : public QAbstractTableModel {
public:
    struct Column {
        QString heading;
        bool rightAligned = false;
    };

    // The view is also the QObject parent, so the model is deleted along with it.
    Model(ListViewWidget& view) : QAbstractTableModel(&view), m_view(view) {}

    // The table is flat: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_view.cellText ? m_view.cellText(index.row(), index.column()) : QString();
        if (role == Qt::TextAlignmentRole) return AlignmentOf(index.column());
        // The colours cover the whole row, but the sign appears in the first column only.
        const bool markRole = role == Qt::BackgroundRole || role == Qt::ForegroundRole ||
                              (role == Qt::DecorationRole && index.column() == 0);
        if (markRole && m_view.rowMarked && m_view.rowMarked(index.row())) {
            if (role == Qt::DecorationRole) return m_view.MarkSign();
            return role == Qt::BackgroundRole ? MarkBackgroundColour() : MarkTextColour();
        }
        // An empty value leaves the drawing to the view's defaults, so unmarked rows keep their
        // alternating colours.
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount({})) return {};
        if (role == Qt::DisplayRole) return m_columns[static_cast<std::size_t>(section)].heading;
        if (role == Qt::TextAlignmentRole) return AlignmentOf(section);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    int InsertColumn(int index, Column column) {
        // Out-of-range positions go to the nearest end: with 3 columns, 9 appends at 3 and -1
        // inserts at 0. The position really used is returned.
        index = std::clamp(index, 0, columnCount({}));
        beginInsertColumns({}, index, index);
        m_columns.insert(m_columns.begin() + index, std::move(column));
        endInsertColumns();
        return index;
    }

    const Column& ColumnAt(int column) const { return m_columns[static_cast<std::size_t>(column)]; }

    // Rows come and go at the end, so the rows that stay keep their
    // selection and the current row stays where it is.
    void SetRowCount(int count) {
        count = std::max(count, 0);
        if (count > m_rows) {
            // The range is inclusive and is announced before m_rows changes: growing from 5 to 8
            // adds rows 5 to 7.
            beginInsertRows({}, m_rows, count - 1);
            m_rows = count;
            endInsertRows();
        } else if (count < m_rows) {
            // Shrinking from 8 to 5 removes rows 5 to 7; Qt drops their persistent indexes between
            // the begin and end calls.
            beginRemoveRows({}, count, m_rows - 1);
            m_rows = count;
            endRemoveRows();
        }
    }

    // Persistent indexes (the current row, the selection) follow their rows.
    void MoveRows(const std::vector<int>& moves, int count) {
        // moves[old] is the new place of row old. With moves {1, -1, 0} and a count of 2, row 0
        // becomes 1, row 1 goes and row 2 becomes 0.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        // Set before the loop, because index() checks its row against rowCount and would refuse
        // rows beyond the former count.
        m_rows = std::max(count, 0);
        for (const QModelIndex& old : before) {
            const int row = old.row() >= 0 && static_cast<std::size_t>(old.row()) < moves.size()
                                ? moves[static_cast<std::size_t>(old.row())]
                                : -1;
            // A row with no entry in moves, or with a target outside the new count, gets an
            // invalid index and so loses its selection or current state.
            after.append(row >= 0 && row < m_rows ? index(row, old.column()) : QModelIndex());
        }
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    void Changed(int firstRow, int lastRow) {
        // Clamps to the rows there are: with 10 rows, -5 to 99 becomes 0 to 9. With no rows
        // lastRow is -1, so nothing is announced.
        firstRow = std::max(firstRow, 0);
        lastRow = std::min(lastRow, m_rows - 1);
        if (firstRow > lastRow || m_columns.empty()) return;
        emit dataChanged(index(firstRow, 0), index(lastRow, columnCount({}) - 1), {Qt::DisplayRole});
    }

private:
    QVariant AlignmentOf(int column) const {
        // Cells and headings share this, so a heading lines up with its column; an unknown column
        // counts as left-aligned.
        const bool right = column >= 0 && column < columnCount({}) && ColumnAt(column).rightAligned;
        return QVariant::fromValue(Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }

    ListViewWidget& m_view;
    std::vector<Column> m_columns;
    int m_rows = 0;
};

QColor ListViewWidget::MarkTextColour() {
    return QColor(0x8B, 0x00, 0x00);
}

QColor ListViewWidget::MarkBackgroundColour() {
    return QColor(0xFF, 0xDD, 0xD6);
}

// The style's own warning sign, a shape that says what the colour says.
QIcon ListViewWidget::MarkSign() const {
    // Fetched on first use and then kept, since data asks for it each time a marked row's first
    // cell is drawn.
    if (m_markSign.isNull()) m_markSign = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    return m_markSign;
}

ListViewWidget::ListViewWidget(QWidget* parent, const DialogUnits& units)
    : QTableView(parent), m_model(new Model(*this)), m_units(units),
      m_handle(std::make_shared<ListViewWidget*>(this)) {
    // Must come before the connection to selectionModel() below: setModel gives the view a new
    // selection model, and a connection to the earlier one would hear nothing.
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list, as it leaves any other control.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One height for every row: the view then never measures a row, and
    // any number of rows scrolls at once.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Taken from the font once, at construction: a font 16 pixels high gives rows of 20.
    rows->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* headings = horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setHighlightSections(false);
    // The last column fills the space left over, so its width follows the view's rather than the
    // number it was given.
    headings->setStretchLastSection(true);
    headings->setTextElideMode(Qt::ElideRight);
    connect(headings, &QHeaderView::sectionClicked, this, [this](int column) { OnHeadingClicked(column); });
    // Fires for a change of row, not for a move between cells of the same row.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_programmatic && onUserCurrentChange) onUserCurrentChange();
    });
}

// Whoever holds a copy of the handle then reads null instead of a pointer to a deleted widget.
ListViewWidget::~ListViewWidget() {
    *m_handle = nullptr;
}

int ListViewWidget::InsertColumn(int index, const QString& heading, int widthInDialogUnits, bool rightAligned) {
    // The rollback restores the previous value rather than false, so nested uses do not end the
    // silence early.
    const QScopedValueRollback<bool> programmatic(m_programmatic, true);
    const int inserted = m_model->InsertColumn(index, {heading, rightAligned});
    setColumnWidth(inserted, m_units.ToPixelsX(widthInDialogUnits));
    return inserted;
}

int ListViewWidget::ColumnCount() const {
    return m_model->columnCount({});
}

QString ListViewWidget::Heading(int column) const {
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// A current row that goes leaves no row current, rather than a neighbour
// the user never chose.
void ListViewWidget::SetRowCount(int count) {
    const QScopedValueRollback<bool> programmatic(m_programmatic, true);
    // Done before the rows go, because Qt's selection model would otherwise pick a neighbour
    // during the removal. With row 7 current and a count of 5 the current row is cleared; NoUpdate
    // leaves the selection of the remaining rows alone.
    if (CurrentRow() >= std::max(count, 0)) selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    m_model->SetRowCount(count);
}

void ListViewWidget::MoveRows(const std::vector<int>& moves, int count) {
    const QScopedValueRollback<bool> programmatic(m_programmatic, true);
    m_model->MoveRows(moves, count);
}

int ListViewWidget::ColumnWidth(int column) const {
    return column >= 0 && column < ColumnCount() ? columnWidth(column) : -1;
}

void ListViewWidget::SetColumnWidth(int column, int pixels) {
    // Takes pixels, unlike InsertColumn, which takes dialog units; an unknown column or a width of
    // 0 or less changes nothing.
    if (column >= 0 && column < ColumnCount() && pixels > 0) setColumnWidth(column, pixels);
}

int ListViewWidget::RowCount() const {
    return m_model->rowCount({});
}

int ListViewWidget::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ListViewWidget::SetCurrentRow(int row) {
    const QScopedValueRollback<bool> programmatic(m_programmatic, true);
    // Any row outside the list, such as -1, means no current row and no selection.
    if (row < 0 || row >= RowCount() || ColumnCount() == 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    // Stays in the current column, so the view need not scroll sideways; without a current cell
    // column() is -1, which becomes 0.
    const QModelIndex index = m_model->index(row, std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

// From the selection's ranges, not row by row: a whole list selected is one range.
std::vector<int> ListViewWidget::SelectedRows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    // Ranges come in no fixed order and may share rows. Sorting must come first, as unique drops
    // only adjacent equals: ranges 4-5 and 1-2 give 1, 2, 4, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListViewWidget::SetSortIndicator(int column, bool ascending) {
    // Remembered so that OnHeadingClicked can restore the arrow; a negative column hides it.
    m_sortColumn = column;
    m_sortAscending = ascending;
    QHeaderView* headings = horizontalHeader();
    headings->setSortIndicatorShown(column >= 0);
    if (column >= 0) headings->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ListViewWidget::Redraw(int firstRow, int lastRow) {
    m_model->Changed(firstRow, lastRow);
}

QString ListViewWidget::CellTextAt(int row, int column) const {
    // Asks the model as the drawing does, so the text matches what is shown; a cell outside the
    // table gives an empty string.
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

std::shared_ptr<ListViewWidget*> ListViewWidget::Handle() const {
    return m_handle;
}

// Home and End go to the first and last row, as in a list, not to the
// first and last cell of the row.
QModelIndex ListViewWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const int column = std::max(currentIndex().column(), 0);
    if (RowCount() > 0 && ColumnCount() > 0) {
        if (cursorAction == MoveHome) return m_model->index(0, column);
        if (cursorAction == MoveEnd) return m_model->index(RowCount() - 1, column);
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

// The view makes its first row current when it takes the focus without a
// current row; the row would then be current but not selected, and the
// first Down would pass over it. The first move selects the first row instead.
void ListViewWidget::focusInEvent(QFocusEvent* event) {
    // Read before the base class runs, since that call may itself make a row current.
    const bool hadCurrent = currentIndex().isValid();
    {
        const QScopedValueRollback<bool> programmatic(m_programmatic, true);
        QTableView::focusInEvent(event);
        if (!hadCurrent && selectionModel()->selection().isEmpty())
            selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
}

bool ListViewWidget::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() && cellToolTip ? cellToolTip(index.row(), index.column()) : QString();
    if (text.isEmpty()) {
        // Takes down the tip of the cell the mouse came from when this one has none.
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // visualRect is in viewport coordinates, hence viewport() as the widget; Qt hides the tip once
    // the mouse leaves that cell.
    QToolTip::showText(help->globalPos(), ToolTipTracker::AsShown(text), viewport(), visualRect(index));
    return true;
}

// The header turns its own arrow on a click; the arrow shows the order the
// program has set, so it is put back before the program hears of the click.
void ListViewWidget::OnHeadingClicked(int column) {
    SetSortIndicator(m_sortColumn, m_sortAscending);
    // A handler that sorts by this column moves the arrow by calling SetSortIndicator itself.
    if (onColumnClick) onColumnClick(column);
}
