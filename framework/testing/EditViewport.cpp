#include "framework/testing/EditViewport.h"

#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include "framework/detail/CDialogAccess.h"
#include "framework/detail/DialogImpl.h"

namespace {

QPlainTextEdit* EditOf(const CDialog& dialog, int id) {
    return qobject_cast<QPlainTextEdit*>(CDialogAccess::ImplOf(dialog)->Control(id));
}

// Calls `visit` with each laid-out line's text and its middle's height in
// viewport coordinates.
template <class Visit>
void ForEachLine(QPlainTextEdit* edit, Visit visit) {
    (void)edit->viewport()->grab();  // the edit lays out and scrolls as it draws
    const QTextDocument* document = edit->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for a block's box lays it out when the edit has not yet.
        (void)document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        if (layout == nullptr || layout->lineCount() == 0) continue;
        // Geometry of a block relative to the viewport, through the edit's own
        // mapping: a cursor at the block's start gives its rectangle.
        QTextCursor cursor(block);
        const qreal blockTop = edit->cursorRect(cursor).top() - layout->lineAt(0).y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            visit(text.toStdString(), blockTop + line.y() + line.height() / 2);
        }
    }
}

// The edit's own view of its scrolling, which it keeps to itself and its
// subclasses; pointers to those members reach it from outside.
// The class is never made.
struct PaintView : QPlainTextEdit {
    static auto FirstVisibleBlock() { return &PaintView::firstVisibleBlock; }
    static auto ContentOffset() { return &PaintView::contentOffset; }
    static auto BlockBoundingRect() { return &PaintView::blockBoundingRect; }
};

}  // namespace

// The edit paints from its first visible block down, each block at the
// offset the blocks above it leave; what it shows is found the same way, so
// a scroll position past the text shows nothing, as on screen.
std::vector<std::string> EditViewport::ShownLines(const CDialog& dialog, int id) {
    std::vector<std::string> lines;
    QPlainTextEdit* edit = EditOf(dialog, id);
    if (edit == nullptr) return lines;
    (void)edit->viewport()->grab();
    const QRect box = edit->viewport()->rect();
    QPointF offset = (edit->*PaintView::ContentOffset())();
    for (QTextBlock block = (edit->*PaintView::FirstVisibleBlock())(); block.isValid(); block = block.next()) {
        const QRectF area = (edit->*PaintView::BlockBoundingRect())(block).translated(offset);
        if (area.top() > box.bottom()) break;
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal middle = area.top() + line.y() + line.height() / 2;
            if (middle >= box.top() && middle <= box.bottom())
                lines.push_back(block.text().mid(line.textStart(), line.textLength()).toStdString());
        }
        offset.ry() += area.height();
    }
    return lines;
}

std::vector<std::string> EditViewport::Lines(const CDialog& dialog, int id) {
    std::vector<std::string> lines;
    if (QPlainTextEdit* edit = EditOf(dialog, id))
        ForEachLine(edit, [&](const std::string& text, qreal) { lines.push_back(text); });
    return lines;
}

std::pair<int, int> EditViewport::PixelSize(const CDialog& dialog, int id) {
    const QWidget* control = CDialogAccess::ImplOf(dialog)->Control(id);
    return control ? std::pair(control->width(), control->height()) : std::pair(0, 0);
}
