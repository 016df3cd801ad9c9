#include "framework/detail/ControlFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "framework/detail/ControlText.h"
#include "framework/detail/LineEdit.h"
#include "framework/detail/ListViewWidget.h"
#include "framework/detail/PlainEdit.h"
#include "framework/detail/ProgressBarWidget.h"
#include "framework/detail/StatusLineWidget.h"
#include "framework/detail/TabControlWidget.h"

namespace {

bool Has(const ControlTemplate& control, ControlStyle style) {
    return (control.styles & style) != 0;
}

QString TextOf(const ControlTemplate& control) {
    return QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
}

// Keyboard users reach only tab stops with Tab; a click still focuses.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    return Has(control, kControlTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
    auto* edit = new LineEdit(parent);
    edit->setMaxLength(PlainEdit::kMaxLength);
    edit->setReadOnly(Has(control, kControlReadOnly));
    edit->setFrame(Has(control, kControlBorder));
    if (Has(control, kControlRightAligned)) edit->setAlignment(Qt::AlignRight);
    if (Has(control, kControlCentred)) edit->setAlignment(Qt::AlignHCenter);
    if (Has(control, kControlDigitsOnly))
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setText(TextOf(control));
    return edit;
}

QWidget* CreateMultiLineEdit(const ControlTemplate& control, QWidget* parent) {
    const auto enterKey =
        Has(control, kControlTakesEnter) ? PlainEdit::EnterKey::InsertLineBreak : PlainEdit::EnterKey::PassToDialog;
    auto* edit = new PlainEdit(parent, enterKey);
    edit->setReadOnly(Has(control, kControlReadOnly));
    edit->setFrameShape(Has(control, kControlBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setLineWrapMode(Has(control, kControlWordWrap) || !Has(control, kControlAutoScrollHorizontal)
                              ? QPlainTextEdit::WidgetWidth
                              : QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->SetTextQuietly(TextOf(control));
    return edit;
}

QWidget* CreateStaticText(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((Has(control, kControlCentred) ? Qt::AlignHCenter
                         : Has(control, kControlRightAligned) ? Qt::AlignRight
                                                              : Qt::AlignLeft) |
                        Qt::AlignTop);
    if (Has(control, kControlBorder)) label->setFrameShape(QFrame::Panel);
    ControlText::SetText(label, TextOf(control));
    return label;
}

QWidget* CreateGroupBox(const ControlTemplate& control, QWidget* parent) {
    auto* group = new QGroupBox(TextOf(control), parent);
    // The classic frame runs through the middle of its title line; the
    // toolkit's style draws it a whole line lower, across the controls that
    // the templates place just under a title.
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 5px; padding: 0px 2px; }"));
    // A frame drawn around sibling controls must not take their clicks.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

QWidget* CreateCheckBox(const ControlTemplate& control, QWidget* parent) {
    auto* box = new QCheckBox(TextOf(control), parent);
    if (Has(control, kControlTextLeftOfBox)) box->setLayoutDirection(Qt::RightToLeft);
    // A box placed on a group's frame line covers the line, as the classic
    // control does, rather than being struck through by it.
    box->setAutoFillBackground(true);
    return box;
}

QWidget* CreatePushButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QPushButton(TextOf(control), parent);
    // Enter is handled by the dialog itself, the classic way; the default
    // button only looks the part.
    button->setAutoDefault(false);
    button->setDefault(Has(control, kControlDefaultButton));
    return button;
}

QWidget* CreateTabControl(const ControlTemplate& control, QWidget* parent) {
    auto* tabs = new TabControlWidget(parent);
    tabs->TabBar()->setFocusPolicy(Has(control, kControlTabStop) ? Qt::StrongFocus : Qt::NoFocus);
    return tabs;
}

QWidget* CreateStatusLine(const ControlTemplate& control, QWidget* parent) {
    auto* status = new StatusLineWidget(parent);
    status->SetStatusText(TextOf(control));
    return status;
}

QWidget* CreateProgressBar(const ControlTemplate&, QWidget* parent) {
    return new ProgressBarWidget(parent);
}

// The classic icon control takes the size of its icon, whatever size the
// template gives; ControlFactory::Create keeps the size set here.
QWidget* CreateIcon(const ControlTemplate&, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = parent->style()->standardIcon(QStyle::SP_ComputerIcon);
    const int size = parent->style()->pixelMetric(QStyle::PM_LargeIconSize);
    label->setPixmap(icon.pixmap(size, size));
    label->resize(size, size);
    return label;
}

// A label wraps its words only when its box holds two lines: the toolkit's
// font can be a little wider than the one the layout was drawn with, and a
// one-line label that wrapped would lose its second word below its box.
void FitLabel(QLabel* label) {
    label->setWordWrap(label->height() >= 2 * label->fontMetrics().height());
}

// A box lower than the style's check square gets the square's height,
// centred on its template box, so the square is drawn whole.
void FitCheckBox(QCheckBox* box) {
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
    if (box->height() >= indicator) return;
    box->setGeometry(box->x(), box->y() - (indicator - box->height()) / 2, box->width(), indicator);
}

using Creator = QWidget* (*)(const ControlTemplate&, QWidget*);

struct KindCreator {
    ControlKind kind;
    Creator create;
};

constexpr KindCreator kCreators[] = {
    {ControlKind::Edit, CreateEdit},
    {ControlKind::MultiLineEdit, CreateMultiLineEdit},
    {ControlKind::StaticText, CreateStaticText},
    {ControlKind::GroupBox, CreateGroupBox},
    {ControlKind::CheckBox, CreateCheckBox},
    {ControlKind::PushButton, CreatePushButton},
    {ControlKind::TabControl, CreateTabControl},
    {ControlKind::Icon, CreateIcon},
    {ControlKind::StatusLine, CreateStatusLine},
    {ControlKind::ProgressBar, CreateProgressBar},
};

}  // namespace

QWidget* ControlFactory::Create(const ControlTemplate& control, QWidget* parent, const DialogUnits& units) {
    QWidget* widget = nullptr;
    for (const auto& [kind, create] : kCreators)
        if (kind == control.kind) widget = create(control, parent);
    // Its column widths are in the dialog's units too.
    if (control.kind == ControlKind::ListView) widget = new ListViewWidget(parent, units);
    if (widget == nullptr) return nullptr;

    const DialogUnits::PixelRect rect = units.ToPixels(control.rect);
    if (control.kind == ControlKind::Icon) widget->move(rect.x, rect.y);
    else widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
    if (auto* label = qobject_cast<QLabel*>(widget); label && control.kind == ControlKind::StaticText) FitLabel(label);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) FitCheckBox(box);
    if (control.kind != ControlKind::StaticText && control.kind != ControlKind::GroupBox &&
        control.kind != ControlKind::Icon && control.kind != ControlKind::TabControl)
        widget->setFocusPolicy(FocusPolicyOf(control));
    if (control.kind == ControlKind::StaticText || control.kind == ControlKind::GroupBox ||
        control.kind == ControlKind::Icon || control.kind == ControlKind::StatusLine ||
        control.kind == ControlKind::ProgressBar)
        widget->setFocusPolicy(Qt::NoFocus);
    const std::string_view name = control.accessibleName.empty() ? control.text : control.accessibleName;
    widget->setAccessibleName(
        ControlText::DisplayedLabelText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    widget->setEnabled(!Has(control, kControlDisabled));
    widget->setVisible(!Has(control, kControlHidden));
    if (control.kind == ControlKind::GroupBox) widget->lower();
    return widget;
}
