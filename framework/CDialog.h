#pragma once

#include <memory>
#include <span>
#include <string>

#include "framework/MessageMap.h"
#include "framework/StandardIds.h"

class CDataExchange;
class CDialogImpl;
class CMenu;

// A dialog built from a registered template (res/DialogTemplateRegistry.h),
// either modal (DoModal) or as a modeless window inside a parent (Create).
// Controls are addressed by their template numbers.
class CDialog {
public:
    explicit CDialog(int templateId, CDialog* parent = nullptr);
    virtual ~CDialog();

    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog until it ends and returns the result given to
    // EndDialog. A template that does not exist is the program's fault:
    // DoModal and Create throw DialogTemplateRegistry::MissingTemplate.
    int DoModal();

    // Creates the dialog as a modeless window: a child inside `parent` when
    // the template says child. Returns false when a child's parent has no
    // window.
    bool Create(int templateId, CDialog* parent = nullptr);
    // The same on the template and parent given at construction.
    bool Create(CDialog* parent = nullptr);

    // Called once the controls exist; the default writes the fields to the
    // controls. Returning true puts the focus on the first tab stop.
    virtual bool OnInitDialog();

    // Lists every bound control with its field; see DataExchangeRoutines.h.
    virtual void DoDataExchange(CDataExchange* pDX);

    // Runs the exchange: true reads the controls into the fields, false writes
    // the fields to the controls. Returns false when a read failed.
    bool UpdateData(bool saveAndValidate = true);

    // Enter: reads the controls and ends with IDOK only when the read succeeds.
    virtual void OnOK();
    // Escape and the close box: ends with IDCANCEL.
    virtual void OnCancel();
    // Ends a modal dialog with `result`; a modeless dialog is hidden.
    void EndDialog(int result);

    // A chosen system-menu item; the default makes SC_CLOSE the close box.
    virtual void OnSysCommand(unsigned id, long param);

    // The handler table; the default has no rows.
    virtual std::span<const MessageMapEntry> GetMessageMap() const;

    // The class's own name, for run-time class queries.
    virtual const char* GetRuntimeClassName() const;

    bool IsWindowCreated() const;
    int GetTemplateId() const;
    CDialog* GetParent() const;

    void ShowWindow(ShowCommand command);
    bool IsWindowVisible() const;
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    // The system-menu stand-in; nullptr when the template has no system menu.
    CMenu* GetSystemMenu();

    // Operations on one control; an unknown number is ignored (reads give
    // empty or false).
    bool HasControl(int id) const;
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;
    void ShowControl(int id, ShowCommand command);
    bool IsControlVisible(int id) const;
    // Writing the text a control already holds leaves it untouched, so the
    // caret stays where the user is typing.
    void SetControlText(int id, const std::string& text);
    std::string GetControlText(int id) const;
    // Selects the whole text of an edit and scrolls the caret into view.
    void SelectAllText(int id);
    void GotoDlgCtrl(int id);
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;

    // Dispatch of notifications to the handler table; the framework's
    // windows call these, and so may a program.
    void SendCommand(int id);
    void SendNotification(Notification kind, int id);
    void SendSysCommand(unsigned id, long param);

private:
    friend class CDialogAccess;
    std::unique_ptr<CDialogImpl> m_impl;
};
