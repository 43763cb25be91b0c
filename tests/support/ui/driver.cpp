// Running the program in turns with the test, and the keyboard and mouse.
#include "tests/support/ui/driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QMimeData>
#include <QTextBrowser>
#include <QThread>
#include <QWindow>

#include "platform/os/ascii.h"
#include "platform/os/fault_trap.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"
#include "tests/support/ui/fiber.h"
#include "tests/support/ui/widgets.h"

namespace test {

using namespace ui::qt;

namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kPollMs = 2;
// Limits how often Quit posts its message before it reports a program that won't end.
constexpr int kQuitAttempts = 100;

// The handler that was in place before the Driver's; it gets the messages that the filter lets
// through, and is put back at the end.
QtMessageHandler usual_handler = nullptr;

// The off-screen platform remarks on every call that it has no use for.
void pass_on_real_warnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        usual_handler(type, context, text);
}

// What the fiber runs when the test has started no program, so that windows the test made itself
// still get their messages.
void run_plain_loop() {
    for (ui::Message message = ui::get_message(); message.id != ui::WM_QUIT; message = ui::get_message()) {
        ui::translate_message(message);
        ui::dispatch_message(message);
    }
}

// An exception that leaves the body is turned into a test failure here, on the program's own
// stack.
void run_reporting_escapes(const std::function<void()>& body) {
    try {
        body();
    } catch (const os::Fault& fault) {
        ADD_FAILURE() << "the program faulted at " << std::hex << fault.address;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the program threw: " << error.what();
    }
}

// The text that a keyboard sends with the key.
QString text_of(QKeyCombination key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Escape: return "\x1b";
    default: break;
    }
    // Up to this value Qt's key codes equal Latin-1 characters. Arrows, function keys and the like
    // lie above it and send no text.
    if (key.key() > Qt::Key_ydiaeresis) return {};
    const QChar character(key.key());
    const Qt::KeyboardModifiers held = key.keyboardModifiers();
    // Ctrl with a letter sends a control character: for Ctrl+S, 'S' is 83 and 'A' is 65, so the
    // result is 19.
    if (held.testFlag(Qt::ControlModifier) && character.isLetter())
        return QChar(character.unicode() - 'A' + 1);
    // Key codes of letters are the capitals, so without Shift the A key has to be lowered to "a".
    return held.testFlag(Qt::ShiftModifier) ? character : character.toLower();
}

void type_to(std::string_view text, const QWidget* target) {
    for (const QChar character : ui::qt::to_qt(text)) {
        // Qt names letter keys by their capitals: both 'a' and 'A' become Key_A, and Shift tells
        // them apart.
        const Qt::Key key = character == '\n'   ? Qt::Key_Return
                            : character == '\t' ? Qt::Key_Tab
                                                : Qt::Key(character.toUpper().unicode());
        const QKeyCombination stroke(character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, key);
        // A printable character is sent as it is, so '!' arrives as '!' although the stroke
        // carries no Shift. '\n' isn't printable and gets its text from the key, "\r".
        send_key(stroke, character.isPrint() || character.unicode() > '~' ? character : text_of(stroke),
                 target);
    }
}

void press_to(std::string_view keys, const QWidget* target) {
    for (const std::string& name : os::split(keys, " ")) {
        QKeyCombination key = QKeySequence(ui::qt::to_qt(name), QKeySequence::PortableText)[0];
        if (key.key() == Qt::Key_unknown) ADD_FAILURE() << "no such key: " << name;
        // Qt reports Shift+Tab as Backtab. The change comes before text_of, which then gives no
        // text instead of a tab.
        if (key == (Qt::ShiftModifier | Qt::Key_Tab)) key = Qt::ShiftModifier | Qt::Key_Backtab;
        send_key(key, text_of(key), target);
    }
}

const QWidget* help_viewer() {
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !ui::qt::peer_of(top) && top->findChild<QTextBrowser*>()) return top;
    ADD_FAILURE() << "the help viewer isn't open";
    return nullptr;
}

// Off screen there is no window manager to do this when a menu or the help viewer closes.
void activate_front_if_none_is() {
    const QWidget* active = QApplication::activeWindow();
    QWidget* front = front_widget();
    if (front && front->isVisible() && !QApplication::activePopupWidget() &&
        (!active || !active->isVisible()))
        front->activateWindow();
}

QWidget* client_of(ui::Window window) {
    const PeerRef peer = find_peer(window);
    return peer ? peer->client : nullptr;
}

}  // namespace

// Passes control back and forth between the test and the fiber that the program runs on. Resume
// enters the fiber; when the program waits for messages, the wait hook calls OnWait, which pauses
// the fiber and so returns to the test. An action handed to Resume runs inside that wait, on the
// program's stack, where it may open modal dialogs.
class Driver::Program {
public:
    Program() {
        set_wait_hook([this] { return OnWait(); });
    }
    ~Program() { set_wait_hook({}); }

    // The plain loop doesn't count as a program, so Start may replace it.
    bool IsRunning() const { return fiber_ && !fiber_->HasEnded() && !is_plain_loop_; }

    void Start(std::function<void()> body) {
        if (IsRunning()) return ADD_FAILURE() << "a program is already running";
        // Ends a plain loop that may still be waiting, before Launch replaces its fiber.
        Quit();
        Launch(std::move(body), false);
    }

    // False when there is no longer a layer for anything to run on.
    bool Resume(std::function<void()> action = {}) {
        if (fiber_ && fiber_->IsCurrent()) {
            ADD_FAILURE() << "the driver was used from inside the program";
            return false;
        }
        // Launch already runs the loop up to its first pause, so the action stored below is picked
        // up by the Resume that follows it.
        if ((!fiber_ || fiber_->HasEnded()) && ui::is_started()) Launch(run_plain_loop, true);
        if (!fiber_ || fiber_->HasEnded()) return false;
        action_ = std::move(action);
        fiber_->Resume();
        return true;
    }

    void Quit() {
        // One quit message may end only an inner loop, such as that of a modal dialog, so another
        // is posted before each turn until the fiber has ended.
        for (int attempt = 0; fiber_ && !fiber_->HasEnded(); ++attempt) {
            if (attempt == kQuitAttempts) return ADD_FAILURE() << "the program won't quit";
            ui::post_quit_message(0);
            fiber_->Resume();
        }
    }

private:
    void Launch(std::function<void()> body, bool is_plain_loop) {
        // Set before the fiber first runs, because the body starts within this call and may ask
        // IsRunning.
        is_plain_loop_ = is_plain_loop;
        fiber_ = std::make_unique<Fiber>([body = std::move(body)] { run_reporting_escapes(body); });
        fiber_->Resume();
    }

    bool OnWait() {
        if (!fiber_ || !fiber_->IsCurrent()) return OnWaitInTest();
        activate_front_if_none_is();
        // Qt answers some events with others, such as a layout with a repaint.
        if (std::exchange(settled_, !settled_)) fiber_->Pause();
        // The action is taken out before it is called. If it opens a dialog, that dialog waits in
        // OnWait too, and would otherwise run the same action again.
        if (action_) std::exchange(action_, nullptr)();
        return true;
    }

    // The test itself is pumping messages, so nobody could answer a dialog.
    static bool OnWaitInTest() {
        if (!ui::is_modal_open()) return false;
        ADD_FAILURE() << "a modal dialog opened outside Driver::Do: "
                      << from_qt(front_widget()->windowTitle());
        // Makes the dialog's loop end, so the test fails instead of hanging.
        ui::post_quit_message(0);
        return true;
    }

    std::unique_ptr<Fiber> fiber_;
    std::function<void()> action_;
    bool is_plain_loop_ = false;
    // Flips at each wait in the fiber: the first finds false and goes on, the second finds true
    // and pauses. The program thus gets one more round for events that the first round caused.
    bool settled_ = false;
};

Driver::Driver() : program_(std::make_unique<Program>()) {
    // Qt reads these variables when its application object is made, so they are set before the
    // layer starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    if (!ui::start("test")) ADD_FAILURE() << "the window layer did not start";
    usual_handler = qInstallMessageHandler(pass_on_real_warnings);
}

Driver::~Driver() {
    // The program has to end while the layer still runs, since Quit works by posting messages to
    // it.
    program_->Quit();
    ui::stop();
    qInstallMessageHandler(usual_handler);
}

void Driver::Start(std::function<void()> program) {
    program_->Start(std::move(program));
}

bool Driver::IsRunning() const {
    return program_->IsRunning();
}

void Driver::Do(std::function<void()> action) {
    // Control comes back when the program next pauses, which may be with the action still inside a
    // dialog. What the action captures by reference has to live until it ends.
    if (!program_->Resume(std::move(action))) ADD_FAILURE() << "the program has ended";
}

void Driver::Settle() {
    program_->Resume();
}

bool Driver::WaitUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired(); QThread::msleep(kPollMs)) {
        // The condition is tested even when nothing could be resumed, so waiting for the program's
        // end succeeds too.
        const bool alive = program_->Resume();
        if (condition()) return true;
        if (!alive) break;
    }
    ADD_FAILURE() << "the awaited condition never held; in front is \"" << Caption() << "\" " << BoxText();
    return false;
}

void Driver::Type(std::string_view text) {
    // The keys are all sent before Settle lets the program run.
    type_to(text, nullptr);
    Settle();
}

void Driver::Press(std::string_view keys) {
    press_to(keys, nullptr);
    Settle();
}

void Driver::TypeInHelp(std::string_view text) {
    Settle();  // the viewer shows and takes the keyboard
    if (const QWidget* viewer = help_viewer()) type_to(text, viewer);
    Settle();
}

void Driver::PressInHelp(std::string_view keys) {
    Settle();  // the viewer shows and takes the keyboard
    if (const QWidget* viewer = help_viewer()) press_to(keys, viewer);
    Settle();
}

void Driver::ClickAt(ui::Window window, ui::Point at, ui::Modifiers modifiers) {
    send_click(client_of(window), to_qt(at), Qt::LeftButton, modifiers);
    Settle();
}

void Driver::DoubleClickAt(ui::Window window, ui::Point at) {
    send_double_click(client_of(window), to_qt(at));
    Settle();
}

void Driver::RightClickAt(ui::Window window, ui::Point at) {
    send_click(client_of(window), to_qt(at), Qt::RightButton);
    Settle();
}

void Driver::MouseDown(ui::Window window, ui::Point at) {
    send_mouse(client_of(window), QEvent::MouseButtonPress, Qt::LeftButton, to_qt(at));
    Settle();
}

void Driver::MouseMove(ui::Window window, ui::Point to) {
    send_mouse(client_of(window), QEvent::MouseMove, Qt::NoButton, to_qt(to));
    Settle();
}

void Driver::MouseUp(ui::Window window, ui::Point at) {
    send_mouse(client_of(window), QEvent::MouseButtonRelease, Qt::LeftButton, to_qt(at));
    Settle();
}

void Driver::Drag(ui::Window window, ui::Point from, ui::Point to) {
    MouseDown(window, from);
    // A stop halfway gives the program a move with the button held before the last point: from
    // (10, 10) to (30, 50) it passes (20, 30).
    MouseMove(window, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    MouseMove(window, to);
    MouseUp(window, to);
}

void Driver::Wheel(ui::Window window, int notches_down) {
    const QWidget* client = client_of(window);
    if (!client) return ADD_FAILURE() << "no such window";
    const QPoint centre = client->rect().center();
    // Qt counts turns away from the user as positive, so one notch down is -120 in the vertical
    // delta.
    QWheelEvent turn(client->mapTo(client->window(), centre), client->mapToGlobal(centre), {},
                     {0, -notches_down * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // Only a spontaneous turn is passed up to the widget that holds the scroll bars.
    QApplication::sendEvent(find_peer(window)->widget, &turn);
    Settle();
}

void Driver::Drop(ui::Window window, const std::vector<std::string>& paths) {
    const QWidget* client = client_of(window);
    if (!client) return ADD_FAILURE() << "no such window";
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.append(QUrl::fromLocalFile(to_host_path(path)));
    // Both events only point to this data, so it has to outlive them.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = client->mapTo(client->window(), client->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Qt hands a drop to the widget that took the drag, so the enter event has to come first. Both
    // go to the native window, which finds the widget under the point.
    QApplication::sendEvent(client->window()->windowHandle(), &enter);
    QApplication::sendEvent(client->window()->windowHandle(), &drop);
    Settle();
}

void Driver::Close(ui::Window window) {
    if (!ui::is_window(window)) return ADD_FAILURE() << "no such window";
    // This asks as the close box does, and the program may refuse, so the window can still be
    // there afterwards.
    find_peer(window)->widget->close();
    Settle();
}

}  // namespace test
