// One run of the checker for a document: which files and options it takes, and where its output goes.
#pragma once

#include <string>
#include <vector>

#include "checker/job.h"

class WLDocument;

namespace shell {

class EditMainFrame;

enum class RunMode { Lint, Preprocess, Prototypes, Dependencies };

// Reports into the frame's message list, and opens the output of the modes that have one as an untitled
// document. Sources that are open in a window are read from there.
void run_checker(EditMainFrame& frame, WLDocument& document, RunMode mode,
                 checker::CheckerCallbacks callbacks);

}  // namespace shell
