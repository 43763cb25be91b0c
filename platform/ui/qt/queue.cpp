// The program owns the loop. Qt's events are turned into queued messages wherever that can be done, so
// that handlers run with no frame of Qt's beneath them; only call_program runs them under one.
#include "platform/ui/qt/queue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <set>

#include "platform/os/fault_trap.h"
#include "platform/ui/qt/paint_pace.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/state.h"

namespace ui {
namespace qt {
namespace {

// A queued message and the optional step that completes or drops it when it is taken.
struct Entry {
    Message message;
    Resolver resolve;
};

using TimerKey = std::pair<Window, int>;

struct Queue {
    std::deque<Entry> posted;
    std::deque<Entry> input;
    std::optional<int> exit_code;
    std::map<TimerKey, std::unique_ptr<QTimer>> timers;
    // Holds keys rather than messages, so a timer can be withdrawn up to the moment it is taken.
    std::deque<TimerKey> due_timers;
    std::function<bool(const Message&)> filter;
    std::vector<QPointer<QWidget>> discarded;
    std::exception_ptr held;
    std::set<std::uint32_t> reported_faults;
};

// How many call_program calls are on the stack. Above 0, frames of Qt's lie beneath the running
// handler.
int calls_from_toolkit = 0;
std::function<bool()> wait_hook;

Queue& queue() {
    return state<Queue>();
}

// Qt would otherwise go to sleep in the very processEvents during which the message was queued.
void interrupt_wait() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

// A fault abandons only the handler's own frames; from here on it unwinds like any exception, which
// closes the modal dialogs in its way.
void run_guarded(const std::function<void()>& body) {
    const int depth = calls_from_toolkit;
    if (const auto fault = os::catch_fault(body)) {
        // The abandoned frames did not run their destructors, so the Scope objects in them never
        // counted down. Without this the count would stay above 0 and catch_up would do nothing
        // from then on.
        calls_from_toolkit = depth;
        throw *fault;
    }
}

void hold_current_exception() {
    // The first exception wins; a later one that arrives before catch_up is dropped.
    if (!queue().held) queue().held = std::current_exception();
    interrupt_wait();
}

void catch_up() {
    // Neither deleting widgets nor throwing is possible while Qt's frames are on the stack.
    if (calls_from_toolkit > 0) return;
    if (widgets_in_use() == 0) {
        // The list is emptied before the deletions, because a destructor may discard further
        // widgets. A widget that went with its parent has left a null pointer, and deleting that
        // does nothing.
        for (const QPointer<QWidget>& widget : std::exchange(queue().discarded, {}))
            delete widget.data();
        // processEvents leaves deleteLater requests alone, and no event loop of Qt's runs here to
        // serve them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Cleared before it is thrown, so it is raised once.
    if (queue().held) std::rethrow_exception(std::exchange(queue().held, nullptr));
}

// Needs a queue that is not empty. An empty result means that this entry was dropped, because its
// window is gone or its resolver refused it, not that the queue has run out.
std::optional<Message> take_first(std::deque<Entry>& entries) {
    Entry entry = std::move(entries.front());
    // Taken off before the resolver runs, which may itself add to the queue.
    entries.pop_front();
    if (entry.message.window && !is_window(entry.message.window)) return std::nullopt;
    if (entry.resolve && !entry.resolve(entry.message)) return std::nullopt;
    return std::move(entry.message);
}

std::optional<Message> take_timer() {
    const auto [window, id] = queue().due_timers.front();
    queue().due_timers.pop_front();
    if (!window || is_window(window)) return Message{.window = window, .id = WM_TIMER, .code = id};
    kill_timer(window, id);
    return std::nullopt;
}

std::optional<Message> take() {
    std::optional<Message> message;
    // Each round starts again from the top: posted messages, then quit, then input, then timers.
    // WM_QUIT thus waits for what was posted, even after it, but overtakes waiting clicks and
    // keys. A dropped entry just leads to another round.
    while (!message) {
        Queue& q = queue();
        if (!q.posted.empty())
            message = take_first(q.posted);
        else if (q.exit_code)
            message = Message{.id = WM_QUIT, .code = *std::exchange(q.exit_code, std::nullopt)};
        else if (!q.input.empty())
            message = take_first(q.input);
        else if (!q.due_timers.empty())
            message = take_timer();
        else
            break;
    }
    return message;
}

}  // namespace

void queue_posted(const Message& message, Resolver resolve) {
    queue().posted.push_back({message, std::move(resolve)});
    interrupt_wait();
}

void queue_input(const Message& message, Resolver resolve) {
    std::deque<Entry>& input = queue().input;
    // Only neighbours merge: move, move, press, move becomes move, press, move, so the press keeps
    // the position that came before it.
    const bool supersedes_last = message.id == WM_MOUSEMOVE && !input.empty() &&
                                 input.back().message.id == WM_MOUSEMOVE &&
                                 input.back().message.window == message.window;
    if (supersedes_last) input.pop_back();
    input.push_back({message, std::move(resolve)});
    interrupt_wait();
}

void queue_input_first(const Message& message) {
    queue().input.push_front({message});
}

bool has_queued_input() {
    return !queue().input.empty();
}

void wake_loop() {
    // An empty message names no window, so send_message does nothing with it, but get_message
    // returns.
    queue_posted({});
}

// Whatever the handler throws is held here and thrown again by catch_up once Qt's frames are gone.
// The caller then gets 0.
long call_program(const Message& message) {
    const Scope under_toolkit(calls_from_toolkit);
    long result = 0;
    try {
        run_guarded([&] { result = send_message(message); });
    } catch (const os::Fault& fault) {
        // A handler that faults at every repaint would otherwise break up the very box that reports it.
        if (queue().reported_faults.insert(fault.address).second) hold_current_exception();
    } catch (...) {
        hold_current_exception();
    }
    return result;
}

void run_loop_until(const std::function<bool()>& done) {
    while (!done()) {
        const Message message = get_message();
        // Quit is posted again so that the loops outside this one end too.
        if (message.id == WM_QUIT) return post_quit_message(message.code);
        run_guarded([&] {
            if (queue().filter && queue().filter(message)) return;
            translate_message(message);
            send_message(message);
        });
    }
}

// Only hides the widget; catch_up deletes it when no frame of Qt's is on the stack and
// widgets_in_use is 0.
void discard(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    queue().discarded.emplace_back(widget);
}

int& widgets_in_use() {
    static int count = 0;
    return count;
}

void set_wait_hook(std::function<bool()> hook) {
    wait_hook = std::move(hook);
}

}  // namespace qt

using namespace qt;

std::optional<Message> peek_message() {
    catch_up();
    // Qt gets to run only when nothing is queued, so its events do not overtake messages that
    // already wait.
    if (auto message = take()) return message;
    QCoreApplication::processEvents();
    // Handlers that ran inside processEvents may have left an exception, which must come out
    // before the next message.
    catch_up();
    return take();
}

Message get_message() {
    for (;;) {
        if (auto message = peek_message()) return std::move(*message);
        // With no application object nothing could ever arrive, so the wait would not end.
        if (!QCoreApplication::instance()) return {.id = WM_QUIT};
        // While painting is held the loop polls and does not go to sleep.
        if (paint_held()) continue;
        if (!wait_hook || !wait_hook()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void dispatch_message(const Message& message) {
    run_guarded([&] { send_message(message); });
}

long send_message(const Message& message) {
    WindowProc procedure = nullptr;
    // A window without a procedure of its own gets the default one, and a handle that is gone
    // yields 0. The procedure is copied out, so the call does not need the peer, which the handler
    // may destroy.
    if (const PeerRef peer = find_peer(message.window))
        procedure = peer->procedure ? peer->procedure : def_window_proc;
    return procedure ? procedure(message) : 0;
}

void post_message(const Message& message) {
    queue_posted(message);
}

long send_command(Window window, int command, int code) {
    return send_message({.window = window, .id = WM_COMMAND, .command = command, .code = code});
}

void post_command(Window window, int command, int code) {
    post_message({.window = window, .id = WM_COMMAND, .command = command, .code = code});
}

void post_quit_message(int exit_code) {
    queue().exit_code = exit_code;
    interrupt_wait();
}

bool in_send_message() {
    return calls_from_toolkit > 0;
}

void set_timer(Window window, int id, int milliseconds) {
    if (!QCoreApplication::instance() || (window && !is_window(window))) return;
    // Setting a timer again starts it afresh and withdraws a WM_TIMER still due from the old one.
    kill_timer(window, id);
    auto& timer = queue().timers[{window, id}] = std::make_unique<QTimer>();
    timer->callOnTimeout([key = TimerKey{window, id}] {
        auto& due = queue().due_timers;
        // However often a timer fires before its turn, one message waits for it, so a slow handler
        // is not flooded.
        if (std::find(due.begin(), due.end(), key) == due.end()) due.push_back(key);
    });
    timer->start(milliseconds);
}

void kill_timer(Window window, int id) {
    queue().timers.erase({window, id});
    std::erase(queue().due_timers, TimerKey{window, id});
}

void set_message_filter(std::function<bool(const Message&)> filter) {
    queue().filter = std::move(filter);
}

}  // namespace ui
