#include "shell/CMessageListDlg.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <sstream>
#include <string_view>
#include <utility>

#include "batch/MessageListExporter.h"
#include "batch/MessageListFollower.h"
#include "batch/MessageListReader.h"
#include "intake/AttachmentFile.h"
#include "intake/InputResolver.h"
#include "intake/InputWalker.h"
#include "intake/SystemFile.h"
#include "report/Utf8Text.h"
#include "output/ReportFormats.h"
#include "framework/CFileDialog.h"
#include "framework/CMenu.h"
#include "framework/CWinApp.h"
#include "framework/DataExchangeRoutines.h"
#include "framework/MessageBox.h"
#include "res/MessageListAccelerators.h"
#include "res/MessageListIds.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "res/StringTable.h"
#include "shell/ListStatusText.h"
#include "shell/RecentInputs.h"

namespace {

constexpr int kPollTimer = 1;
// Often enough that rows appear as they are read, seldom enough that the
// window spends its time answering the operator.
constexpr int kPollMilliseconds = 50;
constexpr int kProgressSteps = 1000;

// The save dialog offers every format, in the format list's order, and
// opens with CSV, the one a spreadsheet or a script reads.
constexpr std::string_view kDefaultExportFormat = "csv";

constexpr const char* kProfileSection = "MessageList";
constexpr const char* kColumnWidthsEntry = "ColumnWidths";

using Text = ListStatusText;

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

// The extension typed chooses the format when it names one, whatever file
// type the dialog showed: "e2.kml" is a KML file.
const ReportFormat& ExportFormat(const std::string& path, int filterIndex) {
    const auto formats = ReportFormats::All();
    const std::string name = path.substr(path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        std::string extension = name.substr(dot + 1);
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const ReportFormat& format : formats)
            if (format.extension == extension) return format;
    }
    return formats[static_cast<std::size_t>(std::clamp(filterIndex, 1, static_cast<int>(formats.size())) - 1)];
}

bool IsColumn(int column) {
    return column >= 0 && static_cast<std::size_t>(column) < kMessageColumns.size();
}

// Does no range check: the column must have passed IsColumn, or be an m_sortColumn that is not -1.
MessageColumn ColumnAt(int column) {
    return kMessageColumns[static_cast<std::size_t>(column)].column;
}

}  // namespace

CMessageListDlg::CMessageListDlg(CDialog* owner, ShowRow showRow)
    : CDialog(IDD_MESSAGE_LIST, owner), m_showRow(std::move(showRow)) {}

// Every thread is told to stop before any is waited for, so the waits
// overlap; each stops within a block of its file or a row of its export.
CMessageListDlg::~CMessageListDlg() {
    if (IsWindowCreated() && IsWindowVisible()) SaveColumnWidths();
    if (m_reader) m_reader->Cancel();
    for (const auto& reader : m_retired) reader->Cancel();
    if (m_exporter) m_exporter->Cancel();
    if (m_follower) m_follower->Stop();
    for (const auto& follower : m_retiredFollowers) follower->Stop();
}

bool CMessageListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InsertColumns();
    LoadColumnWidths();
    DragAcceptFiles(true);
    LoadAccelerators(kMessageListAccelerators);
    m_list.SetItemCount(static_cast<int>(m_view.ShownCount()));
    m_list.SetSortIndicator(m_view.SortColumn(), m_view.SortAscending());
    return true;
}

void CMessageListDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_MESSAGE_LIST, m_list);
    DDX_Control(pDX, IDC_LIST_PROGRESS, m_progress);
}

std::span<const MessageMapEntry> CMessageListDlg::GetMessageMap() const {
    using Map = MessageMap<CMessageListDlg>;
    static const MessageMapEntry kEntries[] = {
        Map::ListCurrentChange(IDC_MESSAGE_LIST, &CMessageListDlg::OnListCurrentChange),
        Map::ListColumnClick(IDC_MESSAGE_LIST, &CMessageListDlg::OnListColumnClick),
        Map::EditChange(IDC_LIST_FILTER, &CMessageListDlg::OnEnChangeFilter),
        Map::ButtonClicked(IDC_EXPORT, &CMessageListDlg::OnBnClickedExport),
        Map::ButtonClicked(IDC_STOP_WORK, &CMessageListDlg::OnBnClickedStopWork),
        Map::ButtonClicked(IDC_FOLLOW, &CMessageListDlg::OnBnClickedFollow),
        Map::CommandRange(ID_SORT_FIRST, ID_SORT_LAST, &CMessageListDlg::OnSortCommand),
        Map::Command(ID_FOCUS_FILTER, &CMessageListDlg::OnFocusFilter),
        Map::CommandRange(ID_OPEN_MESSAGES, ID_OPEN_MESSAGES, &CMessageListDlg::OnOpenCommand),
        Map::CommandRange(ID_OPEN_FOLDER, ID_OPEN_FOLDER, &CMessageListDlg::OnOpenCommand),
        Map::Command(ID_OTHER_WINDOW, &CMessageListDlg::OnOtherWindow),
        Map::SysCommand(&CMessageListDlg::OnSysCommand),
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

// The widths the operator left the columns at, kept with the list's size.
void CMessageListDlg::LoadColumnWidths() {
    std::istringstream widths(CWinApp::GetProfileString(kProfileSection, kColumnWidthsEntry));
    std::string width;
    for (int column = 0; std::getline(widths, width, ',') && IsColumn(column); ++column) {
        const int pixels = std::atoi(width.c_str());
        if (pixels > 0 && pixels < 10000) m_list.SetColumnWidth(column, pixels);
    }
}

void CMessageListDlg::SaveColumnWidths() {
    std::string widths;
    for (int column = 0; IsColumn(column); ++column) {
        const int pixels = m_list.GetColumnWidth(column);
        if (pixels <= 0) return;
        widths += (column > 0 ? "," : "") + std::to_string(pixels);
    }
    CWinApp::WriteProfileString(kProfileSection, kColumnWidthsEntry, widths);
}

// Follow stays ticked for what is opened next, where it can be followed.
void CMessageListDlg::Open(std::vector<std::string> paths) {
    if (!IsWindowCreated()) Create(GetParent());
    if (m_reader) {
        m_reader->Cancel();
        m_retired.push_back(std::move(m_reader));
    }
    StopFollowing();
    m_view.ClearRows();
    m_list.SetItemCount(0);
    RecentInputs::Record(paths);
    m_filesKnown = paths.size();
    m_filesRead = 0;
    m_fileBytesRead = m_fileBytes = 0;
    m_stopped = false;
    m_note.clear();
    m_followRefusal.clear();
    m_paths = paths;
    if (IsDlgButtonChecked(IDC_FOLLOW) != 0) {
        if (std::string refusal = FollowRefusal(); !refusal.empty()) {
            CheckDlgButton(IDC_FOLLOW, 0);
            m_followRefusal = std::move(refusal);
        }
    }
    m_reader = std::make_unique<MessageListReader>(std::move(paths));
    SetTimer(kPollTimer, kPollMilliseconds);
    UpdateStatus();
    BringToFront();
}

void CMessageListDlg::SetPositionReading(MapFamily family, std::int32_t biasLatitude, std::int32_t biasLongitude) {
    if (family == m_view.Columns().Family() && biasLatitude == m_biasLatitude && biasLongitude == m_biasLongitude)
        return;
    m_biasLatitude = biasLatitude;
    m_biasLongitude = biasLongitude;
    ApplyMoves(m_view.SetColumns(MessageColumns(family, biasLatitude, biasLongitude)));
    m_list.RedrawAll();
    UpdateStatus();
}

bool CMessageListDlg::IsReading() const {
    return m_reader != nullptr;
}

bool CMessageListDlg::IsExporting() const {
    return m_exporter != nullptr;
}

bool CMessageListDlg::IsFollowing() const {
    return m_follower != nullptr;
}

std::string CMessageListDlg::FollowedPath() const {
    return m_follower ? m_follower->Target() : std::string();
}

const MessageRow* CMessageListDlg::CurrentRow() const {
    const int row = m_list.GetCurSel();
    if (row < 0 || static_cast<std::size_t>(row) >= m_view.ShownCount()) return nullptr;
    return &m_view.Shown(static_cast<std::size_t>(row));
}

std::string CMessageListDlg::OnGetListItemText(int listId, int row, int column) const {
    if (listId != IDC_MESSAGE_LIST || row < 0 || static_cast<std::size_t>(row) >= m_view.ShownCount() ||
        !IsColumn(column))
        return {};
    return m_view.Columns().Text(m_view.Shown(static_cast<std::size_t>(row)), ColumnAt(column));
}

bool CMessageListDlg::OnGetListItemMarked(int listId, int row) const {
    if (listId != IDC_MESSAGE_LIST || row < 0 || static_cast<std::size_t>(row) >= m_view.ShownCount()) return false;
    return m_view.Columns().Marks(m_view.Shown(static_cast<std::size_t>(row))).Any();
}

std::string CMessageListDlg::OnNeedToolTipText(int id) const {
    if (id != IDC_FOLLOW) return {};
    const std::string refusal = FollowRefusal();
    return refusal.empty() ? std::string(StringTable::Load(IDS_FOLLOW_TIP)) : refusal;
}

std::string CMessageListDlg::OnGetListItemToolTip(int listId, int row, int column) const {
    if (listId != IDC_MESSAGE_LIST || row < 0 || static_cast<std::size_t>(row) >= m_view.ShownCount() ||
        !IsColumn(column))
        return {};
    return m_view.Columns().ToolTip(m_view.Shown(static_cast<std::size_t>(row)), ColumnAt(column));
}

// A message box shown from here runs a loop of its own, in which this timer
// fires again: a poll never runs inside another.
void CMessageListDlg::OnTimer(int timerId) {
    if (timerId != kPollTimer || m_polling) return;
    m_polling = true;
    if (m_reader) {
        const bool finished = m_reader->GetProgress().finished;
        TakeReadRows();
        if (finished) {
            m_reader.reset();
            // Following goes on from a reading that ended of itself.
            if (IsDlgButtonChecked(IDC_FOLLOW) != 0) StartFollowing();
        }
    }
    if (m_follower) {
        TakeFollowedRows();
        // A follower that ended of itself has nothing more to give.
        if (m_follower->GetStatus().finished) {
            StopFollowing();
            CheckDlgButton(IDC_FOLLOW, 0);
        }
    }
    std::erase_if(m_retired, [](const auto& reader) { return reader->GetProgress().finished; });
    std::erase_if(m_retiredFollowers, [](const auto& follower) { return follower->GetStatus().finished; });
    if (m_exporter && m_exporter->GetOutcome().finished) FinishExport();
    if (!m_reader && !m_exporter && !m_follower && m_retired.empty() && m_retiredFollowers.empty())
        KillTimer(kPollTimer);
    UpdateStatus();
    m_polling = false;
}

void CMessageListDlg::TakeReadRows() {
    const MessageListReader::Progress progress = m_reader->GetProgress();
    m_filesRead = progress.done;
    m_filesKnown = std::max(m_filesKnown, progress.total);
    m_fileBytesRead = progress.fileBytesRead;
    m_fileBytes = progress.fileBytes;
    std::vector<MessageRow> rows = m_reader->TakeRows();
    if (!rows.empty()) ApplyMoves(m_view.Add(std::move(rows)));
}

// Rows only added at the end keep the list as it is; any other change moves
// the current and selected rows with their messages.
void CMessageListDlg::ApplyMoves(const RowMoves& moves) {
    if (moves.appendedOnly) {
        m_list.SetItemCount(moves.count);
        return;
    }
    m_list.MoveRows(moves.moves, moves.count);
    m_list.RedrawAll();
}

// The thread is told to stop and let go: the window never waits for it.
// Following waits for a reading that ends of itself, so a stopped one
// leaves Follow unticked.
void CMessageListDlg::StopReading() {
    if (!m_reader) return;
    m_reader->Cancel();
    TakeReadRows();
    m_retired.push_back(std::move(m_reader));
    m_stopped = true;
    CheckDlgButton(IDC_FOLLOW, 0);
    UpdateStatus();
}

void CMessageListDlg::StopWork() {
    if (m_reader) {
        StopReading();
    } else if (m_exporter) {
        m_exporter->Cancel();
    } else if (m_follower) {
        StopFollowing();
        CheckDlgButton(IDC_FOLLOW, 0);
        UpdateStatus();
    }
}

// One folder or one text of notifications (a mailbox), as the command line's
// --follow takes it.
std::string CMessageListDlg::FollowRefusal() const {
    if (m_paths.empty()) return std::string(StringTable::Load(IDS_FOLLOW_NOTHING));
    if (m_paths.size() > 1) return Text::Format(IDS_FOLLOW_ONE_INPUT, {Text::Count(m_paths.size())});
    const std::string& path = m_paths.front();
    const std::string name = Utf8Text::EscapeControls(InputWalker::FileName(path));
    if (InputResolver::PayloadFromArgument(path)) return Text::Format(IDS_FOLLOW_ONE_MESSAGE, {name});
    std::string refusal = Follower::Refusal(path);
    if (!refusal.empty() && IsAttachmentFileName(path)) return Text::Format(IDS_FOLLOW_ONE_MESSAGE, {name});
    if (!refusal.empty()) refusal.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(refusal.front())));
    return refusal;
}

// Every row the list holds is known to the follower, which lists the folder
// afresh: only what is new comes, and what arrived since the reading too.
void CMessageListDlg::StartFollowing() {
    if (m_follower || m_reader) return;
    if (std::string refusal = FollowRefusal(); !refusal.empty()) {
        CheckDlgButton(IDC_FOLLOW, 0);
        m_followRefusal = std::move(refusal);
        return;
    }
    std::vector<std::uint64_t> listed;
    listed.reserve(m_view.TotalCount());
    for (std::size_t row = 0; row < m_view.TotalCount(); ++row)
        listed.push_back(m_view.Row(row).identity);
    std::error_code error;
    const std::filesystem::path target = PathFromUtf8(m_paths.front(), error);
    m_followingFolder = !error && std::filesystem::is_directory(target, error);
    m_follower = std::make_unique<MessageListFollower>(m_paths.front(), std::move(listed));
    m_view.CountMarksFrom(m_view.TotalCount());
    m_followingSince = Text::TimeOfDay(std::chrono::system_clock::now());
    m_note.clear();
    m_followRefusal.clear();
    SetTimer(kPollTimer, kPollMilliseconds);
}

// Let go as a stopped reader is; its rows so far stay.
void CMessageListDlg::StopFollowing() {
    if (!m_follower) return;
    m_follower->Stop();
    TakeFollowedRows();
    m_note = Text::Format(IDS_FOLLOW_STOPPED, {Utf8Text::EscapeControls(InputWalker::FileName(m_follower->Target()))}) +
             "   " + SummaryText();
    m_retiredFollowers.push_back(std::move(m_follower));
}

// While the newest row shown is current, the newest that arrives becomes
// current and shows in the main window, as a live capture moves on; any
// other current row stays on its message.
void CMessageListDlg::TakeFollowedRows() {
    std::vector<MessageRow> rows = m_follower->TakeRows();
    if (rows.empty()) return;
    const int current = m_list.GetCurSel();
    const bool onNewest = current >= 0 && current == m_view.NewestShownPlace();
    ApplyMoves(m_view.Add(std::move(rows)));
    const int newest = m_view.NewestShownPlace();
    if (onNewest && newest != m_list.GetCurSel()) {
        m_list.SetCurSel(newest);
        OnListCurrentChange();
    }
}

// "Following "incoming": 2 alarms, 1 fault since 10:41."
std::string CMessageListDlg::FollowText() const {
    if (!m_follower) return {};
    const std::string name = Utf8Text::EscapeControls(InputWalker::FileName(m_follower->Target()));
    const std::string marks = Text::Marks(m_view.CountedMarks());
    if (m_follower->GetStatus().targetGone) {
        std::string gone = marks;
        gone.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(gone.front())));
        return Text::Format(m_followingFolder ? IDS_FOLLOWED_FOLDER_GONE : IDS_FOLLOWED_FILE_GONE,
                            {name, gone, m_followingSince});
    }
    return Text::Format(IDS_FOLLOWING, {name, marks, m_followingSince});
}

std::string CMessageListDlg::WorkText() const {
    if (m_exporter) {
        const MessageListExporter::Outcome outcome = m_exporter->GetOutcome();
        return Text::Format(IDS_EXPORTING,
                            {Text::Count(outcome.rowsWritten), Text::Count(outcome.rowsTotal), m_exporter->Path()});
    }
    if (!m_reader) return {};
    if (m_fileBytes > 0)
        return Text::Format(IDS_READING_IN_FILE, {Text::Count(m_filesRead), Text::Count(m_filesKnown),
                                                  Text::Bytes(m_fileBytesRead), Text::Bytes(m_fileBytes)});
    return Text::Format(IDS_READING_PROGRESS, {Text::Count(m_filesRead), Text::Count(m_filesKnown)});
}

std::string CMessageListDlg::SummaryText() const {
    const std::string rows = Text::Count(m_view.TotalCount());
    const std::string read = Text::Count(m_view.MessageCount());
    const std::string notRead = Text::Count(m_view.TotalCount() - m_view.MessageCount());
    return m_stopped ? Text::Format(IDS_READING_STOPPED,
                                    {Text::Count(m_filesRead), Text::Count(m_filesKnown), rows, read, notRead})
                     : Text::Format(IDS_LIST_SUMMARY, {rows, read, notRead});
}

int CMessageListDlg::WorkProgress() const {
    if (m_exporter) {
        const MessageListExporter::Outcome outcome = m_exporter->GetOutcome();
        return outcome.rowsTotal == 0 ? 0 : static_cast<int>(kProgressSteps * outcome.rowsWritten / outcome.rowsTotal);
    }
    const double inFile = m_fileBytes > 0 ? static_cast<double>(m_fileBytesRead) / static_cast<double>(m_fileBytes) : 0;
    const double done = (static_cast<double>(m_filesRead) + inFile) / static_cast<double>(std::max<std::size_t>(m_filesKnown, 1));
    return std::clamp(static_cast<int>(done * kProgressSteps), 0, kProgressSteps);
}

void CMessageListDlg::UpdateStatus() {
    if (!IsWindowCreated()) return;
    const bool working = m_reader || m_exporter;
    std::string status = WorkText();
    if (status.empty()) status = m_note;
    if (status.empty()) status = SummaryText();
    // Why Follow was unticked comes first, at once, even while the list reads.
    if (!m_followRefusal.empty())
        status = m_followRefusal + (working ? "   " + status : std::string());
    // What is followed, and the marked rows that came, lead the line, which
    // is cut short at its end.
    if (m_follower) status = FollowText() + "   " + status;
    if (m_view.IsFiltered())
        status = Text::Format(IDS_ROWS_SHOWN, {Text::Count(m_view.ShownCount()), Text::Count(m_view.TotalCount())}) +
                 "   " + status;
    SetControlText(IDC_LIST_STATUS, status);
    m_progress.SetRange32(0, kProgressSteps);
    m_progress.SetPos(working ? WorkProgress() : 0);
    ShowControl(IDC_LIST_PROGRESS, working ? SW_SHOW : SW_HIDE);
    ShowControl(IDC_STOP_WORK, working ? SW_SHOW : SW_HIDE);
    EnableControl(IDC_EXPORT, !working);
}

// Sorts by the chosen column; the rows made current and selected stay so.
// Equal keys keep their reading order.
void CMessageListDlg::SortBy(int column) {
    if (!IsColumn(column)) return;
    const bool ascending = column == m_view.SortColumn() ? !m_view.SortAscending() : true;
    ApplyMoves(m_view.SetSort(column, ascending));
    m_list.SetSortIndicator(m_view.SortColumn(), m_view.SortAscending());
}

void CMessageListDlg::OnListCurrentChange() {
    const MessageRow* shown = CurrentRow();
    if (shown == nullptr) return;
    if (shown->resolved) {
        m_note.clear();
        m_followRefusal.clear();
        if (m_showRow) m_showRow(*shown);
    } else {
        // Nothing to show: the main window keeps its message, and says so here.
        m_note = Text::Format(IDS_NO_MESSAGE_IN_ROW, {m_view.Columns().Text(*shown, MessageColumn::Source),
                                                      m_view.Columns().Text(*shown, MessageColumn::Status)});
    }
    UpdateStatus();
}

void CMessageListDlg::OnListColumnClick(unsigned column) {
    SortBy(static_cast<int>(column));
}

void CMessageListDlg::OnSortCommand(unsigned id) {
    SortBy(static_cast<int>(id) - ID_SORT_FIRST);
}

void CMessageListDlg::OnEnChangeFilter() {
    ApplyMoves(m_view.SetFilter(GetControlText(IDC_LIST_FILTER)));
    m_note.clear();
    m_followRefusal.clear();
    UpdateStatus();
}

void CMessageListDlg::OnFocusFilter() {
    GotoDlgCtrl(IDC_LIST_FILTER);
    SelectAllText(IDC_LIST_FILTER);
}

void CMessageListDlg::OnOpenCommand(unsigned id) {
    if (CDialog* owner = GetParent()) owner->SendCommand(static_cast<int>(id));
}

void CMessageListDlg::OnOtherWindow() {
    if (CDialog* owner = GetParent()) owner->BringToFront();
}

// The rows shown, in the order shown, or those of them selected.
std::vector<const MessageRow*> CMessageListDlg::RowsToExport() const {
    std::vector<const MessageRow*> rows;
    if (IsDlgButtonChecked(IDC_EXPORT_SELECTED_ONLY) != 0) {
        for (int row : m_list.GetSelectedRows())
            if (static_cast<std::size_t>(row) < m_view.ShownCount()) rows.push_back(&m_view.Shown(static_cast<std::size_t>(row)));
        return rows;
    }
    for (std::size_t place = 0; place < m_view.ShownCount(); ++place) rows.push_back(&m_view.Shown(place));
    return rows;
}

// The file is written in the order the list shows, with the reading and the
// bias the position column shows, from rows that are all read: Export waits
// for the reading to end or be stopped.
void CMessageListDlg::OnBnClickedExport() {
    if (IsReading() || IsExporting()) return;
    const std::vector<const MessageRow*> rows = RowsToExport();
    // A file of no rows would be a file without a word of why.
    if (rows.empty()) {
        const bool selectedOnly = IsDlgButtonChecked(IDC_EXPORT_SELECTED_ONLY) != 0;
        AfxMessageBox(std::string(StringTable::Load(selectedOnly ? IDS_NO_ROWS_SELECTED : IDS_NO_ROWS_SHOWN)));
        return;
    }
    CFileDialog dialog(false, std::string(kDefaultExportFormat), "messages.csv", kOverwritePrompt, ExportFilter(),
                       this);
    dialog.SetFilterIndex(FilterIndexOf(kDefaultExportFormat));
    dialog.SetInitialFolder(RecentInputs::LastFolder());
    if (dialog.DoModal() != IDOK) return;
    MessageListExporter::Request request;
    request.path = dialog.GetPathName();
    request.format = &ExportFormat(request.path, dialog.GetFilterIndex());
    request.family = m_view.Columns().Family();
    request.biasLatitude = m_biasLatitude;
    request.biasLongitude = m_biasLongitude;
    request.rows.reserve(rows.size());
    for (const MessageRow* row : rows) request.rows.push_back(MessageListExporter::ExportCopy(*row));
    m_exportToMap = request.format->isMap;
    m_note.clear();
    m_exporter = std::make_unique<MessageListExporter>(std::move(request));
    SetTimer(kPollTimer, kPollMilliseconds);
    UpdateStatus();
}

// A failure leaves no word of an earlier success on the status line.
void CMessageListDlg::FinishExport() {
    const std::unique_ptr<MessageListExporter> exporter = std::move(m_exporter);
    const MessageListExporter::Outcome outcome = exporter->GetOutcome();
    const std::string& path = exporter->Path();
    if (outcome.written && m_exportToMap && outcome.tally) {
        const std::size_t placed = outcome.tally->placed;
        m_note = Text::Format(IDS_EXPORTED_MAP, {Text::Count(placed) + (placed == 1 ? " placemark" : " placemarks"),
                                                 path, Text::Count(outcome.rowsWritten)});
        if (const std::string leftOff = outcome.tally->LeftOffText(); !leftOff.empty()) m_note.append(" ").append(leftOff);
    } else if (outcome.written) {
        m_note = Text::Format(IDS_EXPORTED, {Text::Count(outcome.rowsWritten), path});
    } else if (outcome.cancelled) {
        m_note = Text::Format(IDS_EXPORT_STOPPED, {path});
    } else {
        m_note = Text::Format(IDS_NOT_EXPORTED, {path, outcome.error});
        UpdateStatus();
        AfxMessageBox(Text::Format(IDS_CANNOT_WRITE, {path, outcome.error}));
    }
}

void CMessageListDlg::OnBnClickedStopWork() {
    StopWork();
}

// Ticked while the list reads, following begins once the reading ends; a
// list that cannot be followed unticks the box and says why.
void CMessageListDlg::OnBnClickedFollow() {
    m_followRefusal.clear();
    if (IsDlgButtonChecked(IDC_FOLLOW) == 0) {
        StopFollowing();
    } else if (std::string refusal = FollowRefusal(); !refusal.empty()) {
        CheckDlgButton(IDC_FOLLOW, 0);
        m_followRefusal = std::move(refusal);
    } else if (!m_reader) {
        StartFollowing();
    }
    UpdateStatus();
}

void CMessageListDlg::OnDropFiles(const std::vector<std::string>& paths) {
    // An empty drop must not reach Open, which would clear the list.
    if (!paths.empty()) Open(paths);
}

void CMessageListDlg::OnDropLinks(const std::vector<std::string>&) {
    AfxMessageBox(std::string(StringTable::Load(IDS_ONLY_LOCAL_FILES)));
}

void CMessageListDlg::OnOK() {}

void CMessageListDlg::OnCancel() {
    if (IsReading() || IsExporting() || IsFollowing()) {
        StopWork();
        return;
    }
    SaveColumnWidths();
    CDialog::OnCancel();
}

// The opening items belong to the main window, which opens the list.
void CMessageListDlg::OnSysCommand(unsigned id, long param) {
    const unsigned command = id & 0xFFF0u;
    if (command == IDM_OPEN_MESSAGES || command == IDM_OPEN_FOLDER || RecentInputs::FromCommand(id)) {
        if (CDialog* owner = GetParent()) owner->SendSysCommand(id, param);
        return;
    }
    CDialog::OnSysCommand(id, param);
}

void CMessageListDlg::OnInitMenuPopup(CMenu* menu, unsigned, bool systemMenu) {
    if (!systemMenu || menu == nullptr) return;
    menu->RemoveAllItems();
    RecentInputs::AppendOpeningItems(*menu);
}
