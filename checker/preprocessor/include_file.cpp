/*
 * include_file takes an operand from raw text to the current source: it expands macros if the
 * operand isn't quoted, checks the delimiters, adjusts the name, searches the directories and
 * pushes the file on the module's reader. Which directory list held the file, the form of the
 * operand and the class of the including file together settle whether it is a system header.
 */
#include "checker/preprocessor/include_file.h"

#include <optional>

#include "checker/job.h"
#include "checker/module_context.h"
#include "checker/preprocessor/macro_expander.h"
#include "platform/os/ascii.h"
#include "winpp/base/path.h"

namespace checker {
namespace {

constexpr std::size_t kDeepestInclude = 200;

struct FoundFile {
    std::string path;
    bool is_system;
};

bool is_quoted(std::string_view operand) {
    return operand.starts_with('"') || operand.starts_with('<');
}

// "name" | <name>
std::optional<std::string> parse_file_name(std::string_view operand) {
    // Either closing mark ends the search, so that "a.h> is seen to be mismatched. An empty
    // operand gives npos here and fails is_quoted, before operand[0] is read.
    const std::size_t end = operand.find_first_of("\">", 1);
    if (!is_quoted(operand))
        checker_error(Message::IncludeNameNotQuoted);
    else if (end == std::string_view::npos || operand[end] != (operand[0] == '<' ? '>' : '"'))
        checker_error(Message::IncludeQuotesMismatched);
    else if (end + 1 != operand.size())
        checker_error(Message::TextAfterIncludeName);
    else
        return std::string(operand.substr(1, end - 1));
    return std::nullopt;
}

// The slash that makes a path absolute becomes a backslash.
void convert_root_slash(std::string& name) {
    // c:/inc/a.h has its root at 2 and becomes c:\inc/a.h; /a.h has it at 0. In an empty name,
    // name[0] is the terminator, and nothing changes.
    const std::size_t root = name.size() > 2 && name[1] == ':' ? 2 : 0;
    if (name[root] == '/') name[root] = '\\';
}

// The base directory comes first in either list.
std::optional<FoundFile> search(const ModuleContext& module, std::string_view name) {
    const CheckerJob& job = module.job;
    if (const auto path = find_in_dir_list(module.config.project.include_dirs, name, job.BaseDirectory()))
        return FoundFile{job.FullPath(*path), false};
    if (const auto path = find_in_dir_list(module.config.global.include_dirs, name, job.BaseDirectory()))
        return FoundFile{job.FullPath(*path), true};
    return std::nullopt;
}

HeaderClass header_class_of(const FoundFile& file) {
    // A file without an extension, or with one such as inc, counts as Source even when it is a
    // system file.
    if (!file_extension(file.path).value_or("").starts_with('h')) return HeaderClass::Source;
    return file.is_system ? HeaderClass::SystemHeader : HeaderClass::UserHeader;
}

bool push_header(ModuleContext& module, const FoundFile& file) {
    SourceReader& reader = module.reader;
    if (reader.IncludeDepth() > kDeepestInclude) {
        // Going on would take for ever with a file that includes itself twice.
        checker_error(Message::IncludesNestedTooDeep);
        module.Abandon();
    }
    const SourceFile* const earlier = reader.FindFileRead(file.path);
    if (earlier && module.IsOn(Switch::MultipleIncludes))
        checker_warning(Message::MultiplyIncluded, earlier->display_name);
    return reader.PushFile(file.path, header_class_of(file), file.is_system);
}

}  // namespace

std::string expand_operand(ModuleContext& module, const std::string& operand) {
    TextBuffer expanded;
    module.reader.PushPlainText(operand.c_str());
    module.macros->ExpandLine(expanded, MacroExpander::Purpose::Output);
    module.reader.PopText();

    std::string text(expanded.View());
    // A gap mark left by the expansion would otherwise become part of the file name.
    std::erase(text, kGapMark);
    return std::string(os::trim(text));
}

void include_file(ModuleContext& module, std::string operand) {
    if (!is_quoted(operand)) operand = expand_operand(module, operand);
    std::optional<std::string> name = parse_file_name(operand);
    if (!name) return;
    convert_root_slash(*name);
    *name = os::to_lower(*name);

    if (std::optional<FoundFile> file = search(module, *name)) {
        // A header found in the project's directories is a system header all the same if it was
        // named in <> or is included from a system header.
        file->is_system |=
            operand[0] == '<' || module.reader.CurrentHeaderClass() == HeaderClass::SystemHeader;
        // A file that was found but couldn't be pushed gets the same message as one that wasn't
        // found.
        if (push_header(module, *file)) return;
    }
    if (!module.options.MakingLibrary()) checker_error(Message::CannotFindFile, *name);
}

}  // namespace checker
