// Make rules that name each module's headers. A header in a configured include directory is written through a
// make macro for that directory, so that the rules survive a move of it.
#pragma once

#include <string>
#include <vector>

#include "checker/source_place.h"

namespace checker {

class CheckerJob;
class ModuleContext;

// The "Scanning" pass: obeys the module's directives and reads nothing else.
void scan_module_includes(ModuleContext& module);

class DependencyList {
public:
    explicit DependencyList(const CheckerJob& job);

    // Adds the rule of a module that has been scanned.
    void AddModule(const std::string& file, const ModuleContext& module);

    std::string Text() const;

private:
    struct DirNode {
        std::string path;
        std::string macro;  // empty until a header needs it
    };

    std::string header_text(const SourceFile& header);

    const CheckerJob& job_;
    std::vector<DirNode> directories_;
    int macro_count_ = 0;
    std::string rules_;
};

}  // namespace checker
