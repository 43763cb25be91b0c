// The commands that run the checker. Each shows the run's progress in a dialog, from which it can be stopped.
#pragma once

class WLDocument;

namespace shell {

class EditMainFrame;

void lint_source(EditMainFrame& frame, WLDocument& document);
void preprocess_source(EditMainFrame& frame, WLDocument& document);
void generate_prototypes(EditMainFrame& frame, WLDocument& document);
void generate_dependencies(EditMainFrame& frame, WLDocument& document);

}  // namespace shell
