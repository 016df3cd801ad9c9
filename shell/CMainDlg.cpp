#include "shell/CMainDlg.h"

#include <filesystem>
#include <optional>

#include "decode/HexDigits.h"
#include "framework/ApplicationIcon.h"
#include "framework/CFileDialog.h"
#include "framework/CMenu.h"
#include "framework/Clipboard.h"
#include "framework/DataExchangeRoutines.h"
#include "framework/MessageBox.h"
#include "report/MessageTextReport.h"
#include "report/PayloadDecoder.h"
#include "res/IconResources.h"
#include "res/MainAccelerators.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "res/StringTable.h"
#include "res/Zeb3DecodeIds.h"
#include "intake/AttachmentFile.h"
#include "shell/CAboutDlg.h"
#include "shell/CMessageListDlg.h"
#include "shell/RecentInputs.h"
#include "intake/PayloadText.h"

namespace {

enum ResultTab : int {
    kZeb1Tab = 0,
    kZeb3AndUpTab = 1,
};

constexpr int kTabWidthPixels = 205;
constexpr std::uintmax_t kAttachmentFileBytes = 9;

// A drop that decodes at once, as a file named on the command line: one
// ".sbd" name, whatever it names, or one file of exactly 9 bytes. Anything
// else is for the message list.
bool IsOneAttachmentFile(const std::vector<std::string>& paths) {
    if (paths.size() != 1) return false;
    if (IsAttachmentFileName(paths.front())) return true;
    std::error_code error;
    const std::filesystem::path path(paths.front());
    return std::filesystem::is_regular_file(path, error) &&
           std::filesystem::file_size(path, error) == kAttachmentFileBytes && !error;
}

// The runs of marked digits as ranges of the payload box's text.
std::vector<TextRange> DigitRanges(const std::bitset<BitSource::kHexDigitCount>& digits) {
    std::vector<TextRange> ranges;
    for (std::size_t digit = 0; digit < digits.size(); ++digit) {
        if (!digits[digit]) continue;
        if (!ranges.empty() && ranges.back().start + ranges.back().length == static_cast<int>(digit))
            ++ranges.back().length;
        else
            ranges.push_back({static_cast<int>(digit), 1});
    }
    return ranges;
}

}  // namespace

CMainDlg::CMainDlg(CDialog* parent)
    : CDialog(IDD_MAIN, parent),
      m_zeb3Page(this),
      m_zeb1Page(this),
      m_bganPage(this),
      m_invalidPage(this) {}

// The list goes first, and with the handle already empty: nothing that its
// going sets off (a bias entry left) can reach a list half gone.
CMainDlg::~CMainDlg() {
    const std::unique_ptr<CMessageListDlg> list = std::move(m_messageList);
}

bool CMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!HasApplicationIcon()) SetApplicationIcon(LoadIconResource(IDR_MAINFRAME));
    SetWindowText(std::string(StringTable::Load(IDS_VERSION_TEXT)));
    AppendAboutItem();
    CreatePages();
    InsertTabs();
    NamePages();
    DragAcceptFiles(true);
    LoadAccelerators(kMainAccelerators);
    if (m_payloadText.empty()) ShowCurrentPage();
    else ProcessPayload();
    if (!m_listInputs.empty()) OpenMessageList(m_listInputs);
    return true;
}

void CMainDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PAYLOAD, m_payloadText);
    DDX_Control(pDX, IDC_RESULT_TABS, m_tabCtrl);
    DDX_Text(pDX, IDC_ESN, m_esnText);
    DDX_Text(pDX, IDC_TIME, m_timeText);
}

std::span<const MessageMapEntry> CMainDlg::GetMessageMap() const {
    using Map = MessageMap<CMainDlg>;
    static const MessageMapEntry kEntries[] = {
        Map::EditChange(IDC_PAYLOAD, &CMainDlg::OnEnChangePayload),
        Map::EditSetFocus(IDC_PAYLOAD, &CMainDlg::OnEnSetfocusPayload),
        Map::ButtonClicked(IDC_CLEAR, &CMainDlg::OnBnClickedClear),
        Map::ButtonClicked(IDCANCEL, &CMainDlg::OnBnClickedClose),
        Map::TabSelChange(IDC_RESULT_TABS, &CMainDlg::OnTcnSelchangeTab),
        Map::Command(ID_COPY_REPORT, &CMainDlg::OnCopyReport),
        Map::Command(ID_OPEN_MESSAGES, &CMainDlg::OnOpenMessages),
        Map::Command(ID_OPEN_FOLDER, &CMainDlg::OnOpenFolder),
        Map::Command(ID_OTHER_WINDOW, &CMainDlg::OnOtherWindow),
        Map::Command(ID_BIAS_TAKEN, &CMainDlg::TellListPositionReading),
        Map::SysCommand(&CMainDlg::OnSysCommand),
    };
    return kEntries;
}

const char* CMainDlg::GetRuntimeClassName() const {
    return "CMainDlg";
}

void CMainDlg::OnSysCommand(unsigned id, long param) {
    if ((id & 0xFFF0u) == IDM_OPEN_MESSAGES) {
        OnOpenMessages();
        return;
    }
    if ((id & 0xFFF0u) == IDM_OPEN_FOLDER) {
        OnOpenFolder();
        return;
    }
    if (const std::optional<std::string> recent = RecentInputs::FromCommand(id)) {
        OpenMessageList({*recent});
        return;
    }
    if ((id & 0xFFF0u) != IDM_ABOUTBOX) {
        CDialog::OnSysCommand(id, param);
        return;
    }
    // F1 reaches here as well, also from inside the About box itself.
    if (m_aboutBoxOpen) return;
    m_aboutBoxOpen = true;
    CAboutDlg about;
    RunAboutBox(about);
    m_aboutBoxOpen = false;
}

void CMainDlg::RunAboutBox(CAboutDlg& about) {
    about.DoModal();
}

void CMainDlg::ProcessPayload() {
    PayloadTextReading reading = ReadPayloadText(m_payloadText);
    if (reading.scanned) {
        m_timeText = std::move(reading.timeText);
        m_esnText = std::move(reading.esnText);
        EnableControl(IDC_TIME_LABEL, !m_timeText.empty());
        EnableControl(IDC_ESN_LABEL, !m_esnText.empty());
    }
    m_payloadText = std::move(reading.payloadText);
    // Until the text holds a payload again, the pages keep the last message.
    if (reading.payload) Decode(*reading.payload);
    UpdateData(false);
    ShowCurrentPage();
}

void CMainDlg::ShowCurrentPage() {
    const int tab = m_tabCtrl.GetCurSel();
    const struct {
        CDialog& page;
        bool shown;
    } pages[] = {
        {m_zeb1Page, tab == kZeb1Tab},
        {m_zeb3Page, tab == kZeb3AndUpTab && m_message.page == ResultPage::Zeb3Report},
        {m_bganPage, tab == kZeb3AndUpTab && m_message.page == ResultPage::BganStatus},
        {m_invalidPage, tab == kZeb3AndUpTab && m_message.page == ResultPage::InvalidMessage},
    };
    for (const auto& [page, shown] : pages) page.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CMainDlg::AppendAboutItem() {
    if (CMenu* systemMenu = GetSystemMenu()) FillSystemMenu(*systemMenu);
}

// The opening items, the last inputs opened among them, before the About item.
void CMainDlg::FillSystemMenu(CMenu& menu) {
    const std::string_view aboutText = StringTable::Load(IDS_ABOUTBOX);
    menu.RemoveAllItems();
    if (aboutText.empty()) return;
    menu.AppendSeparator();
    RecentInputs::AppendOpeningItems(menu);
    menu.AppendItem(IDM_ABOUTBOX, std::string(aboutText));
}

void CMainDlg::OnInitMenuPopup(CMenu* menu, unsigned, bool systemMenu) {
    if (systemMenu && menu != nullptr) FillSystemMenu(*menu);
}

// A page that cannot be created stays without a window: its decode still
// fills its fields, and showing it does nothing.
void CMainDlg::CreatePages() {
    const struct {
        CDialog& page;
        ShowCommand afterCreation;
    } pages[] = {
        {m_zeb3Page, SW_SHOW},
        {m_zeb1Page, SW_HIDE},
        {m_bganPage, SW_HIDE},
        {m_invalidPage, SW_HIDE},
    };
    for (const auto& [page, afterCreation] : pages) {
        page.Create(this);
        page.ShowWindow(afterCreation);
    }
}

void CMainDlg::InsertTabs() {
    m_tabCtrl.InsertItem(kZeb1Tab, "ZEB-1");
    m_tabCtrl.InsertItem(kZeb3AndUpTab, "ZEB-3 && Up");
    m_tabCtrl.SetCurSel(kZeb3AndUpTab);
    m_tabCtrl.SetItemSize(kTabWidthPixels, 0);
}

// A screen reader names each page after the tab it lies under.
void CMainDlg::NamePages() {
    const struct {
        CDialog& page;
        const char* name;
    } pages[] = {
        {m_zeb1Page, "ZEB-1"},
        {m_zeb3Page, "ZEB-3 & Up"},
        {m_bganPage, "ZEB-3 & Up"},
        {m_invalidPage, "ZEB-3 & Up"},
    };
    for (const auto& [page, name] : pages) page.SetWindowText(name);
}

// One decode, with the bias the report page holds, for every page and for
// the copy; it also names the page the tab "ZEB-3 && Up" shows.
void CMainDlg::Decode(const Payload& payload) {
    const Zeb3ReportFields& shown = m_zeb3Page.Fields();
    PayloadDecoder::Decode(payload, shown.m_biasLatitude, shown.m_biasLongitude, m_message);
    m_hasPayload = true;
    for (CResultPage* page : ResultPages()) page->Show(m_message);
}

std::array<CResultPage*, 3> CMainDlg::ResultPages() {
    return {&m_zeb1Page, &m_zeb3Page, &m_bganPage};
}

void CMainDlg::OnEnChangePayload() {
    UpdateData(true);
    ProcessPayload();
}

void CMainDlg::OnEnSetfocusPayload() {
    SelectAllText(IDC_PAYLOAD);
}

void CMainDlg::OnBnClickedClear() {
    m_payloadText.clear();
    UpdateData(false);
}

void CMainDlg::OnBnClickedClose() {
    OnCancel();
}

// Leaving the report page is leaving its bias edit, as a property sheet
// checks a page before it lets it go: a bias that does not read keeps the
// page on show. The read may tell the list of the bias while the tab row
// still shows the tab chosen, so the list hears again once the tab is back.
void CMainDlg::OnTcnSelchangeTab() {
    if (m_zeb3Page.IsWindowVisible() && !m_zeb3Page.LeavePage()) m_tabCtrl.SetCurSel(kZeb3AndUpTab);
    else ShowCurrentPage();
    TellListPositionReading();
}

void CMainDlg::OnControlToolTip(CDialog& owner, int id, bool shown) {
    HighlightText(IDC_PAYLOAD, {});
    if (shown && ShowsDecodedPayload()) HighlightText(IDC_PAYLOAD, DigitRanges(SourceOf(owner, id).HexDigits()));
}

// The tooltip's owner is one of the result pages, or a window that shows no
// decoded value.
BitSource CMainDlg::SourceOf(const CDialog& page, int id) {
    for (const CResultPage* resultPage : ResultPages())
        if (resultPage == &page) return resultPage->SourceOf(id);
    return {};
}

// While the operator edits the box toward another payload, the pages still
// show the last one, and its digits are no longer where they were.
bool CMainDlg::ShowsDecodedPayload() const {
    const std::string text = GetControlText(IDC_PAYLOAD);
    if (!m_hasPayload || text.size() != BitSource::kHexDigitCount) return false;
    const PayloadTextReading reading = ReadPayloadText(text);
    return reading.payload && *reading.payload == m_message.payload;
}

void CMainDlg::OnDropFiles(const std::vector<std::string>& paths) {
    if (!IsOneAttachmentFile(paths)) {
        OpenMessageList(paths);
        return;
    }
    AttachmentFileResult file = ReadAttachmentFile(paths.front());
    if (!file.errorMessage.empty()) {
        AfxMessageBox(file.errorMessage);
        return;
    }
    m_payloadText = std::move(file.payloadText);
    ProcessPayload();
}

void CMainDlg::OnDropLinks(const std::vector<std::string>&) {
    AfxMessageBox(std::string(StringTable::Load(IDS_ONLY_LOCAL_FILES)));
}

void CMainDlg::OnDropText(const std::string& text) {
    GotoDlgCtrl(IDC_PAYLOAD);
    ReplaceSel(IDC_PAYLOAD, text);
}

// The report of the message the pages show, with the bias the report page
// holds: the command-line decoder's text for the payload's digits. A bias
// the operator has changed since is a new input, and only then is the
// payload decoded again.
void CMainDlg::OnCopyReport() {
    if (!m_hasPayload) return;
    const Zeb3ReportFields& shown = m_zeb3Page.Fields();
    if (shown.m_biasLatitude != m_message.zeb3.m_biasLatitude ||
        shown.m_biasLongitude != m_message.zeb3.m_biasLongitude)
        PayloadDecoder::Decode(m_message.payload, shown.m_biasLatitude, shown.m_biasLongitude, m_message);
    Clipboard::SetText(MessageTextReport::Text(HexDigits(m_message.payload), m_timeText, m_esnText, m_message));
}

// The dialogs open where the list was last opened from, and offer the
// folders of the last inputs.
void CMainDlg::OnOpenMessages() {
    CFileDialog dialog(true, "", "", kFileMustExist | kAllowMultiSelect, std::string(StringTable::Load(IDS_OPEN_FILTER)),
                       this);
    dialog.SetInitialFolder(RecentInputs::LastFolder());
    if (dialog.DoModal() != IDOK) return;
    OpenMessageList(dialog.GetPathNames());
}

void CMainDlg::OnOpenFolder() {
    CFileDialog dialog(true, "", "", kFileMustExist | kPickFolder, "", this);
    dialog.SetInitialFolder(RecentInputs::LastFolder());
    if (dialog.DoModal() != IDOK) return;
    OpenMessageList(dialog.GetPathNames());
}

// F6 goes to the list and back, with or without a window manager to switch.
void CMainDlg::OnOtherWindow() {
    if (m_messageList && m_messageList->IsWindowVisible()) m_messageList->BringToFront();
}

void CMainDlg::OpenMessageList(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    if (!m_messageList) {
        m_messageList = std::make_unique<CMessageListDlg>(this, [this](const MessageRow& row) {
            if (row.resolved) ShowListedMessage(row.resolved->payload, row.resolved->timeText, row.resolved->esnText);
        });
    }
    TellListPositionReading();
    m_messageList->Open(paths);
}

CMessageListDlg* CMainDlg::MessageList() const {
    return m_messageList.get();
}

void CMainDlg::ShowListedMessage(const Payload& payload, const std::string& timeText, const std::string& esnText) {
    m_payloadText = HexDigits(payload);
    m_timeText = timeText;
    m_esnText = esnText;
    EnableControl(IDC_TIME_LABEL, !m_timeText.empty());
    EnableControl(IDC_ESN_LABEL, !m_esnText.empty());
    ProcessPayload();
}

void CMainDlg::TellListPositionReading() {
    if (!m_messageList) return;
    const MapFamily family = m_tabCtrl.GetCurSel() == kZeb1Tab ? MapFamily::Zeb1 : MapFamily::Zeb3;
    const Zeb3ReportFields& shown = m_zeb3Page.Fields();
    m_messageList->SetPositionReading(family, shown.m_biasLatitude, shown.m_biasLongitude);
}
