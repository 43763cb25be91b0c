/*
 * Ties the two file extensions to the classes that show them, and opens or reloads such windows
 * for the frames' commands. Both types share one document class and differ in frame and view,
 * which the templates supply as plain factory functions.
 */
#include "dbase/queries/query_windows.h"

#include "dbase/queries/query_document.h"
#include "dbase/queries/query_frame.h"
#include "dbase/queries/query_win.h"
#include "dbase/records/in_tray.h"
#include "dbase/store/window_files.h"
#include "windoc/frame/document_main_frame.h"
#include "winpp/base/message.h"
#include "winpp/ui/app.h"

namespace dbase {
namespace {

WLDocument* create_query_document(DocumentType& type) {
    return new QueryDocument(&type);
}

template <class Frame>
DocumentFrame* create_frame(WLMDIFrame& parent, WLDocument& document, const DocumentPlacement* placement) {
    // The cast to a reference throws std::bad_cast for another kind of document. Each set of
    // factories registered below therefore has to pair these frames and views with
    // create_query_document.
    return new Frame(parent, dynamic_cast<QueryDocument&>(document), placement);
}

template <class View>
WLWin* create_view(DocumentFrame& frame, WLDocument& document, int view_number) {
    return new View(frame, dynamic_cast<QueryDocument&>(document), view_number);
}

constexpr auto create_query_frame = create_frame<QueryFrame>;
constexpr auto create_query_view = create_view<QueryWin>;
constexpr auto create_intray_frame = create_frame<IntrayFrame>;
constexpr auto create_intray_view = create_view<IntrayWin>;

}  // namespace

void register_query_types(DocumentMainFrame& main_frame) {
    const auto add = [&](const char* extension, const char* untitled_format,
                         const DocumentFactories& factories) {
        main_frame.Registry().Add(
            std::make_unique<DocumentType>(main_frame, factories, extension, untitled_format));
    };
    add(kQueryWindowExtension, "query%02d.qry",
        {create_query_document, create_query_frame, create_query_view});
    // Same document as above, but with the in-tray's frame and view, so the extension alone
    // decides which window a file gets.
    add(kInTrayExtension, "query%02d.itr", {create_query_document, create_intray_frame, create_intray_view});
}

void reload_query_window(const std::string& path) {
    const auto* main_frame = dynamic_cast<DocumentMainFrame*>(main_window());
    DocumentFrame* frame = main_frame ? main_frame->FindDocumentFrame(path) : nullptr;
    // Opening the frame's own file name again makes it read the file anew. If no window has the
    // file, or the main window is of another type, nothing happens.
    if (frame) frame->OpenDocument(frame->GetFileName());
}

void open_in_tray(const SubProject& target) {
    // The file must be written before the notifications are collected, since collecting works on
    // its path. If that fails, the user is told why and nothing is collected.
    const os::Result<std::string> path = write_intray_header(target.project.id, target.Id(), target.index);
    if (path) {
        collect_notifications(*path);
    } else {
        warning_box("Intray Window", "Can't create the in-tray's file for '%s': %s.",
                    target.project.name.c_str(), path.status().Text());
    }
}

}  // namespace dbase
