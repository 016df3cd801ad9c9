#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

// A file dialog's filter given the classic way, "Text (*.a)|*.a|Other|*.b;*.c||":
// pairs of a text and its patterns, ';' between patterns, "||" at the end.
class FileFilter {
public:
    explicit FileFilter(std::string_view classic);

    // The toolkit's form, one "Text (*.a *.b)" per pair.
    const QStringList& NameFilters() const { return m_nameFilters; }
    // The extension a name without one gets when saved with filter `index`
    // (from 1): that of the filter's first pattern when it names one, else
    // `fallback`.
    QString ExtensionOf(int index, const QString& fallback) const;

private:
    QStringList m_nameFilters;
    QList<QStringList> m_patterns;
};
