/*
 * Installs an SVG text as the icon of the Qt application and remembers that it did.
 * SetApplicationIcon checks the text first, then gives Qt an icon engine, which Qt calls whenever
 * it needs the picture at some size.
 */
#include "framework/ApplicationIcon.h"

#include <QApplication>
#include <QBuffer>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <map>
#include <memory>
#include <utility>

#include "framework/detail/Application.h"

namespace {

bool g_iconSet = false;

// Draws the SVG text at the size a window asks for, once per size; the
// start-up does not pay for sizes nobody shows.
class SvgTextIconEngine : public QIconEngine {
public:
    explicit SvgTextIconEngine(QByteArray svgText) : m_svgText(std::move(svgText)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawImage(rect, Render(rect.size()));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(Render(size));
    }

    // The copy takes the cached renderings along; QImage shares its pixels, so this is cheap.
    QIconEngine* clone() const override { return new SvgTextIconEngine(*this); }

    QString key() const override { return QStringLiteral("SvgTextIconEngine"); }

    // Also false when Qt has no image plugin for SVG.
    bool CanRead() const {
        QBuffer buffer;
        buffer.setData(m_svgText);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer, "svg").canRead();
    }

private:
    SvgTextIconEngine(const SvgTextIconEngine&) = default;

    // The returned reference stays good while other sizes are added, because std::map does not
    // move its elements. A failed read is cached too, as a null image.
    const QImage& Render(const QSize& size) {
        auto found = m_rendered.find({size.width(), size.height()});
        if (found != m_rendered.end()) return found->second;
        QBuffer buffer;
        buffer.setData(m_svgText);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(size);
        return m_rendered[{size.width(), size.height()}] = reader.read();
    }

    QByteArray m_svgText;
    std::map<std::pair<int, int>, QImage> m_rendered;
};

}  // namespace

bool SetApplicationIcon(std::string_view svgText) {
    if (!Application::Exists()) return false;
    auto engine = std::make_unique<SvgTextIconEngine>(
        QByteArray(svgText.data(), static_cast<qsizetype>(svgText.size())));
    if (svgText.empty() || !engine->CanRead()) return false;
    // QIcon takes ownership of the engine, hence the release; until here the unique_ptr frees it
    // on a refusal.
    QApplication::setWindowIcon(QIcon(engine.release()));
    g_iconSet = true;
    return true;
}

bool HasApplicationIcon() {
    return g_iconSet;
}
