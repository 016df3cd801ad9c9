#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "decode/Payload.h"
#include "framework/CDialog.h"
#include "framework/CTabCtrl.h"
#include "pages/CBganStatusDlg.h"
#include "pages/CZeb1DecodeDlg.h"
#include "pages/CZeb3DecodeDlg.h"
#include "report/DecodedMessage.h"
#include "shell/CIllMsgDlg.h"

class CAboutDlg;
class CMenu;
class CMessageListDlg;

// The program's window: the payload box, the Time and ESN boxes, and the two
// tabs under which the result pages lie. Every change the user makes to the
// payload box is decoded at once.
class CMainDlg : public CDialog {
public:
    explicit CMainDlg(CDialog* parent = nullptr);
    ~CMainDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;
    // The About item opens the About box, the opening items the message
    // list; everything else is the default.
    void OnSysCommand(unsigned id, long param) override;
    void OnInitMenuPopup(CMenu* menu, unsigned index, bool systemMenu) override;

    // Brings the payload text into shape, decodes it when it holds a
    // payload, writes the fields and shows the page that fits.
    void ProcessPayload();
    // Shows the page of the selected tab and the page kind; hides the rest.
    void ShowCurrentPage();

    // While a page's tooltip shows, the payload digits its bits lie in are
    // marked, as long as the box still holds the payload the pages show.
    void OnControlToolTip(CDialog& owner, int id, bool shown) override;
    // One dropped attachment file (named ".sbd", or of any name and 9 bytes
    // long) is read as one named on the command line and decoded as though
    // its digits had been typed; anything else, several files, a folder or a
    // text of notifications, opens the message list with it.
    void OnDropFiles(const std::vector<std::string>& paths) override;
    // Dropped text is pasted into the payload box.
    void OnDropText(const std::string& text) override;
    // A dropped link that is no local file is refused with a message.
    void OnDropLinks(const std::vector<std::string>& links) override;

    // Opens the message list beside the window, filled afresh from these
    // files and folders, which it reads while the operator goes on.
    void OpenMessageList(const std::vector<std::string>& paths);
    // Shows a listed message exactly as though its 18 digits had been typed,
    // with the Time and ESN of its notification (empty for a file): a row
    // never shows the time of the row shown before it.
    void ShowListedMessage(const Payload& payload, const std::string& timeText, const std::string& esnText);
    // The list, once opened; nullptr before.
    CMessageListDlg* MessageList() const;

    std::string m_payloadText;
    // Opened in the message list as soon as the window is up: the command
    // line's several arguments.
    std::vector<std::string> m_listInputs;
    CZeb3DecodeDlg m_zeb3Page;
    CZeb1DecodeDlg m_zeb1Page;
    CBganStatusDlg m_bganPage;
    CIllMsgDlg m_invalidPage;
    CTabCtrl m_tabCtrl;
    std::string m_esnText;
    std::string m_timeText;
    // The message the pages show, decoded once; its page is the one the
    // tab "ZEB-3 && Up" shows.
    DecodedMessage m_message;
    // False until the first payload is decoded: before it the pages show nothing.
    bool m_hasPayload = false;

protected:
    // Runs the About box modally; a window test drives it from here.
    virtual void RunAboutBox(CAboutDlg& about);

private:
    void AppendAboutItem();
    void FillSystemMenu(CMenu& menu);
    void CreatePages();
    void InsertTabs();
    void NamePages();
    void Decode(const Payload& payload);

    void OnEnChangePayload();
    void OnEnSetfocusPayload();
    void OnBnClickedClear();
    void OnBnClickedClose();
    void OnTcnSelchangeTab();
    void OnCopyReport();
    void OnOpenMessages();
    void OnOpenFolder();
    void OnOtherWindow();
    // The list's position column reads the message as the tab on show
    // does, with the bias the report page holds.
    void TellListPositionReading();

    std::array<CResultPage*, 3> ResultPages();
    BitSource SourceOf(const CDialog& page, int id);
    bool ShowsDecodedPayload() const;

    bool m_aboutBoxOpen = false;
    std::unique_ptr<CMessageListDlg> m_messageList;
};
