// The "Preprocessing" pass: a module's own lines with their macros expanded, comments and all. Its headers
// take effect but are not copied; an #include line stands for each.
#pragma once

class File;

namespace checker {

class ModuleContext;

// A failure to write stays with the file, for its Close to report.
void preprocess_module(ModuleContext& module, File& output);

}  // namespace checker
