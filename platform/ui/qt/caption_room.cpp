#include "platform/ui/qt/caption_room.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include "platform/ui/qt/screen_room.h"

namespace ui::qt {
namespace {

// The icon, minimize, maximize and close, and the margins; each about a title bar high.
constexpr int kSquaresBesideCaption = 5;
constexpr int kTitleBarPadding = 8;

// A strut as wide as the caption needs, which follows each change of the caption.
class CaptionStrut : public QObject {
public:
    CaptionStrut(QWidget& top_level, QLayout& layout)
        : QObject(&top_level), strut_(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed)) {
        // Across the whole of a grid, or the strut would widen only its first column.
        if (auto* grid = qobject_cast<QGridLayout*>(&layout))
            grid->addItem(strut_, grid->rowCount(), 0, 1, grid->columnCount());
        else
            layout.addItem(strut_);
        top_level.installEventFilter(this);
        Fit(top_level);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange) Fit(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Fit(QWidget& top_level) {
        const QMargins margins = top_level.layout() ? top_level.layout()->contentsMargins() : QMargins();
        // A caption longer than the screen is wide is cut by the desktop whatever the room.
        const int room = std::min(room_for_caption(top_level.windowTitle().toStdString()),
                                  room_on_screen(top_level).width());
        const int width = room - margins.left() - margins.right();
        if (width == strut_->sizeHint().width()) return;
        strut_->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        QLayout* layout = top_level.layout();
        if (!layout) return;
        layout->invalidate();
        // A window that is showing grows to the right, which may take it off the screen.
        if (!top_level.isVisible()) return;
        layout->activate();
        keep_on_screen(top_level);
    }

    QSpacerItem* strut_;  // the layout's
};

}  // namespace

int room_for_caption(std::string_view caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int square = metrics.height() + kTitleBarPadding;
    return metrics.horizontalAdvance(QString::fromUtf8(caption.data(), caption.size())) +
           kSquaresBesideCaption * square;
}

void keep_room_for_caption(QWidget& top_level, QLayout& layout) {
    new CaptionStrut(top_level, layout);
}

}  // namespace ui::qt
