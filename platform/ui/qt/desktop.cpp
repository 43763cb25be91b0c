/*
 * Starts and stops the QApplication and answers for the desktop as a whole: screen size, beeps and
 * system colours. start() checks for a display, creates the application, then hooks up the
 * session, input, paint and focus handlers. stop() undoes this in an order that matters: signals
 * are cut off, windows deleted, the registered clean-ups run, and the application object goes
 * last. Application and session events reach the program as messages to its main frame.
 */
#include "platform/ui/desktop.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/common_dialogs.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/input_filter.h"
#include "platform/ui/qt/paint_pace.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/state.h"

namespace ui {

using namespace qt;

namespace {

struct Desktop {
    int beeps = 0;
    bool presents_boxes = false;
};

// Qt keeps these for as long as it runs. It never sees the real arguments, which are the program's.
char program_name[64];
char* arguments[] = {program_name, nullptr};
int argument_count = 1;

// Never destroyed, as windows may be closed from the destructors of static objects.
std::vector<void (*)()>& clean_ups() {
    static auto* list = new std::vector<void (*)()>;
    return *list;
}

void say_no_display() {
    std::fprintf(stderr, "%s: can't open a display\n", program_name);
}

bool names_a_display() {
    // QT_QPA_PLATFORM counts too, as it can choose a Qt platform that needs neither X11 nor
    // Wayland.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Where the display that is named doesn't answer, Qt would print a page and abort.
void on_start_up_message(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Lesser messages are dropped for as long as this handler is installed, which is only while
    // the QApplication is constructed.
    if (type != QtFatalMsg) return;
    say_no_display();
    // _Exit skips static destructors and atexit handlers, which would otherwise run with the
    // QApplication half built.
    std::_Exit(EXIT_FAILURE);
}

void on_application_state(Qt::ApplicationState state) {
    if (const PeerRef frame = main_frame())
        post_message({.window = frame->handle, .id = WM_ACTIVATEAPP, .flag = state == Qt::ApplicationActive});
}

void on_session_end(QSessionManager& session) {
    const PeerRef frame = main_frame();
    // The program may ask the user something before it answers, so it is consulted only when the
    // session manager permits interaction.
    if (!frame || !session.allowsInteraction()) return;
    // A zero answer from the program stops the session from ending. release() then lets other
    // applications interact with the user.
    if (!call_program({.window = frame->handle, .id = WM_QUERYENDSESSION})) session.cancel();
    session.release();
}

void present_boxes_unless_taken() {
    // Installing a presenter hands back the one before it, and that is the only way used here to
    // see whether there was one. An earlier presenter is put back, and presents_boxes records
    // whether stop() has one of ours to remove.
    os::MessagePresenter earlier = os::set_message_presenter(message_box);
    state<Desktop>().presents_boxes = !earlier;
    if (earlier) os::set_message_presenter(std::move(earlier));
}

void delete_windows() {
    for (const PeerRef& peer : all_peers())
        unregister_peer(*peer);
    // Deleting a root also deletes its children, and may take another root along. The QPointers
    // turn null in that case, and deleting null does nothing. Widgets with a parent are left to
    // that parent.
    QList<QPointer<QWidget>> roots;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!top->parent()) roots.append(top);
    for (const QPointer<QWidget>& root : roots)
        delete root.data();
}

void run_clean_ups() {
    // The last one registered runs first. Each is taken off the list before it is called, so a
    // clean-up may itself call at_stop and the loop will still reach the new entry.
    while (!clean_ups().empty()) {
        const auto clean_up = clean_ups().back();
        clean_ups().pop_back();
        clean_up();
    }
}

QPalette::ColorRole role_of(SystemColor which) {
    switch (which) {
    case COLOR_WINDOW: return QPalette::Base;
    case COLOR_WINDOWTEXT: return QPalette::Text;
    case COLOR_HIGHLIGHT: return QPalette::Highlight;
    case COLOR_HIGHLIGHTTEXT: return QPalette::HighlightedText;
    case COLOR_BTNFACE: return QPalette::Window;
    case COLOR_BTNTEXT: return QPalette::WindowText;
    case COLOR_BTNSHADOW: return QPalette::Dark;
    case COLOR_BTNHIGHLIGHT: return QPalette::Light;
    // The same role as COLOR_WINDOWTEXT; system_color tells them apart by taking this one from the
    // disabled group.
    case COLOR_GRAYTEXT: return QPalette::Text;
    case COLOR_APPWORKSPACE: break;
    }
    return QPalette::Mid;
}

}  // namespace

void qt::at_stop(void (*clean_up)()) {
    clean_ups().push_back(clean_up);
}

int qt::beeps_sounded() {
    return state<Desktop>().beeps;
}

bool start(std::string_view name) {
    if (is_started()) return true;
    // A string_view need not end in a zero, so its length is passed as the precision. A name
    // longer than 63 bytes is cut.
    std::snprintf(program_name, sizeof program_name, "%.*s", static_cast<int>(name.size()), name.data());
    if (!names_a_display()) {
        say_no_display();
        return false;
    }
    const QtMessageHandler usual_handler = qInstallMessageHandler(on_start_up_message);
    new QApplication(argument_count, arguments);
    qInstallMessageHandler(usual_handler);
    // Qt adopts the user's locale, but the program's files are written and sorted in C's.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_COLLATE, "C");

    // Otherwise Qt would quit by itself when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QApplication::applicationStateChanged, on_application_state);
    QObject::connect(qApp, &QApplication::commitDataRequest, on_session_end);
    install_input_filter();
    install_paint_pace();
    start_tracking_focus();
    present_boxes_unless_taken();
    return true;
}

void stop() {
    // Done even when start() never succeeded: presents_boxes is then still false, and a presenter
    // set by others stays.
    if (state<Desktop>().presents_boxes) os::set_message_presenter({});
    if (is_started()) {
        // Deleting windows changes focus and activation, and the handlers connected to qApp must
        // not pass that on to the program.
        qApp->disconnect();
        delete_windows();
    }
    // Clean-ups run while the QApplication, if there is one, still exists. Without one, the delete
    // below is of a null pointer and does nothing.
    run_clean_ups();
    delete qApp;
}

bool is_started() {
    return qApp != nullptr;
}

Rect screen_rect() {
    return is_started() ? from_qt(QApplication::primaryScreen()->geometry()) : Rect{};
}

void message_beep() {
    // Counted even without a display, where nothing sounds.
    ++state<Desktop>().beeps;
    if (is_started()) QApplication::beep();
}

Color system_color(SystemColor which) {
    const auto group = which == COLOR_GRAYTEXT ? QPalette::Disabled : QPalette::Active;
    return from_qt(QApplication::palette().color(group, role_of(which)));
}

}  // namespace ui
