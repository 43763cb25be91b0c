/*
 * Reads the project's symbol file and then the libraries into one SymbolDatabase, has it check
 * them, and writes up to three listings. Symbol lines go to the database, while the module and
 * declaration lines of the project's own file are set aside for the listings. The order matters:
 * the database compares each line with what came before, and the cross-reference listing asks it
 * for marks that the final check may have cleared.
 */
#include "checker/symbols/libraries_pass.h"

#include <deque>

#include "checker/config/checker_config.h"
#include "checker/message_list.h"
#include "checker/symbols/database_messages.h"
#include "checker/symbols/listings.h"
#include "checker/symbols/symbol_database.h"
#include "checker/symbols/symbol_file_reader.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

constexpr std::string_view kDefaultExternFile = "tmp.~gl";
constexpr std::string_view kDefaultCrossReferenceFile = "tmp.~rf";

using Source = SymbolDatabase::Source;

std::string_view name_or(std::string_view name, std::string_view fallback) {
    return name.empty() ? fallback : name;
}

// A path given for this run wins over the configured name. With both empty the result is empty,
// and that alone turns the prototype listing off: unlike the other two, it has no default name.
std::string_view prototype_file(const LibrariesPass& pass) {
    return name_or(pass.prototype_path, pass.config.Outputs().prototypes);
}

class PassRunner {
public:
    // FullPath already reads pass_ here, and the database is given messages_, so the members must
    // stay declared in this order: pass_ before messages_, and messages_ before database_.
    explicit PassRunner(const LibrariesPass& pass)
        : pass_(pass),
          options_(pass.config.Options()),
          messages_(pass.messages, FullPath(".")),
          database_(pass.config, messages_) {}

    void Run(std::string_view symbol_file_path) {
        if (pass_.module_started) pass_.module_started("Libraries");
        try {
            read_symbol_file(FullPath(symbol_file_path), Source::Module);
            ReadLibraries();
            if (!options_.incomplete_project) database_.check_project_symbols();
        } catch (const PassStopped&) {
            // The listings need none of the checks that are left.
        }
        WriteListings();
    }

private:
    std::string FullPath(std::string_view name) const {
        return to_lower(canonical_path(make_full_path(name, pass_.base_directory)));
    }

    void read_symbol_file(const std::string& path, Source source) {
        const std::string_view name = messages_.display_file_name(path);
        os::Result<std::string> text = os::read_file(path);
        if (!text) return messages_.database_file_error(Message::CannotFindFile, name);
        if (pass_.reading_file) pass_.reading_file(std::string(name));

        // A deque leaves its elements where they are when it grows at the end, so views into
        // earlier texts stay valid. A vector could move short strings and leave the views
        // dangling.
        SymbolFileReader reader(texts_.emplace_back(std::move(*text)));
        // Symbols wait here until the whole file is read. Adding them can give messages and so end
        // the pass, and by then the declarations and the module count that the listings need are
        // in place.
        std::vector<SymbolLine> symbols;
        while (const std::optional<FileLine> line = reader.Next()) {
            if (const auto* symbol = std::get_if<SymbolLine>(&*line)) {
                symbols.push_back(*symbol);
            } else if (source == Source::Module) {
                KeepForListings(*line);
            }
        }
        if (source == Source::Module) database_.SetModuleCount(reader.finished_modules());
        for (const SymbolLine& symbol : symbols) {
            database_.Add(symbol, source);
        }
        ReportFault(reader.fault(), name);
    }

    void ReportFault(SymbolFileReader::Fault fault, std::string_view name) {
        if (fault == SymbolFileReader::Fault::None) return;
        messages_.database_file_error(fault == SymbolFileReader::Fault::UnknownFormat
                                          ? Message::OldFileFormat
                                          : Message::BadLibraryFormat,
                                      name);
    }

    // A module line opens a new group, and the declarations after it join that group; one before
    // the first module line is dropped. The caller must have taken out the symbol lines, or
    // std::get would throw.
    void KeepForListings(const FileLine& line) {
        if (const auto* module = std::get_if<ModuleLine>(&line)) {
            modules_.push_back({module->name});
        } else if (!modules_.empty()) {
            modules_.back().declarations.push_back(std::get<DeclarationLine>(line));
        }
    }

    // Either list may name directories as well, in which the project's libraries are looked for.
    void ReadLibraries() {
        const DirList& project = pass_.config.project.libraries;
        const DirList& global = pass_.config.global.libraries;
        for (const std::string& library : project) {
            std::optional<std::string> path = find_in_dir_list(project, library, pass_.base_directory);
            if (!path) path = find_in_dir_list(global, library, pass_.base_directory);
            if (path) {
                read_symbol_file(FullPath(*path), Source::Library);
            } else if (!directory_exists(FullPath(library))) {
                // A name that is a directory is a place to search, not a missing library, so it
                // gets no message.
                messages_.database_file_error(Message::CannotFindLibrary, library);
            }
        }
        // A global library that does not exist is skipped without a message. These come last, and
        // the database ignores a library's line for a global that it already has from another
        // library, so the project's libraries take precedence.
        for (const std::string& library : global) {
            if (const std::string path = FullPath(library); file_exists(path))
                read_symbol_file(path, Source::Library);
        }
    }

    void WriteListings() {
        const OutputNames& names = pass_.config.Outputs();
        if (const std::string_view name = prototype_file(pass_); !name.empty()) {
            WriteListing(pass_.prototype_path.empty() ? &OutputNames::prototypes : nullptr, name,
                         prototypes_listing(modules_, options_));
        }
        if (options_.extern_output != ExternOutput::None) {
            WriteListing(&OutputNames::externs, name_or(names.externs, kDefaultExternFile),
                         extern_listing(modules_, options_));
        }
        if (options_.cross_reference) {
            WriteListing(&OutputNames::cross_reference,
                         name_or(names.cross_reference, kDefaultCrossReferenceFile),
                         cross_reference_listing(modules_, database_));
        }
    }

    void WriteListing(std::string OutputNames::*option, std::string_view name, std::string_view text) {
        // No target means that this output may not be written, and it is left out silently.
        // Without an output_place the name is taken relative to the base directory.
        const std::optional<OutputTarget> target =
            pass_.output_place ? pass_.output_place(option, name) : OutputTarget{FullPath(name)};
        if (!target) return;
        const os::Status written = os::replace_file(target->path, text, target->link);
        if (!written && pass_.write_failed) pass_.write_failed(target->path, written);
    }

    const LibrariesPass& pass_;
    const OptionRecord& options_;
    std::deque<std::string> texts_;  // of the files read; the database and the declarations point into them
    DatabaseMessages messages_;
    SymbolDatabase database_;
    ProjectDeclarations modules_;
};

}  // namespace

// A configured library output counts as well, although WriteListings makes none.
bool needs_declaration_lines(const LibrariesPass& pass) {
    const OptionRecord& options = pass.config.Options();
    return !prototype_file(pass).empty() || options.extern_output != ExternOutput::None ||
           options.cross_reference || !pass.config.Outputs().library.empty();
}

void check_libraries(const LibrariesPass& pass, std::string_view symbol_file_path) {
    PassRunner(pass).Run(symbol_file_path);
}

}  // namespace checker
