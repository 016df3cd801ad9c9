#include "framework/detail/DroppedData.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

DroppedData DroppedData::From(const QMimeData& data) {
    DroppedData dropped;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) dropped.paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        else dropped.links.push_back(url.toString().toStdString());
    }
    // A file manager sends the file names as text too, and a browser its
    // links: neither is a paste.
    if (dropped.paths.empty() && dropped.links.empty() && data.hasText()) {
        dropped.text = data.text().toStdString();
        dropped.hasText = true;
    }
    return dropped;
}
