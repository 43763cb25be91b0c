/*
 * Builds, compares and measures C types. Since chains are shared and must not change, the table's
 * methods copy the levels that differ, store the copies through Keep and link them to the old
 * tail. Comparisons walk two chains side by side and stop where they meet, which makes shared
 * tails cheap. Parameter lists lead back into the same walk, under one limit for each outside
 * call. Sizes are worked out on demand and capped at the largest signed 32-bit value.
 */
#include "checker/parser/type.h"

#include <algorithm>
#include <limits>

#include "checker/parser/symbol.h"

namespace checker {
namespace {

constexpr std::uint32_t kPointerSize = 4;
constexpr std::uint64_t kLargestSize = std::numeric_limits<std::int32_t>::max();

// These say how a function is linked, and are usually written on its definition only.
constexpr Modifiers kLinkingModifiers = modifier::kExport | modifier::kLoadds;

// The convention may be written on a function or on the pointer to it.
Modifiers calling_convention(const TypeBlock& type) {
    // The bits of all levels are merged, so pascal on the pointer and pascal on the function give
    // the same answer.
    Modifiers convention = 0;
    for (const Derivation* level = type.derivation; level; level = level->next)
        convention |= level->modifiers & modifier::kConvention;
    return convention;
}

bool bases_compatible(const TypeBlock& a, const TypeBlock& b) {
    const auto is_int = [](BaseType base) { return base == BaseType::Int || base == BaseType::UnsignedInt; };
    // Tags matter only without a derivation, so pointers to two different structs pass. Looking at
    // one side is enough, since the walk over the chains finds a difference in depth.
    if (a.base == b.base) return a.derivation || a.tag == b.tag;
    // An enum goes with int or unsigned int, but not with a short or a long.
    return (a.base == BaseType::Enum && is_int(b.base)) || (b.base == BaseType::Enum && is_int(a.base));
}

// A parameter's type as its callers see it. `outer` is the storage for a derivation that has to change.
TypeBlock adjusted_parameter(TypeBlock type, Derivation& outer) {
    // Const on the parameter itself means nothing to a caller, so it is dropped. "int a[4]" gets a
    // pointer level in place of its array level and compares equal to "int *p", while a function
    // gets a pointer in front. The result points into `outer`, which must outlive it.
    if (!type.derivation) {
        type.qualifiers &= ~modifier::kQualifiers;
        return type;
    }
    const Modifiers kept = type.IsFunction() ? 0 : type.derivation->modifiers & ~modifier::kQualifiers;
    outer = {.modifiers = kept, .next = type.IsFunction() ? type.derivation : type.derivation->next};
    type.derivation = &outer;
    return type;
}

// With typedefs, a few lines can nest parameter lists to any depth and double their number at each level.
// So a comparison looks at only so many lists, and types that agree that far count as compatible.
class Comparison {
public:
    bool Types(const TypeBlock& a, const TypeBlock& b) {
        if (!bases_compatible(a, b) || a.qualifiers != b.qualifiers) return false;
        // The walk ends well when both chains reach the same level or both run out. If only one
        // runs out, the depths differ. The XOR leaves just the modifiers that are not on both
        // sides.
        for (const Derivation *x = a.derivation, *y = b.derivation; x != y; x = x->next, y = y->next) {
            if (!x || !y || x->kind != y->kind || ((x->modifiers ^ y->modifiers) & ~kLinkingModifiers))
                return false;
            if (x->count != y->count && !x->is_open && !y->is_open) return false;
            if (!Lists(x->params, y->params)) return false;
        }
        return true;
    }

    // Both outer levels live here because the adjusted types point to them until Types returns.
    bool Parameters(const TypeBlock& a, const TypeBlock& b) {
        Derivation outer_a;
        Derivation outer_b;
        return Types(adjusted_parameter(a, outer_a), adjusted_parameter(b, outer_b));
    }

    // A missing prototype agrees with any list. The limit is counted down only for two different
    // lists.
    bool Lists(const ParamList* a, const ParamList* b) {
        if (!a || !b || a == b || --lists_left_ < 0) return true;
        // Equal counts are also what keeps `other` from running out in the loop below.
        if (a->has_ellipsis != b->has_ellipsis || a->parameters.Count() != b->parameters.Count())
            return false;
        const Symbol* other = b->parameters.First();
        for (const Symbol& parameter : a->parameters) {
            if (!Parameters(parameter.type, other->type)) return false;
            other = other->next;
        }
        return true;
    }

private:
    // Shared by the whole recursion. A fresh count at each level would not bound the work.
    int lists_left_ = 500;
};

}  // namespace

int count_derivations(const TypeBlock& type) {
    int count = 0;
    for (const Derivation* level = type.derivation; level; level = level->next)
        ++count;
    return count;
}

TypeBlock innermost_element(TypeBlock type) {
    while (type.IsArray())
        type = pop_derivation(type);
    return type;
}

// Characters and shorts become plain int, unsigned ones too, whatever size an int has.
TypeBlock promoted_type(const TypeBlock& type) {
    if (type.Is(BaseType::Float)) return {BaseType::Double};
    return conversion_rank(type) < Rank::Int ? TypeBlock{BaseType::Int} : type;
}

bool types_equal(const TypeBlock& a, const TypeBlock& b) {
    if (a.base != b.base || (!a.derivation && a.tag != b.tag)) return false;
    // The convention is read from the chain alone, so one shared chain needs no further check.
    if (a.derivation == b.derivation) return true;
    for (const Derivation *x = a.derivation, *y = b.derivation; x != y; x = x->next, y = y->next) {
        if (!x || !y || x->kind != y->kind || x->count != y->count) return false;
        if (x->params && !(y->params && param_lists_equal(x->params, y->params))) return false;
    }
    return calling_convention(a) == calling_convention(b);
}

bool types_compatible(const TypeBlock& a, const TypeBlock& b) {
    return Comparison().Types(a, b);
}

bool parameter_types_compatible(const TypeBlock& a, const TypeBlock& b) {
    return Comparison().Parameters(a, b);
}

bool param_lists_equal(const ParamList* a, const ParamList* b) {
    return Comparison().Lists(a, b);
}

// A model written on the base belongs to the first derivation: pushing a pointer onto a far char
// gives a far pointer to a char without a model. A model that `outer` brings wins, but the base's
// is cleared all the same. pop_derivation hands it back when the last derivation goes.
TypeBlock TypeTable::push_derivation(TypeBlock type, Derivation outer) {
    if (!(outer.modifiers & modifier::kModel))
        outer.modifiers |= (type.qualifiers | type.object_modifiers) & modifier::kModel;
    type.qualifiers &= ~modifier::kModel;
    type.object_modifiers = 0;
    outer.next = type.derivation;
    type.derivation = Keep(outer);
    return type;
}

// Each level caches its plain pointer, and one pointer serves all base types, because a derivation
// does not record its base. Repeated calls therefore give the same chain and use no more memory. A
// target with a model needs a level of its own to carry it.
TypeBlock TypeTable::PointerTo(const TypeBlock& target) {
    if ((target.qualifiers | target.object_modifiers) & modifier::kModel) return push_derivation(target, {});
    const Derivation*& pointer = target.derivation ? target.derivation->plain_pointer : pointer_to_base_;
    if (!pointer) pointer = Keep({.next = target.derivation});
    return {target.base, target.qualifiers, 0, pointer, target.tag};
}

TypeBlock TypeTable::Decayed(const TypeBlock& type) {
    if (type.IsArray()) return PointerTo(pop_derivation(type));
    return type.IsFunction() ? PointerTo(type) : type;
}

// An array passes the qualifiers down to its element and is then rebuilt around it. For "char
// *a[3]" the pointer level gets them, and both levels are copied because other types may share the
// originals.
TypeBlock TypeTable::Qualified(TypeBlock type, Modifiers qualifiers) {
    if (!qualifiers || type.IsFunction()) return type;
    if (!type.derivation) {
        type.qualifiers |= qualifiers;
        return type;
    }
    Derivation outer = *type.derivation;
    if (type.IsPointer()) {
        outer.modifiers |= qualifiers;
    } else {
        type.derivation = outer.next;
        type = Qualified(type, qualifiers);
        outer.next = type.derivation;
    }
    type.derivation = Keep(outer);
    return type;
}

TypeBlock TypeTable::Composite(const TypeBlock& older, TypeBlock newer) {
    newer.derivation = Composite(older.derivation, newer.derivation);
    return newer;
}

// The levels must correspond, as they do in compatible types. "int a[10]" followed by "int a[]"
// keeps the 10, since an open level is replaced by the older one.
const Derivation* TypeTable::Composite(const Derivation* older, const Derivation* newer) {
    if (older == newer || !older || !newer) return newer;
    Derivation merged = newer->is_open ? *older : *newer;
    if (!merged.params) merged.params = older->params;
    merged.next = Composite(older->next, newer->next);
    return Keep(merged);
}

// A copied level may carry the cached pointer to its original, which would lead back to the wrong
// chain, so the cache starts empty.
const Derivation* TypeTable::Keep(Derivation derivation) {
    derivation.plain_pointer = nullptr;
    return derivations_.New(derivation);
}

// With 2-byte ints, "int a[3][4]" counts 12 elements and gives 24. The cap at each level keeps the
// next product within 64 bits. An open array makes the whole size 0, and a pointer has 4 bytes
// whatever its model.
std::uint32_t TypeTable::type_size(const TypeBlock& type) const {
    std::uint64_t count = 1;
    const Derivation* level = type.derivation;
    for (; level && level->kind == Derived::Array; level = level->next)
        count = std::min(count * static_cast<std::uint64_t>(level->count), kLargestSize);
    const std::uint32_t each = !level ? BaseSize(type) : level->kind == Derived::Pointer ? kPointerSize : 0;
    return static_cast<std::uint32_t>(std::min(count * each, kLargestSize));
}

// A type without a derivation gives 1 and not its own size.
std::uint32_t TypeTable::element_size(const TypeBlock& type) const {
    return type.derivation ? type_size(pop_derivation(type)) : 1;
}

std::uint32_t TypeTable::BaseSize(const TypeBlock& type) const {
    using enum BaseType;
    switch (type.base) {
    case Int:
    case UnsignedInt:
    case Enum: return int_size_;
    case Short:
    case UnsignedShort: return 2;
    case Long:
    case UnsignedLong:
    case Float: return 4;
    case Double: return 8;
    case LongDouble: return 10;
    case Struct:
    case Union: return type.tag ? type.tag->size : 0;
    // Characters, and void as well, so the element size of a "void *" is 1.
    default: return 1;
    }
}

}  // namespace checker
