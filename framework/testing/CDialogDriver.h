#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/MessageBox.h"

class Application;
class CDialog;

// Acts as a user on a live dialog, by control number: real key and mouse
// events, the clipboard, the focus. For window tests; it runs headless on
// Qt's offscreen platform. While a driver lives, message boxes are captured
// instead of shown.
class CDialogDriver {
public:
    enum class Key {
        Enter,
        Escape,
        Tab,
        BackTab,
        AltSpace,
        Delete,
        Backspace,
        Home,
        End,
        SelectAll,
        Cut,
        F1,
        CtrlTab,
        CtrlShiftTab,
        CtrlPageDown,
        CtrlPageUp,
        CtrlShiftC,
        Up,
        Down,
        PageUp,
        PageDown,
        ShiftUp,
        ShiftDown,
    };

    // What is held down with a click.
    enum class Modifier { None, Shift, Ctrl };

    // A box in pixels, in its top-level window.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Box&) const = default;
    };

    struct Message {
        std::string text;
        std::string caption;
        bool operator==(const Message&) const = default;
    };

    explicit CDialogDriver(CDialog& dialog);
    ~CDialogDriver();

    CDialogDriver(const CDialogDriver&) = delete;
    CDialogDriver& operator=(const CDialogDriver&) = delete;

    // The window system for a test program's whole run, on the offscreen
    // platform when none is chosen; the window tests' main() keeps one.
    class HeadlessApplication {
    public:
        explicit HeadlessApplication(const char* programPath);
        ~HeadlessApplication();
        HeadlessApplication(const HeadlessApplication&) = delete;
        HeadlessApplication& operator=(const HeadlessApplication&) = delete;

    private:
        std::unique_ptr<Application> m_application;
    };

    // Makes sure the window system runs: a program without the window tests'
    // main() (a benchmark) gets one that lasts until it exits. Safe to call
    // again.
    static void EnsureHeadlessApplication();

    // Runs the dialog modally and performs `actions` once its loop runs; a
    // dialog the actions leave open is then ended with -1. Returns DoModal's result.
    int RunModal(const std::function<void()>& actions);

    // Input, as a user gives it.
    void Focus(int id);
    void TypeText(int id, const std::string& text);
    // Selects the whole text of the control with Ctrl+A, then types `text`
    // (or deletes the selection when `text` is empty).
    void ReplaceText(int id, const std::string& text);
    // Sends `key` to the open popup menu, else to the control that has the
    // focus, else to the dialog.
    void PressKey(Key key);
    // Puts `text` on the clipboard and pastes it into the control with Ctrl+V.
    void Paste(int id, const std::string& text);
    // Clicks the control itself, whatever lies over it.
    void Click(int id);
    // Clicks where the control is drawn, through its top-level window: the
    // click reaches whatever the user sees on top at that point.
    void ClickThroughWindow(int id);
    void ClickTab(int id, int index);
    void RightClickFreeArea();
    // Right-clicks the control, which opens its popup menu (an edit's own).
    void RightClick(int id);
    // Rests the pointer on the control until its tooltip would show.
    void RestPointerOn(int id);
    // Moves the pointer off the control it rested on.
    void MovePointerOff(int id);
    // Drops local files, or text, where the control is drawn: the drop goes
    // to whatever takes drops at that point of its top-level window, as the
    // window system routes it.
    void DropFiles(int id, const std::vector<std::string>& paths);
    void DropText(int id, const std::string& text);
    // The title bar's close button.
    void CloseWindow();
    // The items of the open popup menu ("" for a separator); empty when none is open.
    std::vector<std::string> PopupMenuItems() const;
    // Clicks the item with `text` in the open popup menu; false when there is none.
    bool ChooseMenuItem(const std::string& text);

    // What the user sees.
    std::string Text(int id) const;
    // A control's text with its "&" marks resolved, as it is drawn.
    std::string DisplayedText(int id) const;
    // What the control's box shows of its text: for an edit, the part that
    // is scrolled into view; for a static text, the lines that fit in the
    // box, joined by "\n".
    std::string VisibleText(int id) const;
    // Whether a check box's square is drawn whole inside its box.
    bool IsIndicatorWhole(int id) const;
    std::vector<std::string> TabTexts(int id) const;
    // The tooltip on screen; empty when none shows.
    std::string ShownToolTip() const;
    // The marked ranges [start, end) of a multi-line edit's text.
    std::vector<std::pair<int, int>> HighlightedRanges(int id) const;
    std::string ClipboardText() const;
    // The name a screen reader announces for the control.
    std::string AccessibleName(int id) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    bool IsChecked(int id) const;
    // Whether a push button is drawn as the dialog's default button.
    bool IsDrawnAsDefault(int id) const;
    // The number of this dialog's control that has the focus; -1 when none.
    int FocusedControl() const;
    // The selected range [start, end) of an edit.
    std::pair<int, int> Selection(int id) const;
    bool IsDialogVisible() const;
    // Writes a picture of the dialog as it is drawn now to a PNG file, for
    // looking at a layout; false when it cannot be written.
    bool SaveScreenshot(const std::string& path) const;

    const std::vector<Message>& Messages() const;
    void ClearMessages();
    void ProcessEvents();

    // Presses a chord given as text, "Alt+C" or "Ctrl+Shift+Tab", as
    // PressKey does; a letter carries its text, as the keyboard gives it.
    void PressKeys(const std::string& keys);
    // Drops links as a browser does: the addresses as links and as text.
    void DropLinks(int id, const std::vector<std::string>& urls);
    // A tab as a screen reader finds it.
    struct AccessibleTab {
        std::string name;
        bool selected = false;
        bool focused = false;
        bool operator==(const AccessibleTab&) const = default;
    };
    // The name a screen reader announces for a tab control's row of tabs,
    // and its tabs.
    std::string AccessibleTabListName(int id) const;
    std::vector<AccessibleTab> AccessibleTabs(int id) const;
    // The name a screen reader announces for the dialog's own window.
    std::string AccessibleDialogName() const;
    // Whether any character of [start, end) of a multi-line edit is drawn
    // with the colour of the edit's marks on it, as the box is drawn now.
    bool ShowsMarkColour(int id, int start, int end) const;
    // Lists in report view. A click on a row or a heading, and keys sent
    // through the window, go through the window system as the user's do: a
    // window that a modal dialog blocks does not take them.
    void ClickRow(int id, int row, Modifier modifier = Modifier::None);
    void ClickColumnHeading(int id, int column);
    // Sends `key` to the window of the dialog, which gives it to its control
    // that has the focus.
    void PressKeyThroughWindow(Key key);
    // The texts a row shows, one per column, as they are drawn.
    std::vector<std::string> RowTexts(int id, int row) const;
    // The column headings as a screen reader finds them.
    std::vector<std::string> AccessibleColumnHeadings(int id) const;
    // Whether the whole row is scrolled into the list's view.
    bool IsRowInView(int id, int row) const;
    // Whether the row, scrolled into view, is drawn on the list's mark
    // colour, as the list is drawn now (a selected row shows the selection's
    // colour instead).
    bool ShowsRowMarkColour(int id, int row) const;
    // Whether the row, scrolled into view, draws the list's warning sign
    // before its first cell.
    bool ShowsRowMarkSign(int id, int row) const;
    // Rests the pointer on a cell until its tooltip would show.
    void RestPointerOnCell(int id, int row, int column);
    // The column whose heading shows the sort arrow (-1 for none), and
    // whether the arrow points up.
    std::pair<int, bool> SortArrow(int id) const;
    // Lets the window run for `milliseconds`: timers fire, events pass.
    void Wait(int milliseconds);
    // The rows of a list that are selected, ascending.
    std::vector<int> SelectedRows(int id) const;
    // A column's width in pixels, and a drag of its heading's right edge by
    // `pixels` with the mouse, as the user widens or narrows it.
    int ColumnWidth(int id, int column) const;
    void DragColumnEdge(int id, int column, int pixels);
    // A progress bar's position and its upper end.
    std::pair<int, int> Progress(int id) const;

    // What a screen reader reads of a control: its role ("status bar",
    // "edit", ...) and its name, through the accessibility interface.
    std::string ScreenReaderRole(int id) const;
    std::string ScreenReaderName(int id) const;
    // Whether the dialog's window is the active one, which keys go to.
    bool IsActiveWindow() const;

    // The dialog's window: its size as the user drags its frame, and where
    // a control lies in it.
    void ResizeWindow(int width, int height);
    Box WindowBox() const;
    // The window's frame on the screen, title bar and borders included.
    Box ScreenFrame() const;
    // A picture of the whole screen as it is drawn now, every window and
    // its frame on it, to a PNG file; false when it cannot be taken.
    static bool SaveScreenPicture(const std::string& path);
    // The size of the screen the windows open on.
    static Box ScreenBox();
    Box ControlBox(int id) const;

    // Whether a line (a frame's) that runs up to the control's left edge
    // runs on through the control, as a strike-through does.
    bool IsCrossedByLine(int id) const;

private:
    CDialog& m_dialog;
    std::vector<Message> m_messages;
    MessageBoxSink m_previousSink;
};
