// The record of a declared name, and the lists of them that tags and functions have.
// All of them live as long as the module.
#pragma once

#include <cstdint>
#include <string_view>

#include "checker/parser/type.h"
#include "checker/source_place.h"

namespace checker {

struct Identifier;

enum class SymbolKind : std::uint8_t {
    Global,  // at file level, without a storage class
    Extern,
    ExternRegister,
    Static,  // at file level
    LocalStatic,
    Auto,
    Register,
    Parameter,  // in a parameter list; the function's body sees an Auto or a Register
    Typedef,
    Enumerator,
    Member,
    Tag,
    Label,
};

// The values go into symbol files.
using SymbolFlags = std::uint16_t;
namespace symbol_flag {
constexpr SymbolFlags kBitField = 0x0010;
constexpr SymbolFlags kDefinition = 0x0020;  // at file level; of a local, that it starts with a value
constexpr SymbolFlags kRead = 0x0080;        // of a label, that a goto names it
constexpr SymbolFlags kAssigned = 0x0200;
constexpr SymbolFlags kParameter = 0x0400;
constexpr SymbolFlags kLibraryExtern = 0x1000;
constexpr SymbolFlags kLibrary = 0x4000;
constexpr SymbolFlags kHasValue = 0x8000;  // an initialiser or a body; of a label, that it is placed
}  // namespace symbol_flag

struct Symbol {
    std::string_view name;  // empty for a parameter without one
    Identifier* identifier = nullptr;
    SymbolKind kind = SymbolKind::Global;
    // Not the programmer's own at this level: it stands for an undefined name or a block's extern, and
    // yields to a real declaration.
    bool is_provisional = false;
    SymbolFlags flags = 0;
    std::int32_t value = 0;  // a member's offset, an enumerator's value
    int scope_level = 0;
    TypeBlock type;
    FilePlace declared;   // of the definition, once there is one
    FilePlace first_use;  // of a file-level name that was used before any definition; else no file

    Symbol* next = nullptr;    // member, parameter, or tag of a parameter list
    Symbol* hidden = nullptr;  // what the name means outside this symbol's scope
    Symbol* linked = nullptr;  // the file-level symbol that a block's extern refers to

    bool Has(SymbolFlags any) const { return (flags & any) != 0; }
    bool IsRead() const { return Has(symbol_flag::kRead); }
    bool IsAssigned() const { return Has(symbol_flag::kAssigned); }
    bool IsDefined() const { return Has(symbol_flag::kDefinition); }
    bool HasLinkage() const { return kind <= SymbolKind::Static; }
    bool IsAutomatic() const { return kind == SymbolKind::Auto || kind == SymbolKind::Register; }

    // Where messages about the whole project point.
    const FilePlace& ProjectPlace() const { return !IsDefined() && first_use.file ? first_use : declared; }
};

// Symbols chained by their `next`, in the order of declaration.
class SymbolList {
public:
    struct Iterator {
        Symbol* symbol;

        Symbol& operator*() const { return *symbol; }
        void operator++() { symbol = symbol->next; }
        bool operator==(const Iterator&) const = default;
    };

    void Append(Symbol& symbol) {
        (last_ ? last_->next : first_) = &symbol;
        last_ = &symbol;
        ++count_;
    }

    int Count() const { return count_; }
    Symbol* First() const { return first_; }
    Iterator begin() const { return {first_}; }
    Iterator end() const { return {nullptr}; }

    Symbol* Find(const Identifier* identifier) const {
        Symbol* symbol = first_;
        while (symbol && symbol->identifier != identifier)
            symbol = symbol->next;
        return symbol;
    }

private:
    Symbol* first_ = nullptr;
    Symbol* last_ = nullptr;
    int count_ = 0;
};

struct ParamList {
    SymbolList parameters;  // with their types as written: an array is still an array; none for "(void)"
    SymbolList tags;        // declared inside the list: a definition's body sees them too
    bool has_ellipsis = false;
};

struct TagInfo {
    Symbol* symbol = nullptr;  // never null: a tag without a name gets one like "%anonS0_1"
    SymbolList members;        // or enumerators
    std::uint32_t size = 0;
    bool has_list = false;          // from its '{' on
    bool has_const_member = false;  // at any depth
};

}  // namespace checker
