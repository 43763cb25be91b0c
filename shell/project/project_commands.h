// How project windows come to be: their document type, and the commands that make and open projects.
#pragma once

#include <memory>

#include "windoc/frame/document_main_frame.h"

namespace shell {

class ProjectWin;

std::unique_ptr<DocumentType> make_project_type(WLMDIFrame& frame);

void new_project(DocumentMainFrame& frame);
void open_project(DocumentMainFrame& frame);

// Closes the window, which may delete it, and opens its file in an edit window.
void edit_project_as_text(ProjectWin& window);

}  // namespace shell
