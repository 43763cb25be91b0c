/*
 * Renders a picture's source text into pixmaps on demand and hands it out as a QIcon. The lookup
 * at the end keeps one icon per source in shared state, and each icon owns an engine that draws a
 * size when Qt first asks for it, then answers from its own cache.
 */
#include "platform/ui/qt/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <map>

#include "platform/ui/qt/state.h"

namespace ui::qt {
namespace {

class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(std::string_view source)
        : source_(source.data(), static_cast<qsizetype>(source.size())) {}

    QIconEngine* clone() const override { return new PictureEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        // The lookup inserts a null pixmap for a new key, which is what triggers the drawing.
        // Modes other than Disabled share one entry.
        QPixmap& drawn = drawn_[{size.width(), size.height(), disabled}];
        if (drawn.isNull()) drawn = disabled ? Greyed(Draw(size)) : Draw(size);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Asks in device pixels: a 16x16 rect at ratio 2 fetches a 32x32 pixmap, which is drawn
        // back into the 16x16 rect.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    QPixmap Draw(QSize size) const {
        if (!source_.contains("<svg"))
            return QPixmap::fromImage(QImage::fromData(source_, "XPM").scaled(size));
        QPixmap drawn(size);
        // A new QPixmap has undefined contents, so it is cleared before the SVG is laid over it.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        QSvgRenderer(source_).render(&painter);
        return drawn;
    }

    static QPixmap Greyed(const QPixmap& normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
    }

    QByteArray source_;
    std::map<std::tuple<int, int, bool>, QPixmap> drawn_;
};

struct Icons {
    std::map<const char*, QIcon> by_source;
};

}  // namespace

QIcon icon_of(Picture picture) {
    if (!picture) return {};
    auto& icons = state<Icons>().by_source;
    // The key is the address of the text, not its characters, so a source must stay in place for
    // as long as its icon is wanted.
    if (!icons.contains(picture.source.data()))
        icons[picture.source.data()] = QIcon(new PictureEngine(picture.source));
    return icons[picture.source.data()];
}

}  // namespace ui::qt
