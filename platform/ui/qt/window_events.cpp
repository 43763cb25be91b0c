// What the desktop does to a window as a whole: closing, moving, activating, dropping files on it.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/modal.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/widgets.h"

namespace ui::qt {
namespace {

QStringList local_files(const QDropEvent& event) {
    QStringList files;
    for (const QUrl& url : event.mimeData()->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

bool convert_dropped_files(const QStringList& host_paths, Message& message) {
    for (const QString& host_path : host_paths) {
        if (const auto path = to_dos_path(host_path))
            message.files.push_back(*path);
        else
            report_unusable_path(host_path, path.status());
    }
    return !message.files.empty();
}

class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(const Peer& peer) : QObject(peer.widget), window_(peer.handle) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Close: return OnClose(*event);
        case QEvent::Move: return OnMove();
        case QEvent::WindowActivate: return OnActivate(true);
        case QEvent::WindowDeactivate: return OnActivate(false);
        case QEvent::DragEnter:
        case QEvent::Drop: return OnDrag(*static_cast<QDropEvent*>(event));
        default: return false;
        }
    }

private:
    // Only the program may close a window.
    bool OnClose(QEvent& event) {
        event.ignore();
        if (!is_window_enabled(window_) || is_blocked_by_modal(static_cast<QWidget*>(parent())->window()))
            return true;
        if (window_kind(window_) == WindowKind::Dialog)
            post_command(window_, IDCANCEL);
        else
            post_message({.window = window_, .id = WM_CLOSE});
        return true;
    }

    bool OnMove() {
        const Rect place = window_rect(window_);
        post_message({.window = window_, .id = WM_MOVE, .point = {place.left, place.top}});
        return false;
    }

    bool OnActivate(bool active) {
        const PeerRef peer = find_peer(window_);
        if (peer && peer->IsTopLevel()) post_message({.window = window_, .id = WM_ACTIVATE, .flag = active});
        return false;
    }

    bool OnDrag(QDropEvent& event) {
        const QStringList files = local_files(event);
        if (files.isEmpty()) return false;
        event.setDropAction(Qt::CopyAction);
        event.accept();
        if (event.type() == QEvent::Drop)
            queue_input({.window = window_, .id = WM_DROPFILES},
                        std::bind_front(convert_dropped_files, files));
        return true;
    }

    Window window_;
};

}  // namespace

void watch_window_events(const Peer& peer) {
    if (!peer.IsTopLevel() && !peer.Is(WindowKind::MdiChild) && !peer.Has(WS_EX_ACCEPTFILES)) return;
    peer.widget->setAcceptDrops(peer.Has(WS_EX_ACCEPTFILES));
    peer.widget->installEventFilter(new WindowWatcher(peer));
}

}  // namespace ui::qt
