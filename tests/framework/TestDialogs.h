#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/CDialog.h"
#include "framework/CTabCtrl.h"

// Control numbers of the test dialogs.
enum TestControlId : int {
    IDC_NAME_EDIT = 1001,
    IDC_COUNT_EDIT = 1002,
    IDC_SIZE_EDIT = 1003,
    IDC_NOTES_EDIT = 1004,
    IDC_LOG_EDIT = 1005,  // multi-line, takes Enter
    IDC_AMPERSAND_LABEL = 1010,
    IDC_AMPERSAND_GROUP = 1011,
    IDC_APPLY_BUTTON = 1020,
    IDC_TABS = 1030,
    IDC_FIRST_FLAG = 3000,
    IDC_SECOND_FLAG = 3001,
    IDC_CHILD_EDIT = 1101,
    IDC_ICON = 1040,
    IDC_FIRST_NUMBER = 1201,
    IDC_SECOND_NUMBER = 1202,
};

enum TestDialogId : int {
    IDD_TEST_DIALOG = 900,
    IDD_TEST_CHILD = 901,
    IDD_TEST_DEFAULT_BUTTON = 902,
    IDD_TEST_LEAVE_CHECK = 903,
};

inline constexpr unsigned IDM_TEST_ITEM = 0x0010;

// A top-level dialog with one control of every kind, its fields bound in
// template order and every kind of handler in its table.
class CTestDlg : public CDialog {
public:
    explicit CTestDlg(int templateId = IDD_TEST_DIALOG, CDialog* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    void OnSysCommand(unsigned id, long param) override;

    std::string m_name;
    std::int32_t m_count = 0;
    std::uint32_t m_size = 0;
    std::string m_notes;
    int m_firstFlag = 0;
    int m_secondFlag = 0;
    CTabCtrl m_tabCtrl;

    // What the handlers saw, in order.
    std::vector<std::string> m_events;
    std::vector<unsigned> m_sysCommands;

    // Faults to raise: an exception from the Apply handler, or from the
    // exchange.
    bool m_throwOnApply = false;
    bool m_throwInExchange = false;

private:
    void OnEnChangeName();
    void OnEnChangeNotes();
    void OnEnSetfocusName();
    void OnEnKillfocusName();
    void OnBnClickedApply();
    void OnFlagCommand(unsigned id);
    void OnTcnSelchangeTabs();
};

// A modeless child with one edit, laid inside CTestDlg.
class CChildDlg : public CDialog {
public:
    explicit CChildDlg(CDialog* parent);
    void DoDataExchange(CDataExchange* pDX) override;

    std::int32_t m_value = 0;
};

// Two number edits that, like the bias edits of a result page, read the
// dialog when the user leaves one and then write it back.
class CLeaveCheckDlg : public CDialog {
public:
    CLeaveCheckDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;

    std::int32_t m_first = 1;
    std::int32_t m_second = 2;
    int m_reads = 0;

private:
    void OnEnSetfocusFirst();
    void OnEnSetfocusSecond();
    void OnLeaveNumber();
};
