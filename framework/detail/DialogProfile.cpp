/*
 * Keeps dialog sizes and other named values in one INI file under the user's configuration
 * directory. Each call opens its own QSettings on the same path and enters one group, so nothing
 * is held between calls, and a change is written out at the latest when the local settings object
 * is destroyed.
 */
#include "framework/detail/DialogProfile.h"

#include <QSettings>
#include <QStandardPaths>

#include "framework/CWinApp.h"

namespace {

// Beyond any screen: a larger value in the file is not a size a window had.
constexpr int kLargestSide = 32767;

QString ProfilePath() {
    // The name serves as both directory and file: "Editor" gives a path ending in
    // /Editor/Editor.ini.
    std::string name = AfxGetAppName();
    if (name.empty()) name = "application";
    const QString app = QString::fromStdString(name);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + app + u'/' + app +
           QStringLiteral(".ini");
}

QString GroupOf(int templateId) {
    // Template 120 uses the group "Dialog120"; a section of that name passed to SaveValue lands in
    // the same group.
    return QStringLiteral("Dialog%1").arg(templateId);
}

}  // namespace

std::optional<QSize> DialogProfile::LoadSize(int templateId) {
    QSettings settings(ProfilePath(), QSettings::IniFormat);
    settings.beginGroup(GroupOf(templateId));
    bool widthRead = false;
    bool heightRead = false;
    const int width = settings.value(QStringLiteral("Width")).toInt(&widthRead);
    const int height = settings.value(QStringLiteral("Height")).toInt(&heightRead);
    // A missing or non-numeric entry clears its flag, and one bad side discards both: 400 by 0
    // gives no size.
    if (!widthRead || !heightRead || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return std::nullopt;
    return QSize(width, height);
}

void DialogProfile::SaveSize(int templateId, const QSize& size) {
    QSettings settings(ProfilePath(), QSettings::IniFormat);
    settings.beginGroup(GroupOf(templateId));
    settings.setValue(QStringLiteral("Width"), size.width());
    settings.setValue(QStringLiteral("Height"), size.height());
}

// Kept percent-encoded: a path's bytes need be no UTF-8, and the file stays
// one line per value.
std::optional<std::string> DialogProfile::LoadValue(const std::string& section, const std::string& entry) {
    QSettings settings(ProfilePath(), QSettings::IniFormat);
    settings.beginGroup(QString::fromStdString(section));
    const QVariant value = settings.value(QString::fromStdString(entry));
    if (!value.isValid()) return std::nullopt;
    // Encoded text is plain ASCII, so toLatin1 loses nothing: "a%20b" comes back as "a b".
    return QByteArray::fromPercentEncoding(value.toString().toLatin1()).toStdString();
}

void DialogProfile::SaveValue(const std::string& section, const std::string& entry, const std::string& value) {
    QSettings settings(ProfilePath(), QSettings::IniFormat);
    settings.beginGroup(QString::fromStdString(section));
    settings.setValue(QString::fromStdString(entry),
                      QString::fromLatin1(QByteArray::fromStdString(value).toPercentEncoding()));
}
