// C types: a base type under a chain of derivations. Chains never change once made, so types share them
// and a TypeBlock is cheap to copy.
#pragma once

#include <cstdint>

#include "winpp/base/blocks.h"

namespace checker {

struct ParamList;
struct Symbol;
struct TagInfo;

// The numbers go into symbol files.
enum class BaseType : std::uint8_t {
    Int,
    UnsignedInt,
    Short,
    UnsignedShort,
    Char,
    ByteRegister,  // _AL and its like
    SignedChar,
    UnsignedChar,
    Long,
    UnsignedLong,
    Float,
    Double,
    LongDouble,
    Struct,
    Union,
    Enum,
    Void,
    InterruptVoid,
};

// Qualifiers and the compilers' own modifier keywords. The values go into symbol files.
using Modifiers = std::uint16_t;
namespace modifier {
constexpr Modifiers kExport = 0x0001;
constexpr Modifiers kLoadds = 0x0002;

constexpr Modifiers kConvention = 0x000C;  // none of its bits for cdecl
constexpr Modifiers kFortran = 0x0004;
constexpr Modifiers kPascal = 0x0008;
constexpr Modifiers kFastcall = 0x000C;

constexpr Modifiers kInterrupt = 0x0010;

constexpr Modifiers kVolatile = 0x0020;
constexpr Modifiers kConst = 0x0040;
constexpr Modifiers kQualifiers = kConst | kVolatile;

constexpr Modifiers kModel = 0x0380;
constexpr Modifiers kNear = 0x0080;
constexpr Modifiers kFar = 0x0100;
constexpr Modifiers kHuge = 0x0180;
constexpr Modifiers kHandle = 0x0200;
constexpr Modifiers kStackSegment = 0x0280;
constexpr Modifiers kCodeSegment = 0x0300;
constexpr Modifiers kSegment = 0x0380;  // _seg: the pointer holds a segment, and its offset is 0
}  // namespace modifier

// The numbers go into symbol files.
enum class Derived : std::uint16_t { Pointer = 0x4000, Array = 0x8000, Function = 0xC000 };

constexpr int kMaxDerivations = 19;

struct Derivation {
    Derived kind = Derived::Pointer;
    Modifiers modifiers = 0;
    bool is_open = false;               // an array written "[]"
    std::int32_t count = 0;             // of an array's elements; 0 when it is open
    const ParamList* params = nullptr;  // of a function; null without a prototype
    const Derivation* next = nullptr;   // towards the base type

    mutable const Derivation* plain_pointer = nullptr;  // TypeTable's cache of "pointer to this"

    std::uint16_t Word() const { return static_cast<std::uint16_t>(kind) | modifiers; }
};

// Decides which operand of a binary operator is converted.
enum class Rank : std::uint8_t { Char, Short, Int, Long, PointerOrAggregate, Float, Double, LongDouble };

struct TypeBlock {
    BaseType base = BaseType::Int;
    Modifiers qualifiers = 0;                // of the base; a memory model too while there is no derivation
    Modifiers object_modifiers = 0;          // of the declared object itself, as in "char *far p"
    const Derivation* derivation = nullptr;  // the outermost
    TagInfo* tag = nullptr;                  // for a struct, union or enum base
    // The typedef that the specifiers named. Its chain is the tail of this one, or a copy with qualifiers
    // added.
    const Symbol* typedef_symbol = nullptr;

    std::uint16_t BaseWord() const { return static_cast<std::uint16_t>(base) | qualifiers; }

    bool Is(Derived kind) const { return derivation && derivation->kind == kind; }
    bool IsPointer() const { return Is(Derived::Pointer); }
    bool IsArray() const { return Is(Derived::Array); }
    bool IsFunction() const { return Is(Derived::Function); }
    bool IsOpenArray() const { return derivation && derivation->is_open; }

    // These are all false of a derived type.
    bool Is(BaseType plain) const { return !derivation && base == plain; }
    bool IsBetween(BaseType first, BaseType last) const {
        return !derivation && base >= first && base <= last;
    }
    bool IsVoid() const { return IsBetween(BaseType::Void, BaseType::InterruptVoid); }
    bool IsStructOrUnion() const { return IsBetween(BaseType::Struct, BaseType::Union); }
    bool IsCharacter() const { return IsBetween(BaseType::Char, BaseType::UnsignedChar); }
    bool IsShort() const { return IsBetween(BaseType::Short, BaseType::UnsignedShort); }
    bool IsInt() const { return IsBetween(BaseType::Int, BaseType::UnsignedInt); }
    bool IsLong() const { return IsBetween(BaseType::Long, BaseType::UnsignedLong); }
    bool IsFloating() const { return IsBetween(BaseType::Float, BaseType::LongDouble); }
    bool IsEnum() const { return Is(BaseType::Enum); }
    bool IsIntegral() const { return IsBetween(BaseType::Int, BaseType::UnsignedLong) || IsEnum(); }

    // Of the object as a whole: "char *const" is, "const char *" is not, and no array is.
    bool IsConst() const { return (derivation ? derivation->modifiers : qualifiers) & modifier::kConst; }
};

inline Rank conversion_rank(const TypeBlock& type) {
    using enum Rank;
    static constexpr Rank kRanks[] = {Int,
                                      Int,
                                      Short,
                                      Short,
                                      Char,
                                      Char,
                                      Char,
                                      Char,
                                      Long,
                                      Long,
                                      Float,
                                      Double,
                                      LongDouble,
                                      PointerOrAggregate,
                                      PointerOrAggregate,
                                      Int,
                                      Int,
                                      PointerOrAggregate};
    return type.derivation ? PointerOrAggregate : kRanks[static_cast<int>(type.base)];
}

inline bool is_floating_rank(Rank rank) {
    return rank >= Rank::Float;
}

// Each unsigned type has the odd number after its signed one.
inline bool is_unsigned_type(const TypeBlock& type) {
    return type.IsBetween(BaseType::Int, BaseType::UnsignedLong) && static_cast<int>(type.base) % 2 == 1;
}

// What a pointer points to, an array holds or a function returns. The type must be derived.
inline TypeBlock pop_derivation(const TypeBlock& type) {
    TypeBlock inner{type.base, type.qualifiers, 0, type.derivation->next, type.tag};
    if (!inner.derivation) inner.qualifiers |= type.derivation->modifiers & modifier::kModel;
    return inner;
}

int count_derivations(const TypeBlock& type);

// An array's element type, however many dimensions it has; any other type as it is.
TypeBlock innermost_element(TypeBlock type);

// The type that an argument has after the default promotions.
TypeBlock promoted_type(const TypeBlock& type);

// How two pointers are matched in an assignment, comparison or subtraction. Qualifiers and memory models
// count for little, and what tag lies under a derivation for nothing.
bool types_equal(const TypeBlock& a, const TypeBlock& b);

// Whether two declarations may declare the same thing.
bool types_compatible(const TypeBlock& a, const TypeBlock& b);
bool parameter_types_compatible(const TypeBlock& a, const TypeBlock& b);
bool param_lists_equal(const ParamList* a, const ParamList* b);

// Makes and measures the types of one module.
class TypeTable {
public:
    explicit TypeTable(bool int_is_32_bits) : int_size_(int_is_32_bits ? 4 : 2) {}

    // Puts `outer` in front. The first derivation takes over the base's memory model.
    TypeBlock push_derivation(TypeBlock type, Derivation outer);
    TypeBlock PointerTo(const TypeBlock& target);
    TypeBlock FarPointerTo(const TypeBlock& target) {
        return push_derivation(target, {.modifiers = modifier::kFar});
    }
    // An array as a pointer to its first element, a function as a pointer to it; any other type as it is.
    TypeBlock Decayed(const TypeBlock& type);
    // Adds const or volatile to the object as a whole, or to an array's elements.
    TypeBlock Qualified(TypeBlock type, Modifiers qualifiers);
    // Of two compatible types: `newer`, with the array sizes and prototypes that only `older` gives.
    TypeBlock Composite(const TypeBlock& older, TypeBlock newer);

    // 0 for a function and for an incomplete type.
    std::uint32_t type_size(const TypeBlock& type) const;
    std::uint32_t element_size(const TypeBlock& type) const;
    std::uint32_t even_size(const TypeBlock& type) const { return (type_size(type) + 1) & ~1U; }

private:
    const Derivation* Composite(const Derivation* older, const Derivation* newer);
    const Derivation* Keep(Derivation derivation);
    std::uint32_t BaseSize(const TypeBlock& type) const;

    Arena<Derivation> derivations_;
    const Derivation* pointer_to_base_ = nullptr;
    std::uint32_t int_size_;
};

}  // namespace checker
