/*
 * Plays the user of a dialog for tests: it sends Qt key, mouse, drag-and-drop and help events to
 * the dialog's controls and reads back what they hold, paint and tell a screen reader. RunModal
 * queues the test's actions before it enters the dialog's modal loop, so they run inside that loop
 * while the dialog is open. Controls are looked up by id at each call, and a missing one gives an
 * empty or false result instead of a failure. Input methods usually finish by running pending
 * events, so that a reading taken next sees their effect. While a driver lives, message boxes are
 * collected in m_messages through the sink its constructor installs.
 */
#include "framework/testing/CDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QAccessible>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <QTextLayout>
#include <QTimer>
#include <cstdlib>

#include "framework/CDialog.h"
#include "framework/Clipboard.h"
#include "framework/detail/Application.h"
#include "framework/detail/CDialogAccess.h"
#include "framework/detail/ControlText.h"
#include "framework/detail/DialogImpl.h"
#include "framework/detail/ListViewWidget.h"
#include "framework/detail/PlainEdit.h"
#include "framework/detail/ProgressBarWidget.h"
#include "framework/detail/TabControlWidget.h"
#include "framework/DialogTemplate.h"

namespace {

// Ties one driver key to the Qt key and modifiers sent for it. PressKey and PressKeyThroughWindow
// both search the same table of these, so a key behaves alike on either route.
struct KeyStroke {
    CDialogDriver::Key key;
    Qt::Key qtKey;
    Qt::KeyboardModifiers modifiers;
};

// Shift+Tab is listed as Key_Backtab because Qt reports it that way, not as Key_Tab with Shift. A
// key without an entry here is ignored without notice by both methods that use the table, so a new
// Key value needs a line of its own.
const KeyStroke kKeyStrokes[] = {
    {CDialogDriver::Key::Enter, Qt::Key_Return, Qt::NoModifier},
    {CDialogDriver::Key::Escape, Qt::Key_Escape, Qt::NoModifier},
    {CDialogDriver::Key::Tab, Qt::Key_Tab, Qt::NoModifier},
    {CDialogDriver::Key::BackTab, Qt::Key_Backtab, Qt::ShiftModifier},
    {CDialogDriver::Key::AltSpace, Qt::Key_Space, Qt::AltModifier},
    {CDialogDriver::Key::Delete, Qt::Key_Delete, Qt::NoModifier},
    {CDialogDriver::Key::Backspace, Qt::Key_Backspace, Qt::NoModifier},
    {CDialogDriver::Key::Home, Qt::Key_Home, Qt::NoModifier},
    {CDialogDriver::Key::End, Qt::Key_End, Qt::NoModifier},
    {CDialogDriver::Key::SelectAll, Qt::Key_A, Qt::ControlModifier},
    {CDialogDriver::Key::Cut, Qt::Key_X, Qt::ControlModifier},
    {CDialogDriver::Key::F1, Qt::Key_F1, Qt::NoModifier},
    {CDialogDriver::Key::CtrlTab, Qt::Key_Tab, Qt::ControlModifier},
    {CDialogDriver::Key::CtrlShiftTab, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    {CDialogDriver::Key::CtrlPageDown, Qt::Key_PageDown, Qt::ControlModifier},
    {CDialogDriver::Key::CtrlPageUp, Qt::Key_PageUp, Qt::ControlModifier},
    {CDialogDriver::Key::CtrlShiftC, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
    {CDialogDriver::Key::Up, Qt::Key_Up, Qt::NoModifier},
    {CDialogDriver::Key::Down, Qt::Key_Down, Qt::NoModifier},
    {CDialogDriver::Key::PageUp, Qt::Key_PageUp, Qt::NoModifier},
    {CDialogDriver::Key::PageDown, Qt::Key_PageDown, Qt::NoModifier},
    {CDialogDriver::Key::ShiftUp, Qt::Key_Up, Qt::ShiftModifier},
    {CDialogDriver::Key::ShiftDown, Qt::Key_Down, Qt::ShiftModifier},
};

// Gives the point in the widget's own coordinates. A check box 100 wide and 20 high is clicked at
// (6, 10), or at (94, 10) when laid out right to left; its centre could lie beyond a short label,
// where a click does nothing.
QPoint ClickPoint(QWidget* widget) {
    // A check box reacts to its box and label only, and the box sits at the
    // side the text does not.
    if (qobject_cast<QCheckBox*>(widget))
        return widget->layoutDirection() == Qt::RightToLeft ? QPoint(widget->width() - 6, widget->height() / 2)
                                                            : QPoint(6, widget->height() / 2);
    return widget->rect().center();
}

// The characters between the edit's left and right inner edges, as it is
// scrolled now.
QString VisibleEditText(QLineEdit* edit) {
    (void)edit->grab();  // the edit scrolls its text when it is drawn
    // The probe points lie 4 pixels inside each edge and at mid height, so that both fall on the
    // text line and not on its margin.
    const QRect inside = edit->contentsRect().adjusted(4, 0, -4, 0);
    const int first = edit->cursorPositionAt(QPoint(inside.left(), inside.center().y()));
    const int last = edit->cursorPositionAt(QPoint(inside.right(), inside.center().y()));
    // Both values are caret positions in the whole text: with 3 at the left edge and 8 at the
    // right, the five characters from index 3 are returned.
    return edit->text().mid(first, last - first);
}

// The lines of a label's text laid out as the label lays them out, as many as
// its box holds whole.
QString VisibleLabelLines(const QLabel* label) {
    // A layout of its own is needed because QLabel does not tell where it broke its lines. It
    // repeats the label's text, font, wrap mode and width, which must match for the breaks to
    // match.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QRect box = label->contentsRect();
    QStringList lines;
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        // Line heights can be fractional, so half a pixel of excess is allowed. In a box 30 high,
        // two lines of 15.2 end at 30.4 and both count; a third would end at 45.6 and stops the
        // loop.
        if (top + line.height() > box.height() + 0.5) break;
        // A wrapped line keeps the space it was broken at; trimming removes it, so the result can
        // be compared with plain words.
        lines.append(label->text().mid(line.textStart(), line.textLength()).trimmed());
        top += line.height();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

// The widget a drop at `point` of `window` goes to: the innermost one there
// that takes drops; nullptr when none does.
QWidget* DropTargetAt(QWidget* window, QPoint point) {
    // childAt gives nullptr where the window has no child, and the window itself is then the
    // candidate.
    QWidget* target = window->childAt(point);
    if (target == nullptr) target = window;
    while (target != nullptr && !target->acceptDrops() && !target->isWindow()) target = target->parentWidget();
    // The climb ends either at a widget that takes drops or at the window, which may not take
    // them, so the condition is asked once more here.
    return target != nullptr && target->acceptDrops() ? target : nullptr;
}

// Sends the events of a real drag in their order: enter, move, drop. A target that does not accept
// the enter event gets neither of the others, just as a refused drag never ends in a drop. The
// events only point to `data`, which is enough because sendEvent returns after the target has
// handled them.
void Drop(QWidget* control, const QMimeData& data) {
    QWidget* window = control ? control->window() : nullptr;
    if (window == nullptr) return;
    const QPoint point = control->mapTo(window, control->rect().center());
    QWidget* target = DropTargetAt(window, point);
    if (target == nullptr) return;
    // `point` is in window coordinates, but a drop event carries its position in those of the
    // widget receiving it. The target can be a parent of the control, so the point is mapped to
    // the target.
    const QPointF at = target->mapFrom(window, point);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

}  // namespace

// The application has to exist before any widget is made, so it is ensured first. The sink holds
// `this`, so the driver must stay at its address while the sink is installed. The former sink is
// kept for the destructor to put back; drivers whose lives overlap must therefore end in the
// reverse order of their making.
CDialogDriver::CDialogDriver(CDialog& dialog) : m_dialog(dialog) {
    EnsureHeadlessApplication();
    m_previousSink = SetMessageBoxSink(
        [this](const std::string& text, const std::string& caption) { m_messages.push_back({text, caption}); });
}

// Without this the installed sink would go on writing to m_messages of a destroyed driver.
CDialogDriver::~CDialogDriver() {
    SetMessageBoxSink(std::move(m_previousSink));
}

// Qt reads QT_QPA_PLATFORM when the application object is built, so the variable must be set
// before that. The last argument of setenv, 0, leaves a value set from outside in place.
CDialogDriver::HeadlessApplication::HeadlessApplication(const char* programPath) {
    // The test discovery runs without the offscreen setting of CTest.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // When an application already exists it is used as it is, and m_application stays empty, so
    // this object does not end what it did not make.
    if (!Application::Exists()) m_application = std::make_unique<Application>(programPath);
    // Tests open and close many windows; the run ends only with main().
    QApplication::setQuitOnLastWindowClosed(false);
}

CDialogDriver::HeadlessApplication::~HeadlessApplication() = default;

// The static object is built at the first call that finds no application, and lives until the
// program ends. A main() that makes its own HeadlessApplication first never reaches it.
void CDialogDriver::EnsureHeadlessApplication() {
    if (Application::Exists()) return;
    static HeadlessApplication application("zeb_window_test");
}

// The zero timer cannot fire before an event loop runs, and the next one to run is that of
// DoModal; calling `actions` directly would find no open dialog. The lambda copies `actions` but
// refers to the driver. The return value is what DoModal gives.
int CDialogDriver::RunModal(const std::function<void()>& actions) {
    QTimer::singleShot(0, [this, actions] {
        // Clicks and keys sent through the window need it on screen. The wait has a time limit,
        // and its result is ignored, so the actions run even if the window was not exposed in
        // time.
        if (QWidget* window = CDialogAccess::WindowOf(m_dialog)) (void)QTest::qWaitForWindowExposed(window);
        ProcessEvents();
        actions();
        ProcessEvents();
        // Ends a dialog the actions left open; otherwise DoModal would not return and the test
        // would hang. A result of -1 therefore tells that nothing the test did closed the dialog,
        // as long as the dialog does not use -1 itself.
        if (IsDialogVisible()) m_dialog.EndDialog(-1);
    });
    return m_dialog.DoModal();
}

// Callers keep no control between calls. A nullptr from here passes through dynamic_cast and
// qobject_cast unchanged, so the single test after a cast covers a missing control as well as one
// of another kind.
static QWidget* ControlOf(const CDialog& dialog, int id) {
    return CDialogAccess::ImplOf(dialog)->Control(id);
}

void CDialogDriver::Focus(int id) {
    if (QWidget* control = ControlOf(m_dialog, id)) {
        // setFocus in an inactive window only notes which widget gets the focus later. PressKey
        // asks for the application's focus widget, so the window has to be active first.
        if (QWidget* window = control->window(); window && !window->isActiveWindow()) {
            window->activateWindow();
            (void)QTest::qWaitForWindowActive(window);
        }
        control->setFocus(Qt::OtherFocusReason);
    }
    ProcessEvents();
}

// The characters go in at the caret, or replace the selection, as the control has it; ReplaceText
// relies on the latter. A control that already has the focus is not focused again.
void CDialogDriver::TypeText(int id, const std::string& text) {
    QWidget* control = ControlOf(m_dialog, id);
    if (control == nullptr) return;
    if (!control->hasFocus()) Focus(id);
    QTest::keyClicks(control, QString::fromStdString(text));
    ProcessEvents();
}

// Selects everything and types over it. Typing an empty string sends no key and would leave the
// old text, so that case presses Delete instead. Focus must come first, because PressKey goes to
// whichever widget has the focus.
void CDialogDriver::ReplaceText(int id, const std::string& text) {
    Focus(id);
    PressKey(Key::SelectAll);
    if (text.empty()) PressKey(Key::Delete);
    else TypeText(id, text);
}

// The target is chosen as Qt hands out the keyboard: an open popup such as a menu takes keys
// before the focus widget does. The dialog's window is the last resort, so that Escape, for
// example, still reaches the dialog when no control has the focus.
void CDialogDriver::PressKey(Key key) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = CDialogAccess::WindowOf(m_dialog);
    if (target == nullptr) return;
    for (const KeyStroke& stroke : kKeyStrokes)
        if (stroke.key == key) QTest::keyClick(target, stroke.qtKey, stroke.modifiers);
    ProcessEvents();
}

void CDialogDriver::Paste(int id, const std::string& text) {
    // This replaces the clipboard's content even when no control has this id.
    Clipboard::SetText(text);
    QWidget* control = ControlOf(m_dialog, id);
    if (control == nullptr) return;
    if (!control->hasFocus()) Focus(id);
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    ProcessEvents();
}

// The click goes straight to the control, so it arrives even where another widget covers it. Use
// ClickThroughWindow to test that the control can really be reached.
void CDialogDriver::Click(int id) {
    if (QWidget* control = ControlOf(m_dialog, id)) QTest::mouseClick(control, Qt::LeftButton, {}, ClickPoint(control));
    ProcessEvents();
}

void CDialogDriver::ClickThroughWindow(int id) {
    QWidget* control = ControlOf(m_dialog, id);
    QWidget* window = control ? control->window() : nullptr;
    // A window has no handle until its native window has been created, so before the dialog is
    // shown this does nothing.
    if (window == nullptr || window->windowHandle() == nullptr) return;
    // Through the window system, which finds the widget under the point as
    // it does for a real click; a click sent to a widget skips that search.
    const QPoint point = control->mapTo(window, ClickPoint(control));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    ProcessEvents();
}

// The tab bar takes the click, not the control around it, and tabRect is in the bar's coordinates.
// `index` must be that of an existing tab, as tabRect has no rectangle for others.
void CDialogDriver::ClickTab(int id, int index) {
    if (auto* tabs = dynamic_cast<TabControlWidget*>(ControlOf(m_dialog, id)))
        QTest::mouseClick(tabs->TabBar(), Qt::LeftButton, {}, tabs->TabBar()->tabRect(index).center());
    ProcessEvents();
}

void CDialogDriver::RightClickFreeArea() {
    QWidget* window = CDialogAccess::WindowOf(m_dialog);
    if (window == nullptr) return;
    // Tries points 4 pixels apart, row by row from (2, 2), and uses the first one that no child
    // covers. If controls fill the window, nothing is clicked. Gaps narrower than the step can be
    // missed.
    for (int y = 2; y < window->height(); y += 4) {
        for (int x = 2; x < window->width(); x += 4) {
            const QPoint point(x, y);
            if (window->childAt(point) != nullptr) continue;
            QTest::mouseClick(window, Qt::RightButton, {}, point);
            ProcessEvents();
            // A menu already opened by the click itself must not be asked for a second time; only
            // without one is the context-menu request sent by hand.
            if (QApplication::activePopupWidget() == nullptr) {
                QContextMenuEvent event(QContextMenuEvent::Mouse, point, window->mapToGlobal(point));
                QApplication::sendEvent(window, &event);
                ProcessEvents();
            }
            return;
        }
    }
}

void CDialogDriver::RightClick(int id) {
    QWidget* control = ControlOf(m_dialog, id);
    if (control == nullptr) return;
    const QPoint point = ClickPoint(control);
    QTest::mouseClick(control, Qt::RightButton, {}, point);
    // Test mouse events carry no context-menu request of their own.
    if (QApplication::activePopupWidget() == nullptr) {
        // A context-menu event needs both positions: the local one for the control, and the global
        // one, where a handler usually opens its menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, control->mapToGlobal(point));
        QApplication::sendEvent(control, &event);
    }
    ProcessEvents();
}

// QWidget::close sends a close event, which the dialog may refuse, so the window can still be open
// afterwards.
void CDialogDriver::CloseWindow() {
    if (QWidget* window = CDialogAccess::WindowOf(m_dialog)) window->close();
    ProcessEvents();
}

// A separator becomes an empty string, so positions in the result match those in the menu. Texts
// are the raw ones, with any `&` that marks a shortcut letter. The result is empty when no menu is
// open.
std::vector<std::string> CDialogDriver::PopupMenuItems() const {
    std::vector<std::string> items;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* action : menu->actions()) items.push_back(action->isSeparator() ? "" : action->text().toStdString());
    return items;
}

// `text` must equal the raw text, `&` included, as PopupMenuItems returns it; the first match is
// taken. True means that the entry was found and clicked. A disabled entry gives true as well,
// though Qt does not trigger it.
bool CDialogDriver::ChooseMenuItem(const std::string& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().toStdString() != text) continue;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        ProcessEvents();
        return true;
    }
    return false;
}

std::string CDialogDriver::Text(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    return control ? ControlText::Text(control).toStdString() : std::string();
}

std::string CDialogDriver::DisplayedText(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
    return control ? ControlText::DisplayedLabelText(ControlText::Text(control)).toStdString() : std::string();
}

// Gives only what fits in the control as it is now, where Text gives the whole content. Edits,
// labels and PlainEdit are handled; other controls give an empty string, as does a missing one.
std::string CDialogDriver::VisibleText(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return VisibleEditText(edit).toStdString();
    if (auto* label = qobject_cast<QLabel*>(control)) return VisibleLabelLines(label).toStdString();
    if (auto* plain = dynamic_cast<PlainEdit*>(control)) {
        (void)plain->grab();  // the edit lays out and scrolls when it is drawn
        return plain->VisibleLines().join(u'\n').toStdString();
    }
    return {};
}

// Asks the style where it draws the square for this box in its present size and direction. In a
// box 10 pixels high, a centred square of 13 would start above the top edge, and the result is
// false.
bool CDialogDriver::IsIndicatorWhole(int id) const {
    auto* box = qobject_cast<QCheckBox*>(ControlOf(m_dialog, id));
    if (box == nullptr) return false;
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    return box->rect().contains(indicator);
}

std::string CDialogDriver::AccessibleName(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    return control ? control->accessibleName().toStdString() : std::string();
}

std::vector<std::string> CDialogDriver::TabTexts(int id) const {
    std::vector<std::string> texts;
    if (auto* tabs = dynamic_cast<TabControlWidget*>(ControlOf(m_dialog, id)))
        for (int i = 0; i < tabs->Count(); ++i)
            texts.push_back(ControlText::DisplayedLabelText(tabs->TabBar()->tabText(i)).toStdString());
    return texts;
}

// Qt also reports a control as disabled when one of its parents is.
bool CDialogDriver::IsEnabled(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    return control != nullptr && control->isEnabled();
}

// False as well while the dialog is hidden, since Qt counts a widget as visible only when its
// parents are shown too. A control covered by another still counts as visible.
bool CDialogDriver::IsVisible(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    return control != nullptr && control->isVisible();
}

bool CDialogDriver::IsChecked(int id) const {
    return ControlText::IsChecked(ControlOf(m_dialog, id));
}

bool CDialogDriver::IsDrawnAsDefault(int id) const {
    auto* button = qobject_cast<QPushButton*>(ControlOf(m_dialog, id));
    return button != nullptr && button->isDefault();
}

// The focus widget is that of the whole application and may belong to another window; IdOf decides
// which id such a widget gets.
int CDialogDriver::FocusedControl() const {
    QWidget* focused = QApplication::focusWidget();
    return focused ? CDialogAccess::ImplOf(m_dialog)->IdOf(focused) : kNoControlId;
}

// A missing control gives the same {0, 0} as an empty selection at the start of the text.
std::pair<int, int> CDialogDriver::Selection(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    return control ? ControlText::Selection(control) : std::pair<int, int>{0, 0};
}

bool CDialogDriver::IsDialogVisible() const {
    return m_dialog.IsWindowVisible();
}

// The reference stays valid as long as the driver does, but what it shows changes with each new
// message box and with ClearMessages. Copy it to compare before and after.
const std::vector<CDialogDriver::Message>& CDialogDriver::Messages() const {
    return m_messages;
}

void CDialogDriver::ClearMessages() {
    m_messages.clear();
}

void CDialogDriver::RestPointerOn(int id) {
    QWidget* control = ControlOf(m_dialog, id);
    if (control == nullptr) return;
    const QPoint point = ClickPoint(control);
    QTest::mouseMove(control, point);
    // The event the application sends once the pointer has rested a moment.
    QHelpEvent rest(QEvent::ToolTip, point, control->mapToGlobal(point));
    // Sending the event by hand spares the test the delay after which a tooltip normally appears.
    QApplication::sendEvent(control, &rest);
    ProcessEvents();
}

// Only the Leave event is sent and the pointer itself is not moved, so this tests how the control
// reacts to the event.
void CDialogDriver::MovePointerOff(int id) {
    QWidget* control = ControlOf(m_dialog, id);
    if (control == nullptr) return;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control, &leave);
    ProcessEvents();
}

// All paths travel as file URLs in a single drop, the form in which file managers pass them.
void CDialogDriver::DropFiles(int id, const std::vector<std::string>& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
    data.setUrls(urls);
    Drop(ControlOf(m_dialog, id), data);
    ProcessEvents();
}

void CDialogDriver::DropText(int id, const std::string& text) {
    QMimeData data;
    data.setText(QString::fromStdString(text));
    Drop(ControlOf(m_dialog, id), data);
    ProcessEvents();
}

// Qt shows one tooltip for the whole application, so this can be the text of another control's.
// Call it after RestPointerOn or RestPointerOnCell.
std::string CDialogDriver::ShownToolTip() const {
    if (!QToolTip::isVisible()) return {};
    // As the tooltip draws it: text it takes for rich text is laid out first.
    const QString text = QToolTip::text();
    if (!Qt::mightBeRichText(text)) return text.toStdString();
    QTextDocument document;
    // Laying the text out removes the markup: "<b>a</b>" is returned as "a", which is what the
    // user reads.
    document.setHtml(text);
    return document.toPlainText().toStdString();
}

// The edit gives start and length, and this turns them into start and end with the end excluded:
// start 3 and length 4 become {3, 7}.
std::vector<std::pair<int, int>> CDialogDriver::HighlightedRanges(int id) const {
    std::vector<std::pair<int, int>> ranges;
    if (auto* edit = dynamic_cast<PlainEdit*>(ControlOf(m_dialog, id)))
        for (const auto& [start, length] : edit->HighlightedRanges()) ranges.emplace_back(start, start + length);
    return ranges;
}

std::string CDialogDriver::ClipboardText() const {
    return Clipboard::Text();
}

// Handling one event can post others or start a timer without delay; three rounds let such short
// chains finish. It does not wait for timers with a delay, for which Wait is meant.
void CDialogDriver::ProcessEvents() {
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

// The window paints itself into the picture, so no other window and no title bar appears in it;
// SaveScreenPicture takes the screen as a whole. False also when the file cannot be written.
bool CDialogDriver::SaveScreenshot(const std::string& path) const {
    QWidget* window = CDialogAccess::WindowOf(m_dialog);
    return window != nullptr && window->grab().save(QString::fromStdString(path), "PNG");
}

void CDialogDriver::PressKeys(const std::string& keys) {
    const QKeySequence sequence(QString::fromStdString(keys), QKeySequence::PortableText);
    // Text that yields no key gives an empty sequence, and sequence[0] below needs at least one
    // chord.
    if (sequence.isEmpty()) return;
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = CDialogAccess::WindowOf(m_dialog);
    if (target == nullptr) return;
    // Only the first chord is sent: "Ctrl+K, Ctrl+C" presses Ctrl+K alone.
    const QKeyCombination chord = sequence[0];
    QTest::keyClick(target, chord.key(), chord.keyboardModifiers());
    ProcessEvents();
}

// Offers the links in two forms, as URLs and as text with one link per line, so a target can take
// whichever it understands. DropFiles offers the URL form alone.
void CDialogDriver::DropLinks(int id, const std::vector<std::string>& urls) {
    QMimeData data;
    QList<QUrl> links;
    QStringList lines;
    for (const std::string& url : urls) {
        links.append(QUrl(QString::fromStdString(url)));
        lines.append(QString::fromStdString(url));
    }
    data.setUrls(links);
    data.setText(lines.join(u'\n'));
    Drop(ControlOf(m_dialog, id), data);
    ProcessEvents();
}

// Asks the interface that screen readers use, so it tests what they are told and not what is
// painted.
std::string CDialogDriver::AccessibleTabListName(int id) const {
    auto* tabs = dynamic_cast<TabControlWidget*>(ControlOf(m_dialog, id));
    QAccessibleInterface* list = tabs ? QAccessible::queryAccessibleInterface(tabs->TabBar()) : nullptr;
    return list ? list->text(QAccessible::Name).toStdString() : std::string();
}

std::vector<CDialogDriver::AccessibleTab> CDialogDriver::AccessibleTabs(int id) const {
    std::vector<AccessibleTab> found;
    auto* tabs = dynamic_cast<TabControlWidget*>(ControlOf(m_dialog, id));
    QAccessibleInterface* list = tabs ? QAccessible::queryAccessibleInterface(tabs->TabBar()) : nullptr;
    if (list == nullptr) return found;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* tab = list->child(i);
        // The bar's accessible children include its scroll buttons as well as its tabs, so the
        // role is checked. Positions in the result therefore count tabs only.
        if (tab == nullptr || tab->role() != QAccessible::PageTab) continue;
        found.push_back({tab->text(QAccessible::Name).toStdString(), tab->state().selected != 0,
                         tab->state().focused != 0});
    }
    return found;
}

std::string CDialogDriver::AccessibleDialogName() const {
    QWidget* window = CDialogAccess::WindowOf(m_dialog);
    QAccessibleInterface* dialog = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    return dialog ? dialog->text(QAccessible::Name).toStdString() : std::string();
}

// Paints the edit and looks for a pixel of exactly the mark colour within the characters from
// `start` up to but not including `end`. One such pixel is enough, so true means that some part of
// the range is marked, not all of it. HighlightedRanges tells what the edit has recorded; this
// tells what is seen.
bool CDialogDriver::ShowsMarkColour(int id, int start, int end) const {
    auto* edit = dynamic_cast<PlainEdit*>(ControlOf(m_dialog, id));
    if (edit == nullptr || start >= end) return false;
    const QImage picture = edit->viewport()->grab().toImage();
    for (int position = start; position < end; ++position) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(position);
        const QRect left = edit->cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect right = edit->cursorRect(cursor);
        // A character reaches from the caret before it to the caret after it: carets at 10 and 18
        // give a width of 8. At a line's end the next caret can stand at the start of the
        // following line, as with 190 and then 4; the difference is negative and qMax makes it 1
        // pixel.
        const QRect character(left.left(), left.top(), qMax(1, right.left() - left.left()), left.height());
        // Characters scrolled out of view lie outside the picture and are skipped, so a mark there
        // is not found.
        for (int y = character.top(); y <= character.bottom(); ++y)
            for (int x = character.left(); x <= character.right(); ++x)
                if (picture.rect().contains(x, y) && QColor(picture.pixel(x, y)) == PlainEdit::MarkColour())
                    return true;
    }
    return false;
}

// Finds a line of the surroundings, such as a group box's frame, that runs on behind the control's
// text. For each pixel row of the control it takes the colour just outside the left and right
// edges; if that is not the window's background, it counts how often the same colour recurs within
// the control.
bool CDialogDriver::IsCrossedByLine(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    QWidget* window = control ? control->window() : nullptr;
    if (window == nullptr) return false;
    // The whole window is painted because the line belongs to another widget and the pixels beside
    // the control are needed.
    const QImage picture = window->grab().toImage();
    const QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
    // A check box's square has lines of its own; only its text counts.
    QRect square;
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        // The style gives the square relative to the check box, while the picture uses window
        // coordinates, hence the shift.
        square = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).translated(box.topLeft());
    }
    const QColor background = window->palette().color(QPalette::Window);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (const QPoint beside : {QPoint(box.left() - 3, y), QPoint(box.right() + 3, y)}) {
            if (!picture.rect().contains(beside)) continue;
            const QColor line = picture.pixel(beside);
            if (line == background) continue;
            // More than a third of the counted columns must have the line's colour. Of 90 columns,
            // 31 are enough (93 > 90) and 30 are not (90 > 90 is false), so a few pixels of equal
            // colour in the letters do not count as a line.
            int through = 0;
            int columns = 0;
            for (int x = box.left(); x <= box.right(); ++x) {
                if (square.contains(x, y) || !picture.rect().contains(x, y)) continue;
                ++columns;
                through += QColor(picture.pixel(x, y)) == line ? 1 : 0;
            }
            // Between the letters the line shows through; letters hide the rest.
            if (columns > 0 && through * 3 > columns) return true;
        }
    }
    return false;
}

namespace {

Qt::KeyboardModifiers ModifiersOf(CDialogDriver::Modifier modifier) {
    switch (modifier) {
        case CDialogDriver::Modifier::Shift:
            return Qt::ShiftModifier;
        case CDialogDriver::Modifier::Ctrl:
            return Qt::ControlModifier;
        case CDialogDriver::Modifier::None:
            break;
    }
    return Qt::NoModifier;
}

// A click at `point` of `widget`, delivered through its top-level window.
void ClickThrough(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers) {
    // The window finds the widget under the point, so `point` has to be in view and uncovered for
    // the click to reach `widget`.
    QWidget* window = widget->window();
    if (window->windowHandle() == nullptr) return;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, widget->mapTo(window, point));
}

CDialogDriver::Box BoxOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

void CDialogDriver::ClickRow(int id, int row, Modifier modifier) {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || row < 0 || row >= list->RowCount() || list->ColumnCount() == 0) return;
    const QModelIndex index = list->model()->index(row, 0);
    // visualRect is relative to the visible part, so a row out of view would put the click outside
    // the list. The rectangle is read after the scrolling has been processed.
    list->scrollTo(index);
    ProcessEvents();
    ClickThrough(list->viewport(), list->visualRect(index).center(), ModifiersOf(modifier));
    ProcessEvents();
}

void CDialogDriver::ClickColumnHeading(int id, int column) {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || column < 0 || column >= list->ColumnCount()) return;
    QHeaderView* header = list->horizontalHeader();
    // A heading scrolled out of a narrow list is scrolled to first, as the
    // user does before clicking it.
    const int left = header->sectionViewportPosition(column);
    // With a view 200 wide, a heading 80 wide at 300 would end at 380, so the list is scrolled to
    // 300. This relies on the scroll bar counting pixels, not columns.
    if (left < 0 || left + header->sectionSize(column) > header->viewport()->width())
        list->horizontalScrollBar()->setValue(header->sectionPosition(column));
    ProcessEvents();
    // The position is read again, since scrolling has changed it. A heading wider than the view is
    // clicked in the middle of the view's width: one of 500 in a view of 200 is hit 100 pixels
    // from its left edge, where its own middle would be out of sight.
    const QPoint point(header->sectionViewportPosition(column) + std::min(header->sectionSize(column), header->viewport()->width()) / 2,
                       header->height() / 2);
    ClickThrough(header->viewport(), point, Qt::NoModifier);
    ProcessEvents();
}

// The key enters at the dialog's window and Qt passes it on, shortcuts included, whereas PressKey
// picks the receiving widget itself.
void CDialogDriver::PressKeyThroughWindow(Key key) {
    QWidget* window = CDialogAccess::WindowOf(m_dialog);
    if (window == nullptr || window->windowHandle() == nullptr) return;
    for (const KeyStroke& stroke : kKeyStrokes)
        if (stroke.key == key) QTest::keyClick(window->windowHandle(), stroke.qtKey, stroke.modifiers);
    ProcessEvents();
}

// Goes through the columns from left to right; what a row out of range gives is up to CellTextAt.
std::vector<std::string> CDialogDriver::RowTexts(int id, int row) const {
    std::vector<std::string> texts;
    if (auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id)))
        for (int column = 0; column < list->ColumnCount(); ++column)
            texts.push_back(list->CellTextAt(row, column).toStdString());
    return texts;
}

std::vector<std::string> CDialogDriver::AccessibleColumnHeadings(int id) const {
    std::vector<std::string> headings;
    QWidget* list = ControlOf(m_dialog, id);
    QAccessibleInterface* table = list ? QAccessible::queryAccessibleInterface(list) : nullptr;
    if (table == nullptr) return headings;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        // A table's accessible children include its cells as well as its headings, so only those
        // with the heading role are taken.
        if (child != nullptr && child->role() == QAccessible::ColumnHeader)
            headings.push_back(child->text(QAccessible::Name).toStdString());
    }
    return headings;
}

// Only the row's height is judged, by its first cell, and the list is not scrolled. In a view 100
// high, a row from 80 to 99 is in view, while one from 81 to 100 is cut off and is not.
bool CDialogDriver::IsRowInView(int id, int row) const {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || row < 0 || row >= list->RowCount() || list->ColumnCount() == 0) return false;
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    return rect.isValid() && rect.top() >= 0 && rect.bottom() < list->viewport()->height();
}

bool CDialogDriver::ShowsRowMarkColour(int id, int row) const {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || row < 0 || row >= list->RowCount() || list->ColumnCount() == 0) return false;
    // This moves the list although the method is const: an IsRowInView asked afterwards reports
    // the scrolled view.
    list->scrollTo(list->model()->index(row, 0));
    const QImage picture = list->viewport()->grab().toImage();
    // Uniting the first and the last cell gives a rectangle across the whole row.
    const QRect rect = list->visualRect(list->model()->index(row, 0)).united(
        list->visualRect(list->model()->index(row, list->ColumnCount() - 1)));
    const QColor mark = ListViewWidget::MarkBackgroundColour();
    // Every second column is enough for a background, which fills wide areas, and halves the work;
    // a mark one pixel wide could be missed.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); x += 2)
            if (picture.rect().contains(x, y) && QColor(picture.pixel(x, y)) == mark) return true;
    return false;
}

// The sign's own colours, those a cell's text and background never have
// (saturated ones), looked for at the left of the row's first cell.
bool CDialogDriver::ShowsRowMarkSign(int id, int row) const {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || row < 0 || row >= list->RowCount() || list->ColumnCount() == 0) return false;
    const QModelIndex first = list->model()->index(row, 0);
    list->scrollTo(first);
    const QRect cell = list->visualRect(first);
    // The sign is rendered in both modes because a selected row may draw it in other colours. Only
    // opaque, strongly coloured pixels are collected; half-transparent edges blend with the
    // background and would not be found again in the picture.
    std::vector<QRgb> colours;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
        const QImage sign = list->MarkSign().pixmap(QSize(cell.height(), cell.height()), mode).toImage();
        for (int y = 0; y < sign.height(); ++y)
            for (int x = 0; x < sign.width(); ++x)
                if (const QColor colour = sign.pixelColor(x, y); colour.alpha() == 255 && colour.hsvSaturation() > 160)
                    colours.push_back(colour.rgb());
    }
    // The search covers the left end of the cell, as wide as the cell is high plus 4 pixels: x
    // from 0 to 24 for a cell 20 high. If no colour was collected, nothing can match and the
    // result is false.
    const QImage picture = list->viewport()->grab().toImage();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.left() + cell.height() + 4 && x <= cell.right(); ++x)
            if (picture.rect().contains(x, y) &&
                std::find(colours.begin(), colours.end(), picture.pixel(x, y)) != colours.end())
                return true;
    return false;
}

void CDialogDriver::RestPointerOnCell(int id, int row, int column) {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || row < 0 || row >= list->RowCount() || column < 0 || column >= list->ColumnCount()) return;
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    const QPoint point = list->visualRect(index).center();
    // The events go to the viewport, not to the list: a Qt item view takes its pointer and tooltip
    // events there, in the viewport's coordinates.
    QTest::mouseMove(list->viewport(), point);
    QHelpEvent rest(QEvent::ToolTip, point, list->viewport()->mapToGlobal(point));
    QApplication::sendEvent(list->viewport(), &rest);
    ProcessEvents();
}

void CDialogDriver::ResizeWindow(int width, int height) {
    // Qt keeps the size within the window's minimum and maximum, so WindowBox can differ from what
    // was asked for.
    if (QWidget* window = CDialogAccess::WindowOf(m_dialog)) window->resize(width, height);
    ProcessEvents();
}

// The area inside the window's frame. ScreenFrame includes the title bar and borders.
CDialogDriver::Box CDialogDriver::WindowBox() const {
    QWidget* window = CDialogAccess::WindowOf(m_dialog);
    return window ? BoxOf(window->geometry()) : Box{};
}

// Relative to the window's inner area, not to the screen, so the result does not change when the
// window moves.
CDialogDriver::Box CDialogDriver::ControlBox(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    if (control == nullptr) return {};
    return BoxOf(QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()));
}

// Gives the sorted column and whether the order is ascending. A first value of -1 means that no
// arrow is shown, and the second then has no meaning.
std::pair<int, bool> CDialogDriver::SortArrow(int id) const {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || !list->horizontalHeader()->isSortIndicatorShown()) return {-1, true};
    const QHeaderView* header = list->horizontalHeader();
    return {header->sortIndicatorSection(), header->sortIndicatorOrder() == Qt::AscendingOrder};
}

// Events and timers go on being handled during the wait, which a plain sleep would prevent.
void CDialogDriver::Wait(int milliseconds) {
    QTest::qWait(milliseconds);
}

std::vector<int> CDialogDriver::SelectedRows(int id) const {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    return list ? list->SelectedRows() : std::vector<int>{};
}

// -1 means that there is no such list.
int CDialogDriver::ColumnWidth(int id, int column) const {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    return list ? list->ColumnWidth(column) : -1;
}

void CDialogDriver::DragColumnEdge(int id, int column, int pixels) {
    auto* list = dynamic_cast<ListViewWidget*>(ControlOf(m_dialog, id));
    if (list == nullptr || column < 0 || column >= list->ColumnCount()) return;
    QHeaderView* header = list->horizontalHeader();
    QWidget* viewport = header->viewport();
    // The last pixel of the column, where the header lets its edge be gripped: a column at 100
    // with a width of 80 is taken at 179. Dragging by 30 releases at 209; a negative distance
    // makes the column narrower.
    const QPoint edge(header->sectionViewportPosition(column) + header->sectionSize(column) - 1, header->height() / 2);
    QTest::mouseMove(viewport, edge);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, edge);
    const QPoint to = edge + QPoint(pixels, 0);
    // Built by hand so that it carries the left button as held down; the header changes a width
    // only while the button is pressed.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    ProcessEvents();
}

// The value comes first, then the maximum; {0, 0} stands for a missing bar.
std::pair<int, int> CDialogDriver::Progress(int id) const {
    auto* bar = dynamic_cast<ProgressBarWidget*>(ControlOf(m_dialog, id));
    return bar ? std::make_pair(bar->value(), bar->maximum()) : std::make_pair(0, 0);
}


std::string CDialogDriver::ScreenReaderRole(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    QAccessibleInterface* face = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    if (face == nullptr) return {};
    switch (face->role()) {
        case QAccessible::StatusBar: return "status bar";
        case QAccessible::EditableText: return "edit";
        case QAccessible::StaticText: return "label";
        case QAccessible::ProgressBar: return "progress bar";
        case QAccessible::PushButton: return "button";
        case QAccessible::Table: return "table";
        // A role without a word of its own is given by number, so a failing test still shows which
        // role it met.
        default: return "role " + std::to_string(static_cast<int>(face->role()));
    }
}

// AccessibleName reads only the name set on the widget. This asks the interface, which can fall
// back on other sources, such as a button's own text.
std::string CDialogDriver::ScreenReaderName(int id) const {
    QWidget* control = ControlOf(m_dialog, id);
    QAccessibleInterface* face = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return face ? face->text(QAccessible::Name).toStdString() : std::string();
}

bool CDialogDriver::IsActiveWindow() const {
    QWidget* window = CDialogAccess::WindowOf(m_dialog);
    return window != nullptr && window->isActiveWindow();
}

// In screen coordinates with title bar and borders, so that frames of different windows can be
// compared.
CDialogDriver::Box CDialogDriver::ScreenFrame() const {
    QWidget* window = CDialogAccess::WindowOf(m_dialog);
    if (window == nullptr) return {};
    const QRect frame = window->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// Window 0 stands for the whole screen, so other windows and their frames are in the picture too.
bool CDialogDriver::SaveScreenPicture(const std::string& path) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->grabWindow(0).save(QString::fromStdString(path), "PNG");
}

CDialogDriver::Box CDialogDriver::ScreenBox() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    // The available area leaves out what the desktop reserves, such as a taskbar.
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}
