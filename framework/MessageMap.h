#pragma once

#include <functional>

class CDialog;

// The notifications a dialog can answer in its handler table.
enum class Notification {
    EditChange,     // the user changed an edit's text (typing, paste, cut, delete)
    EditSetFocus,   // an edit gained the focus
    EditKillFocus,  // an edit lost the focus
    ButtonClicked,  // a push button or check box was clicked
    CommandRange,   // a command from any control in [firstId, lastId]
    TabSelChange,   // the user selected another tab
    SysCommand,     // an item of the system menu was chosen
    ListCurrentChange,  // the user moved a list's current row (click, key)
    ListColumnClick,    // the user clicked a list's column heading; the column comes as the id
};

// One row of a dialog's handler table.
struct MessageMapEntry {
    Notification kind;
    int firstId;
    int lastId;
    // Receives the dialog, the control or command number and, for system
    // commands, the parameter.
    std::function<void(CDialog&, unsigned id, long param)> invoke;
};

// Builds handler-table rows for member handlers of the dialog class D, so a
// dialog's table reads as one list:
//
//   using Map = MessageMap<CMyDlg>;
//   static const MessageMapEntry kEntries[] = {
//       Map::EditChange(IDC_NAME, &CMyDlg::OnEnChangeName),
//       Map::CommandRange(3000, 3049, &CMyDlg::OnCheckBox),
//   };
template <class D>
struct MessageMap {
    using Handler = void (D::*)();
    using IdHandler = void (D::*)(unsigned id);
    using SysCommandHandler = void (D::*)(unsigned id, long param);

    static MessageMapEntry EditChange(int id, Handler handler) {
        return Plain(Notification::EditChange, id, handler);
    }
    static MessageMapEntry EditSetFocus(int id, Handler handler) {
        return Plain(Notification::EditSetFocus, id, handler);
    }
    static MessageMapEntry EditKillFocus(int id, Handler handler) {
        return Plain(Notification::EditKillFocus, id, handler);
    }
    static MessageMapEntry ButtonClicked(int id, Handler handler) {
        return Plain(Notification::ButtonClicked, id, handler);
    }
    // A menu or keyboard-shortcut command arrives as a button's click does.
    static MessageMapEntry Command(int id, Handler handler) {
        return Plain(Notification::ButtonClicked, id, handler);
    }
    static MessageMapEntry TabSelChange(int id, Handler handler) {
        return Plain(Notification::TabSelChange, id, handler);
    }
    static MessageMapEntry ListCurrentChange(int id, Handler handler) {
        return Plain(Notification::ListCurrentChange, id, handler);
    }
    // The handler receives the column clicked, from 0.
    static MessageMapEntry ListColumnClick(int id, IdHandler handler) {
        return {Notification::ListColumnClick, id, id,
                [handler](CDialog& dialog, unsigned column, long) { (static_cast<D&>(dialog).*handler)(column); }};
    }
    static MessageMapEntry CommandRange(int firstId, int lastId, IdHandler handler) {
        return {Notification::CommandRange, firstId, lastId,
                [handler](CDialog& dialog, unsigned id, long) { (static_cast<D&>(dialog).*handler)(id); }};
    }
    static MessageMapEntry SysCommand(SysCommandHandler handler) {
        return {Notification::SysCommand, 0, 0, [handler](CDialog& dialog, unsigned id, long param) {
                    (static_cast<D&>(dialog).*handler)(id, param);
                }};
    }

private:
    static MessageMapEntry Plain(Notification kind, int id, Handler handler) {
        return {kind, id, id, [handler](CDialog& dialog, unsigned, long) { (static_cast<D&>(dialog).*handler)(); }};
    }
};
