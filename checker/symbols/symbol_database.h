// All file-level names of a project and its libraries, and the checks that need to see them together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "checker/config/checker_config.h"
#include "checker/symbols/database_messages.h"
#include "checker/symbols/symbol_line.h"

namespace checker {

// What all the lines about one name add up to.
using SymbolEntry = SymbolLine;

// The texts that the lines point to must outlive it.
class SymbolDatabase {
public:
    enum class Source { Module, Library };

    SymbolDatabase(const CheckerConfig& config, DatabaseMessages& messages)
        : switches_(config.Switches()),
          making_library_(config.Options().MakingLibrary()),
          messages_(messages) {}

    // Reports where the line contradicts what is known. The modules come before the libraries.
    void Add(SymbolLine line, Source source);
    void SetModuleCount(int count) { module_count_ = count; }

    // Reports the names that are unused, undefined or needlessly global.
    void check_project_symbols();

    bool CouldBeStatic(std::string_view name) const;

private:
    void merge_static(SymbolEntry& entry, const SymbolLine& line);
    void merge_global(SymbolEntry& entry, const SymbolLine& line, Source source);
    void merge_library_over_definition(SymbolEntry& entry, const SymbolLine& line);
    void report_conflict(Message message, SymbolEntry& entry, const SymbolLine& line, Source source);
    bool is_private_global(const SymbolEntry& entry) const;

    const WarningSwitchTable& switches_;
    const bool making_library_;
    DatabaseMessages& messages_;
    std::deque<SymbolEntry> entries_;  // in the order of first mention
    std::pmr::monotonic_buffer_resource arena_;
    std::pmr::unordered_map<std::string_view, SymbolEntry*> by_name_{&arena_};
    int module_count_ = 0;
};

}  // namespace checker
