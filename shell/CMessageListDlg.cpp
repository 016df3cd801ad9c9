#include "shell/CMessageListDlg.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <utility>

#include "batch/MessageListExport.h"
#include "batch/MessageListReader.h"
#include "output/ReportFormats.h"
#include "framework/CFileDialog.h"
#include "framework/DataExchangeRoutines.h"
#include "framework/MessageBox.h"
#include "res/MessageListIds.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

constexpr int kReadTimer = 1;
// Often enough that rows appear as they are read, seldom enough that the
// window spends its time answering the operator.
constexpr int kReadPollMilliseconds = 50;

// The save dialog offers every format, in the format list's order, and
// opens with CSV, the one a spreadsheet or a script reads.
constexpr std::string_view kDefaultExportFormat = "csv";

std::string ExportFilter() {
    std::string filter;
    for (const ReportFormat& format : ReportFormats::All()) {
        const std::string pattern = "*." + std::string(format.extension);
        filter.append(format.fileType).append(" (").append(pattern).append(")|").append(pattern).append("|");
    }
    return filter + "|";
}

int FilterIndexOf(std::string_view name) {
    const auto formats = ReportFormats::All();
    for (std::size_t index = 0; index < formats.size(); ++index)
        if (formats[index].name == name) return static_cast<int>(index) + 1;
    return 1;
}

// A count as the status line shows it: 10,000.
std::string CountText(std::size_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) text += ',';
        text += digits[at];
    }
    return text;
}

// A string-table format with each "%s" in turn replaced by a value.
std::string Format(int formatId, std::initializer_list<std::string> values) {
    const std::string_view format = StringTable::Load(formatId);
    std::string text;
    auto value = values.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format.compare(at, 2, "%s") == 0 && value != values.end()) {
            text += *value++;
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

MessageColumn ColumnAt(int column) {
    return kMessageColumns[static_cast<std::size_t>(column)].column;
}

bool IsColumn(int column) {
    return column >= 0 && static_cast<std::size_t>(column) < kMessageColumns.size();
}

}  // namespace

CMessageListDlg::CMessageListDlg(CDialog* owner, ShowRow showRow)
    : CDialog(IDD_MESSAGE_LIST, owner), m_showRow(std::move(showRow)) {}

// The reader's thread is stopped and joined before the rows it fills go.
CMessageListDlg::~CMessageListDlg() = default;

bool CMessageListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InsertColumns();
    DragAcceptFiles(true);
    m_list.SetItemCount(static_cast<int>(m_order.size()));
    m_list.SetSortIndicator(m_sortColumn, m_sortAscending);
    return true;
}

void CMessageListDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_MESSAGE_LIST, m_list);
}

std::span<const MessageMapEntry> CMessageListDlg::GetMessageMap() const {
    using Map = MessageMap<CMessageListDlg>;
    static const MessageMapEntry kEntries[] = {
        Map::ListCurrentChange(IDC_MESSAGE_LIST, &CMessageListDlg::OnListCurrentChange),
        Map::ListColumnClick(IDC_MESSAGE_LIST, &CMessageListDlg::OnListColumnClick),
        Map::ButtonClicked(IDC_EXPORT, &CMessageListDlg::OnBnClickedExport),
    };
    return kEntries;
}

const char* CMessageListDlg::GetRuntimeClassName() const {
    return "CMessageListDlg";
}

void CMessageListDlg::InsertColumns() {
    int index = 0;
    for (const MessageColumnInfo& info : kMessageColumns)
        m_list.InsertColumn(index++, std::string(info.heading), info.widthInDialogUnits, info.rightAligned);
}

void CMessageListDlg::Open(std::vector<std::string> paths) {
    if (!IsWindowCreated()) Create(GetParent());
    m_reader.reset();
    m_rows.clear();
    m_order.clear();
    m_filesRead = m_filesKnown = 0;
    m_stopped = false;
    m_list.SetItemCount(0);
    m_reader = std::make_unique<MessageListReader>(std::move(paths));
    SetTimer(kReadTimer, kReadPollMilliseconds);
    ShowReadingStatus();
    BringToFront();
}

void CMessageListDlg::SetPositionReading(MapFamily family, std::int32_t biasLatitude, std::int32_t biasLongitude) {
    if (family == m_columns.Family() && biasLatitude == m_biasLatitude && biasLongitude == m_biasLongitude) return;
    m_columns = MessageColumns(family, biasLatitude, biasLongitude);
    m_biasLatitude = biasLatitude;
    m_biasLongitude = biasLongitude;
    if (m_sortColumn >= 0) SortRows();
    m_list.RedrawAll();
}

bool CMessageListDlg::IsReading() const {
    return m_reader != nullptr;
}

const MessageRow& CMessageListDlg::RowAt(int listRow) const {
    return m_rows[m_order[static_cast<std::size_t>(listRow)]];
}

std::string CMessageListDlg::OnGetListItemText(int listId, int row, int column) const {
    if (listId != IDC_MESSAGE_LIST || row < 0 || static_cast<std::size_t>(row) >= m_order.size() || !IsColumn(column))
        return {};
    return m_columns.Text(RowAt(row), ColumnAt(column));
}

std::string CMessageListDlg::OnGetListItemToolTip(int listId, int row, int column) const {
    if (listId != IDC_MESSAGE_LIST || row < 0 || static_cast<std::size_t>(row) >= m_order.size() || !IsColumn(column))
        return {};
    return m_columns.ToolTip(RowAt(row), ColumnAt(column));
}

void CMessageListDlg::OnTimer(int timerId) {
    if (timerId != kReadTimer || !m_reader) return;
    TakeReadRows();
    if (m_reader && m_reader->GetProgress().finished) {
        KillTimer(kReadTimer);
        TakeReadRows();
        m_reader.reset();
    }
    ShowReadingStatus();
}

void CMessageListDlg::TakeReadRows() {
    const MessageListReader::Progress progress = m_reader->GetProgress();
    m_filesRead = progress.done;
    m_filesKnown = progress.total;
    std::vector<MessageRow> rows = m_reader->TakeRows();
    if (rows.empty()) return;
    for (MessageRow& row : rows) {
        m_order.push_back(m_rows.size());
        m_rows.push_back(std::move(row));
    }
    // The new rows come last, so the current row stays where it is until
    // the sort moves it.
    m_list.SetItemCount(static_cast<int>(m_order.size()));
    if (m_sortColumn >= 0) SortRows();
}

void CMessageListDlg::StopReading() {
    if (!m_reader) return;
    m_reader->Cancel();
    KillTimer(kReadTimer);
    TakeReadRows();
    m_reader.reset();
    m_stopped = true;
    ShowReadingStatus();
}

void CMessageListDlg::ShowReadingStatus() {
    const auto messages = static_cast<std::size_t>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const MessageRow& row) { return row.message.has_value(); }));
    const std::string rows = CountText(m_rows.size());
    const std::string read = CountText(messages);
    const std::string notRead = CountText(m_rows.size() - messages);
    std::string status;
    if (m_reader) status = Format(IDS_READING_PROGRESS, {CountText(m_filesRead), CountText(m_filesKnown)});
    else if (m_stopped)
        status = Format(IDS_READING_STOPPED, {CountText(m_filesRead), CountText(m_filesKnown), rows, read, notRead});
    else status = Format(IDS_LIST_SUMMARY, {rows, read, notRead});
    SetControlText(IDC_LIST_STATUS, status);
}

// Sorts by the chosen column, keeping the current row's message current.
// Equal keys keep their reading order.
void CMessageListDlg::SortRows() {
    const int currentRow = m_list.GetCurSel();
    const std::size_t current = currentRow >= 0 ? m_order[static_cast<std::size_t>(currentRow)] : m_rows.size();
    const MessageColumn column = ColumnAt(m_sortColumn);
    std::vector<SortKey> keys;
    keys.reserve(m_rows.size());
    for (const MessageRow& row : m_rows) keys.push_back(m_columns.Key(row, column));
    std::sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        if (SortKey::Before(keys[a], keys[b], m_sortAscending)) return true;
        if (SortKey::Before(keys[b], keys[a], m_sortAscending)) return false;
        return a < b;
    });
    m_list.RedrawAll();
    if (current == m_rows.size()) return;
    const auto at = std::find(m_order.begin(), m_order.end(), current);
    const int newRow = static_cast<int>(at - m_order.begin());
    if (newRow != currentRow) m_list.SetCurSel(newRow);
}

void CMessageListDlg::OnListCurrentChange() {
    const int row = m_list.GetCurSel();
    if (row < 0 || static_cast<std::size_t>(row) >= m_order.size()) return;
    const MessageRow& shown = RowAt(row);
    if (shown.resolved && m_showRow) m_showRow(shown);
}

void CMessageListDlg::OnListColumnClick(unsigned column) {
    if (!IsColumn(static_cast<int>(column))) return;
    const int clicked = static_cast<int>(column);
    m_sortAscending = clicked == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = clicked;
    m_list.SetSortIndicator(m_sortColumn, m_sortAscending);
    SortRows();
}

std::vector<const MessageRow*> CMessageListDlg::RowsToExport() const {
    std::vector<const MessageRow*> rows;
    if (IsDlgButtonChecked(IDC_EXPORT_SELECTED_ONLY) != 0) {
        for (int row : m_list.GetSelectedRows()) rows.push_back(&RowAt(row));
        return rows;
    }
    for (std::size_t index : m_order) rows.push_back(&m_rows[index]);
    return rows;
}

// The file is written in the order the list shows, with the reading and the
// bias the position column shows.
void CMessageListDlg::OnBnClickedExport() {
    CFileDialog dialog(false, std::string(kDefaultExportFormat), "messages.csv", kOverwritePrompt, ExportFilter(),
                       this);
    dialog.SetFilterIndex(FilterIndexOf(kDefaultExportFormat));
    if (dialog.DoModal() != IDOK) return;
    const std::string path = dialog.GetPathName();
    const auto formats = ReportFormats::All();
    const int filter = std::clamp(dialog.GetFilterIndex(), 1, static_cast<int>(formats.size()));
    const std::vector<const MessageRow*> rows = RowsToExport();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    MessageListExportResult result;
    if (out.is_open())
        result = ExportMessageRows(rows, formats[static_cast<std::size_t>(filter - 1)], m_columns.Family(),
                                   m_biasLatitude, m_biasLongitude, out);
    if (!result.written || !out.flush().good()) {
        AfxMessageBox(Format(IDS_CANNOT_WRITE, {path, std::strerror(errno)}));
        return;
    }
    std::string status = Format(IDS_EXPORTED, {CountText(rows.size()), path});
    if (result.tally) {
        if (const std::string leftOff = result.tally->LeftOffText(); !leftOff.empty()) status.append(" ").append(leftOff);
    }
    SetControlText(IDC_LIST_STATUS, status);
}

void CMessageListDlg::OnDropFiles(const std::vector<std::string>& paths) {
    if (!paths.empty()) Open(paths);
}

void CMessageListDlg::OnDropLinks(const std::vector<std::string>&) {
    AfxMessageBox(std::string(StringTable::Load(IDS_ONLY_LOCAL_FILES)));
}

void CMessageListDlg::OnOK() {}

void CMessageListDlg::OnCancel() {
    if (IsReading()) {
        StopReading();
        return;
    }
    CDialog::OnCancel();
}
