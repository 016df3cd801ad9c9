/*
 * Splits a classic filter string at '|' into pairs of text and patterns, and keeps two lists in
 * step: display names for the toolkit and bare patterns for finding an extension.
 */
#include "framework/detail/FileFilter.h"

#include <QRegularExpression>

FileFilter::FileFilter(std::string_view classic) {
    const QStringList parts = QString::fromUtf8(classic.data(), static_cast<qsizetype>(classic.size())).split(u'|');
    // "A|*.a||" splits into "A", "*.a", "" and "": the second pair is empty and ends the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i].trimmed();
        const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        if (text.isEmpty() || patterns.isEmpty()) break;
        // The toolkit reads the patterns from the last parentheses: a text
        // that shows its patterns already gets them once, not twice.
        text.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)$")));
        QStringList trimmed;
        for (const QString& pattern : patterns) trimmed.append(pattern.trimmed());
        m_nameFilters.append(text + QStringLiteral(" (") + trimmed.join(u' ') + u')');
        m_patterns.append(trimmed);
    }
}

QString FileFilter::ExtensionOf(int index, const QString& fallback) const {
    if (index < 1 || index > m_patterns.size()) return fallback;
    // "*.txt" gives "txt", while "*.*" or "*.tar.gz" does not match and gives the fallback.
    static const QRegularExpression simple(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QRegularExpressionMatch match = simple.match(m_patterns[index - 1].first());
    return match.hasMatch() ? match.captured(1) : fallback;
}
