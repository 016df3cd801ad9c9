/*
 * Turns a template's font name and point size into a QFont, and measures that font for the dialog
 * units by which the dialog and its controls are placed.
 */
#include "framework/detail/DialogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace {

bool IsClassicDialogFont(std::string_view name) {
    return name.empty() || name == "MS Shell Dlg" || name == "MS Shell Dlg 2" || name == "MS Sans Serif";
}

}  // namespace

QFont DialogFont::FromTemplate(std::string_view name, int pointSize) {
    QFont font = IsClassicDialogFont(name) ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                           : QFont(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // Qt refuses a point size of zero or less, so such a template gets 8 points.
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

DialogUnits DialogFont::UnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    // The width is that of all 52 letters in one string; the total is passed on, not an average.
    const int lettersWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits(DialogUnits::BaseUnitXFromLetterWidth(lettersWidth), metrics.height());
}
