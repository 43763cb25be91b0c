/*
 * Turns the declaration lines collected from a symbol file into three texts, each built in one
 * string and returned whole. All three take the modules in the order given and write a heading for
 * each, even if none of its declarations pass the filter. Prototypes are functions only, externs
 * are variables only, and the cross-reference takes both but leaves statics out.
 */
#include "checker/symbols/listings.h"

#include "checker/symbols/symbol_database.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Goes by the text alone, so it depends on write_declaration_line putting exactly "static " in
// front.
bool is_static(const DeclarationLine& declaration) {
    return declaration.text.starts_with("static ");
}

// A filter other than All and Static lets through just the declarations that are not static.
bool passes(LinkageFilter filter, const DeclarationLine& declaration) {
    return filter == LinkageFilter::All || is_static(declaration) == (filter == LinkageFilter::Static);
}

void write_line(std::string& output, std::string_view text) {
    output.append(text).append(kLineEnd);
}

void write_module_comment(std::string& output, const ModuleDeclarations& module) {
    output.append("\r\n/* ").append(module.name).append(" */\r\n\r\n");
}

}  // namespace

void write_wrapped(std::string& output, std::string_view text) {
    constexpr std::size_t kWidth = 80;
    constexpr std::string_view kBlanks = " \t";
    std::size_t indent = 0;
    while (indent + text.size() > kWidth) {
        // The leading tab counts as one column. A text of 100 characters with a blank at index 79
        // gives a first line of 79 characters, then a tab and the other 20.
        std::size_t blank = text.find_last_of(kBlanks, kWidth - 1 - indent);
        // A first word too long for the line is kept whole and the cut comes at the next blank.
        // With no blank left, the rest goes out as one long line.
        if (blank == std::string_view::npos) blank = text.find_first_of(kBlanks);
        if (blank == std::string_view::npos) break;
        write_line(output, text.substr(0, blank));
        text.remove_prefix(blank + 1);
        output += '\t';
        indent = 1;
    }
    write_line(output, text);
}

std::string prototypes_listing(const ProjectDeclarations& modules, const OptionRecord& options) {
    std::string output;
    for (const ModuleDeclarations& module : modules) {
        write_module_comment(output, module);
        for (const DeclarationLine& declaration : module.declarations) {
            if (declaration.is_function && passes(options.prototype_filter, declaration)) {
                write_wrapped(output, declaration.text);
            }
        }
    }
    return output;
}

std::string extern_listing(const ProjectDeclarations& modules, const OptionRecord& options) {
    std::string output;
    for (const ModuleDeclarations& module : modules) {
        write_module_comment(output, module);
        for (const DeclarationLine& declaration : module.declarations) {
            if (declaration.is_function || !passes(options.extern_filter, declaration)) continue;
            if (options.extern_output == ExternOutput::WithExtern) {
                // C allows one storage class, so a static can't take "extern " too.
                if (!is_static(declaration)) output += "extern ";
                write_line(output, declaration.text);
            } else {
                write_wrapped(output, declaration.text);
            }
        }
    }
    return output;
}

std::string cross_reference_listing(const ProjectDeclarations& modules, const SymbolDatabase& database) {
    std::string output;
    for (const ModuleDeclarations& module : modules) {
        output.append("\r\nFile ").append(module.name).append("\r\n\r\n");
        for (const DeclarationLine& declaration : module.declarations) {
            if (is_static(declaration)) continue;
            output += declaration.line == 0 ? "     " : format_text("%5d", declaration.line);
            output += format_text(":%c%c  ", declaration.is_function ? 'F' : 'V',
                                  database.CouldBeStatic(declaration.name) ? 'S' : ' ');
            write_line(output, declaration.text);
        }
    }
    return output;
}

}  // namespace checker
