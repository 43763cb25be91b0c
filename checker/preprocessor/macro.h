// A macro's definition, and the #define that makes one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "checker/source_place.h"

namespace checker {

class ModuleContext;
struct Identifier;

// A place in a macro's body where an argument goes.
struct MacroParamUse {
    std::size_t offset;
    std::size_t parameter;
    bool stringize = false;
    bool paste_before = false;
    bool paste_after = false;
};

enum class MacroKind : std::uint8_t { Ordinary, Line, Date, File, Time, IsMacro, IsDeclared };

// It lives in the module's arena, with all that it points to.
struct MacroEntry {
    MacroKind kind = MacroKind::Ordinary;
    bool is_function_like = false;
    bool being_expanded = false;
    std::span<Identifier* const> parameters;
    std::string_view body;  // without its parameters' names; ends in a gap mark and a terminator
    std::span<const MacroParamUse> uses;
};

// Whether #ifdef and defined() count the name. They don't count the built-ins.
bool is_defined_macro(const Identifier& name);

// Reads what follows "#define", to the line end.
void define_macro(ModuleContext& module, const FilePlace& directive_place);

// Ends the module when one body or argument has outgrown the working buffer.
void check_working_size(ModuleContext& module, std::size_t size);

}  // namespace checker
