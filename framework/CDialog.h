#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/MessageMap.h"
#include "framework/StandardIds.h"
#include "framework/TextRange.h"
#include "framework/AcceleratorTable.h"

class CDataExchange;
class CDialogImpl;
class CMenu;

// A dialog built from a registered template (framework/DialogTemplateRegistry.h),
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
    // the template says child, else a window of its own, owned by `parent`
    // (or the main window), that takes input even while `parent` runs
    // modally, and goes when `parent`'s window goes. Returns false when a
    // child's parent has no window.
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

    // Enter: reads the controls and ends with IDOK only when the read
    // succeeds. A child page is read and stays.
    virtual void OnOK();
    // Escape and the close box: ends with IDCANCEL, which hides a modeless
    // window. A child page writes its fields back to its controls and stays.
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
    // Shows a top-level window, raises it above the others and activates it.
    void BringToFront();
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    // The system-menu stand-in; nullptr when the template has no system menu.
    CMenu* GetSystemMenu();
    // Called just before a popup menu shows (`systemMenu`: the window menu,
    // with GetSystemMenu()), so its items can be brought up to date; the
    // default does nothing.
    virtual void OnInitMenuPopup(CMenu* menu, unsigned index, bool systemMenu);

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

    // The text of a control's tooltip, asked for when the pointer has rested
    // on the control, and again while it shows: a tooltip whose text has
    // changed is taken down. Empty for no tooltip, which the default gives.
    virtual std::string OnNeedToolTipText(int id) const;
    // What the control's tooltip would show now.
    std::string GetControlToolTip(int id) const;
    // Called when the tooltip of a control of `owner` appears (`shown`) and
    // when it goes. The default passes the call to the parent, so a window
    // can follow the tooltips of the pages inside it.
    virtual void OnControlToolTip(CDialog& owner, int id, bool shown);
    // Marks ranges of a multi-line edit's text, behind the characters; an
    // empty list removes the marks, and so does any change of the text.
    void HighlightText(int id, std::span<const TextRange> ranges);

    // With `accept`, files and text dropped anywhere on the window come to
    // OnDropFiles and OnDropText, after the drop has completed; the window's
    // controls, those of its pages included, then take no drops of their own.
    // Call it once the pages exist.
    void DragAcceptFiles(bool accept = true);
    // The local files of one drop, in the order given; the default ignores them.
    virtual void OnDropFiles(const std::vector<std::string>& paths);
    // Text dropped without any local file; the default ignores it.
    virtual void OnDropText(const std::string& text);
    // Puts `text` in place of a multi-line edit's selection exactly as a
    // paste does, reported as the user's change.
    void ReplaceSel(int id, const std::string& text);

    // The window's keyboard shortcuts: each sends its command number as a
    // button's click does.
    void LoadAccelerators(std::span<const AcceleratorEntry> table);

    // What a list in report view shows in a cell, and the cell's tooltip,
    // asked for whenever the list draws or shows it: the list keeps no texts
    // of its own. The defaults give "" (no tooltip).
    virtual std::string OnGetListItemText(int listId, int row, int column) const;
    virtual std::string OnGetListItemToolTip(int listId, int row, int column) const;
    // Whether a row of a list is marked, asked for as the list draws it: it
    // is drawn in the list's mark colour with a warning sign before its
    // first cell. The default says no.
    virtual bool OnGetListItemMarked(int listId, int row) const;

    // A timer of this window: OnTimer(timerId) every `milliseconds` until
    // KillTimer or the window goes. Setting a running timer restarts it.
    void SetTimer(int timerId, int milliseconds);
    void KillTimer(int timerId);
    virtual void OnTimer(int timerId);

    // Dispatch of notifications to the handler table; the framework's
    // windows call these, and so may a program.
    void SendCommand(int id);
    void SendNotification(Notification kind, int id);
    void SendSysCommand(unsigned id, long param);
    // A click on the heading of `column` of the list `id`.
    void SendListColumnClick(int id, int column);

    // The number of this dialog's control that has the focus; kNoControlId
    // when none has.
    int GetFocusedControl() const;
    // Links of a drop that are no local files (an address dragged from a
    // browser); the default ignores them. Nothing else of that drop is used.
    virtual void OnDropLinks(const std::vector<std::string>& links);

private:
    friend class CDialogAccess;
    std::unique_ptr<CDialogImpl> m_impl;
};
