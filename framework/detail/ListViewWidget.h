#pragma once

#include <QColor>
#include <QIcon>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "framework/DialogUnits.h"

// A list in report view: column headings over rows of cells, whole rows
// selected, several with Shift or Ctrl. It keeps no texts: its model asks
// for each cell as it is drawn, so a count of rows costs nothing to set.
// Moves of the current row and clicks on headings made by the user are
// reported; the program's own changes are not.
class ListViewWidget : public QTableView {
public:
    using CellText = std::function<QString(int row, int column)>;

    // A marked row, unless it is selected, is dark red on a pale red,
    // legible beside the plain rows, with the style's warning sign before
    // its first cell, so that colour is not its only sign.
    static QColor MarkTextColour();
    static QColor MarkBackgroundColour();
    QIcon MarkSign() const;

    ListViewWidget(QWidget* parent, const DialogUnits& units);
    ~ListViewWidget() override;

    int InsertColumn(int index, const QString& heading, int widthInDialogUnits, bool rightAligned);
    int ColumnCount() const;
    QString Heading(int column) const;
    void SetRowCount(int count);
    // The rows were put in another order, some taken away and some added:
    // row r is now row moves[r] (-1: gone), of `count`. The current row and
    // the selection go with their rows, and nothing is reported.
    void MoveRows(const std::vector<int>& moves, int count);
    int RowCount() const;
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int pixels);
    int CurrentRow() const;
    void SetCurrentRow(int row);
    std::vector<int> SelectedRows() const;
    void SetSortIndicator(int column, bool ascending);
    void Redraw(int firstRow, int lastRow);
    // The text a cell shows, as its model gives it to be drawn.
    QString CellTextAt(int row, int column) const;

    // Holds this widget while it exists and nullptr afterwards.
    std::shared_ptr<ListViewWidget*> Handle() const;

    CellText cellText;
    CellText cellToolTip;
    std::function<bool(int row)> rowMarked;
    std::function<void()> onUserCurrentChange;
    std::function<void(int column)> onColumnClick;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class Model;

    void OnHeadingClicked(int column);

    Model* m_model;
    DialogUnits m_units;
    std::shared_ptr<ListViewWidget*> m_handle;
    bool m_programmatic = false;
    mutable QIcon m_markSign;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};
