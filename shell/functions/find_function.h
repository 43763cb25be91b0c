// Search, Find functions: lists the definitions in the open source windows, and goes to one.
#pragma once

#include <string>

#include "shell/functions/function_list.h"

class DocumentMainFrame;

namespace shell {

// What lasts from one use to the next. A document is scanned again only after it has changed.
struct FunctionSearch {
    FunctionList list;
    std::string text;
};

void find_functions(DocumentMainFrame& frame, FunctionSearch& search);

}  // namespace shell
