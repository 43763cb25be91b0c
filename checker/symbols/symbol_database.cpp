/*
 * Merges the symbol lines of modules and libraries into one entry for each name, and finds names
 * that clash or go unused. Add compares a new line with the entry as it stands, reports a conflict
 * at once and folds the line in. Only after the last Add can check_project_symbols judge what is
 * used and defined, since a later line may still supply either. The entries' flags carry the state
 * between these steps: kShared marks a name that several files touch, and kReported one whose
 * conflicts and usage faults are settled.
 */
#include "checker/symbols/symbol_database.h"

#include <optional>

#include "checker/symbols/listing_order.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

using namespace linkage;

constexpr std::uint16_t kDefined = kHasValue | kDefinition;
constexpr std::uint16_t kUsed = kRead | kAssigned;

bool has_any(const SymbolLine& symbol, std::uint16_t flags) {
    return (symbol.flags & flags) != 0;
}

// The system calls these, so nothing in the program need.
bool is_entry_point(std::string_view name) {
    return name == "main" || name == "WinMain" || name == "LibMain" || name == "WEP";
}

bool is_library_extern(const SymbolLine& line) {
    return has_any(line, kLibrary) && has_any(line, kLibraryExtern);
}

// An entry points at the definition that has a value, once there is one.
void merge_flags(SymbolEntry& entry, const SymbolLine& line) {
    // Only the place is taken over; the type stays that of the line which made the entry.
    if (!has_any(entry, kHasValue) && has_any(line, kHasValue)) {
        entry.file = line.file;
        entry.shown_line = line.shown_line;
        entry.physical_line = line.physical_line;
    }
    entry.flags |= line.flags;
}

// Gives the first fault that fits, if any. A name that the project reads and a library defines has
// kLibrary merged into its flags, so it isn't taken for undefined.
std::optional<Message> usage_fault(const SymbolEntry& entry) {
    if (has_any(entry, kStatic | kLibrary | kReported)) return std::nullopt;
    const int use = entry.flags & kUsed;
    const bool defined = has_any(entry, kDefined);
    if (use == kAssigned && !ends_with_ignoring_case(entry.file, ".h")) return Message::AssignedButNeverUsed;
    if (defined && use == 0 && !is_entry_point(entry.name)) return Message::NeverUsed;
    if (!defined && use != 0) return Message::UsedButNeverDefined;
    return std::nullopt;
}

}  // namespace

void SymbolDatabase::Add(SymbolLine line, Source source) {
    if (source == Source::Library) line.flags |= kLibrary;
    // This refers to the map's own pointer, null for a new name, so that the first branch can fill
    // it in. The map holds the addresses of the entries, so entries_ must keep its elements in
    // place.
    SymbolEntry*& entry = by_name_[line.name];
    if (!entry) {
        entry = &entries_.emplace_back(line);
    } else if (entry->shown_line == 0) {
        *entry = line;
    } else if (has_any(*entry, kStatic) || has_any(line, kStatic)) {
        merge_static(*entry, line);
    } else if (!has_any(*entry, kLibrary) || !has_any(line, kLibrary)) {
        merge_global(*entry, line, source);
    }
}

// A static keeps its entry only until a global of its name turns up.
void SymbolDatabase::merge_static(SymbolEntry& entry, const SymbolLine& line) {
    const bool line_is_static = has_any(line, kStatic);
    // Statics of the same name in different files have nothing to do with each other, so two of
    // them are no clash.
    if (entry.file == line.file || has_any(entry, kStatic) == line_is_static) return;
    const SymbolLine& local = line_is_static ? line : entry;
    const SymbolLine& global = line_is_static ? entry : line;
    // Has to come before the entry is overwritten, as either local or global refers to it.
    if (switches_.IsOn(Switch::StaticsMatchingGlobals)) {
        messages_.database_warning(local, Message::StaticNamedLikeGlobal,
                                   {line.name, messages_.display_file_name(global.file), global.shown_line});
    }
    if (!line_is_static) entry = line;
}

void SymbolDatabase::merge_global(SymbolEntry& entry, const SymbolLine& line, Source source) {
    const bool same_file = entry.file == line.file;
    // A name that two files touch can't become static; is_private_global reads this mark.
    if (!same_file && has_any(entry, kDefined | kUsed) &&
        (has_any(line, kDefined | kUsed) || is_library_extern(line))) {
        entry.flags |= kShared;
    }

    const bool two_definitions = has_any(entry, kDefined) && has_any(line, kDefined);
    if (two_definitions && has_any(line, kLibrary)) return merge_library_over_definition(entry, line);

    // In a library's making every declaration is marked as a definition; only a value or a body proves one.
    if (two_definitions && (!making_library_ || (has_any(entry, kHasValue) && has_any(line, kHasValue)))) {
        const bool same_place = same_file && entry.shown_line == line.shown_line;
        if (!same_place && !has_any(entry, kLibrary | kReported)) {
            const bool same_type = entry.type == line.type;
            report_conflict(same_type ? Message::DuplicateDefinition : Message::DifferentDeclaration, entry,
                            line, source);
        }
    } else if (!same_file && !has_any(entry, kReported) && entry.type != line.type) {
        report_conflict(Message::DifferentDeclaration, entry, line, source);
    }
    merge_flags(entry, line);
}

// The project's definition stands. For a library extern kLibrary is kept off, so the entry stays
// open to the later checks. Otherwise the entry is marked as reported even if the switch is off,
// which keeps usage_fault quiet about it.
void SymbolDatabase::merge_library_over_definition(SymbolEntry& entry, const SymbolLine& line) {
    if (is_library_extern(line)) {
        // The library expects the program to supply this name, which counts as a use.
        entry.flags |= (line.flags & ~kLibrary) | kRead;
        return;
    }
    // A program's own main gets the warning, while WinMain, LibMain and WEP do not.
    if (switches_.IsOn(Switch::LibraryRedefinitions) && !has_any(entry, kReported) &&
        (entry.name == "main" || !is_entry_point(entry.name))) {
        messages_.database_warning(entry, Message::HidesLibrarySymbol,
                                   {entry.name, messages_.display_file_name(line.file), line.shown_line});
    }
    entry.flags |= kReported;
}

// The message points into the project, where the user can mend things, rather than into a library.
void SymbolDatabase::report_conflict(Message message, SymbolEntry& entry, const SymbolLine& line,
                                     Source source) {
    // Set before the switch is asked, so a conflict that isn't shown still keeps later conflicts
    // and usage faults of this name quiet.
    entry.flags |= kReported;
    const bool with_library = source == Source::Library;
    if (with_library && !switches_.IsOn(Switch::LibraryRedefinitions)) return;
    const SymbolLine& other = with_library ? line : entry;
    messages_.database_error(with_library ? entry : line, message,
                             {line.name, messages_.display_file_name(other.file), other.shown_line});
}

void SymbolDatabase::check_project_symbols() {
    struct Finding {
        SymbolEntry* entry;
        Message message;
    };
    std::vector<Finding> findings;
    for (SymbolEntry& entry : entries_) {
        if (const std::optional<Message> fault = usage_fault(entry)) {
            findings.push_back({&entry, *fault});
            entry.flags = 0;  // no candidate for static as well
        } else if (switches_.IsOn(Switch::SuggestStatic) && is_private_global(entry) &&
                   has_any(entry, kDefined | kUsed | kReported) && !is_entry_point(entry.name)) {
            findings.push_back({&entry, Message::ShouldBeStatic});
            entry.flags = 0;  // said already, so the cross-reference marks it no more
        }
    }
    sort_in_listing_order(findings, [](const Finding& finding) { return finding.entry->name; });

    // One round for each kind, so the names that are only assigned all come before the first
    // unused one. Within a kind the listing order holds.
    for (const Message kind : {Message::AssignedButNeverUsed, Message::NeverUsed,
                               Message::UsedButNeverDefined, Message::ShouldBeStatic}) {
        for (const auto& [entry, message] : findings) {
            if (message != kind) continue;
            if (message == Message::UsedButNeverDefined) {
                messages_.database_error(*entry, message, {entry->name});
            } else {
                messages_.database_warning(*entry, message, {entry->name});
            }
        }
    }
}

bool SymbolDatabase::is_private_global(const SymbolEntry& entry) const {
    // With a single module no other file could use a global, and nearly all of them would qualify,
    // so at least two are required.
    return module_count_ > 1 && !has_any(entry, kStatic | kLibrary | kShared);
}

// Asks for more than the warning does: the name must be both defined and used. Names that
// check_project_symbols has picked out have no flags left and give false, as does an unknown name.
bool SymbolDatabase::CouldBeStatic(std::string_view name) const {
    const auto found = by_name_.find(name);
    if (found == by_name_.end()) return false;
    const SymbolEntry& entry = *found->second;
    return is_private_global(entry) && has_any(entry, kDefined) && has_any(entry, kUsed);
}

}  // namespace checker
