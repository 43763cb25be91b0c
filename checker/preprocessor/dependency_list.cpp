/*
 * Builds make rules in two steps. scan_module_includes runs a module through its directives alone,
 * which is enough for the reader to collect the files they include; AddModule then turns that
 * collection into one rule. Directories get their macro when a header first needs it, and Text
 * puts the definitions ahead of the rules, so its result is complete only after the last
 * AddModule.
 */
#include "checker/preprocessor/dependency_list.h"

#include <algorithm>

#include "checker/job.h"
#include "checker/module_context.h"
#include "checker/preprocessor/directives.h"
#include "winpp/base/path.h"

namespace checker {
namespace {

constexpr int kLinesBetweenReports = 2047;
constexpr std::size_t kRuleWidth = 64;

std::string_view without_final_backslash(std::string_view path) {
    return path.substr(0, path.size() - path.ends_with('\\'));
}

}  // namespace

void scan_module_includes(ModuleContext& module) {
    for (int lines = 1; module.reader.NextLine(); ++lines) {
        module.AbandonIfStopped();
        module.directives->PassOverLine();
        // Counting starts at 1, so a module of fewer than 2047 lines makes no report and yields
        // once, at the end.
        if (lines % kLinesBetweenReports != 0) continue;
        module.ReportProgress();
        module.Yield();
    }
    module.Yield();
}

DependencyList::DependencyList(const CheckerJob& job) : job_(job) {
    // The global layer goes in first and header_text takes the first match, so a directory listed
    // in both layers is served by its global entry.
    for (const ConfigLayer* layer : {&job.Config().global, &job.Config().project}) {
        for (const std::string& directory : layer->include_dirs)
            directories_.push_back({job.FullPath(directory)});
    }
}

void DependencyList::AddModule(const std::string& file, const ModuleContext& module) {
    const std::string source = job_.FullPath(file);
    std::string line = file_name_part(set_extension(source, ".obj")) + ": " + file_name_part(source) + ' ';

    const bool lists_system_headers = module.options.dependencies == DependencyOutput::AllHeaders;
    const auto& files = module.reader.FilesRead();
    // The rule already names the source, so the headers start at 1.
    for (std::size_t index = 1; index < files.size(); ++index) {
        if (files[index].is_system && !lists_system_headers) continue;
        const std::string text = header_text(files[index]);
        // A line of 60 characters and a text of 10 would reach 70, so the line is closed with a
        // continuation. The last file is never moved to a new line, which may make its line longer
        // than the limit.
        if (line.size() + text.size() >= kRuleWidth && index + 1 < files.size()) {
            rules_ += line + "\\\r\n";
            line = "\t\t";
        }
        line += text + ' ';
    }
    rules_ += line + "\r\n\r\n";
}

std::string DependencyList::header_text(const SourceFile& header) {
    const std::string directory = directory_part(header.path);
    const auto found = std::ranges::find_if(
        directories_, [&](const DirNode& node) { return without_final_backslash(node.path) == directory; });
    if (found == directories_.end()) return header.display_name;

    // Both prefixes share one counter, giving for instance INC1 and then SYSINC2. The first header
    // found in a directory settles the prefix for the later ones.
    if (found->macro.empty())
        found->macro = (header.is_system ? "SYSINC" : "INC") + std::to_string(++macro_count_);
    return "$(" + found->macro + ")\\" + file_name_part(header.path);
}

std::string DependencyList::Text() const {
    std::string text = "##AUTOMACRO##\r\n";
    for (const DirNode& node : directories_) {
        // A directory without a macro was not used by a rule and gets no definition.
        if (!node.macro.empty()) text += node.macro + "\t=\t" + job_.RelativeFileName(node.path) + "\r\n";
    }
    return text + "##END_AUTOMACRO##\r\n\r\n##AUTODEPEND##\r\n\r\n" + rules_ + "##END_AUTODEPEND##\r\n";
}

}  // namespace checker
