// A declarator grows outwards from the name: each derivation, outermost first, wraps the text so far, and
// the base type goes in front at the end.
#include "checker/symbols/declaration_printer.h"

#include "checker/config/checker_config.h"
#include "checker/parser/symbol.h"
#include "checker/symbols/basic_types.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

using namespace modifier;

// A word applies when the bits under `mask` equal `value`. Groups such as kModel hold one of
// several values, so a test for any set bit would not do.
struct ModifierWord {
    Modifiers mask;
    Modifiers value;
    std::string_view word;
};

// The order here is the order in print. Each word brings its own blank, so that words, star and
// name can simply be joined.
constexpr ModifierWord kModifierWords[] = {
    {kModel, kNear, "near "},
    {kModel, kFar, "far "},
    {kModel, kHuge, "huge "},
    {kModel, kHandle, "__handle "},
    {kModel, kStackSegment, "__ss "},
    {kModel, kCodeSegment, "__cs "},
    {kModel, kSegment, "__seg "},
    {kConst, kConst, "const "},
    {kVolatile, kVolatile, "volatile "},
    {kInterrupt, kInterrupt, "interrupt "},
    {kConvention, kFortran, "__fortran "},
    {kConvention, kPascal, "__pascal "},
    {kConvention, kFastcall, "__fastcall "},
    {kLoadds, kLoadds, "__loadds "},
    {kExport, kExport, "__export "},
};

// The last parameter of an old-style function with a variable argument list.
constexpr std::string_view kVarargsName = "va_alist";

// Callers mask out a group to suppress its words, which relies on no value in the table being
// zero.
std::string modifier_words(Modifiers modifiers) {
    std::string words;
    for (const ModifierWord& entry : kModifierWords) {
        if ((modifiers & entry.mask) == entry.value) words += entry.word;
    }
    return words;
}

// Those of the object as a whole, or of an array's elements.
Modifiers own_qualifiers(const TypeBlock& type) {
    // When the element is itself derived, say a pointer, its qualifiers are on that derivation;
    // otherwise they are on the type.
    const TypeBlock element = innermost_element(type);
    return (element.derivation ? element.derivation->modifiers : element.qualifiers) & kQualifiers;
}

// Some compilers let "unsigned" or "long" stand before a typedef name.
std::string_view words_added_to_typedef(BaseType named, BaseType base) {
    // The words depend on what the typedef says already: unsigned short is "unsigned " before a
    // typedef of short, but "unsigned short " before one of int.
    if (base == named) return "";
    switch (base) {
    case BaseType::SignedChar: return "signed ";
    case BaseType::UnsignedChar:
    case BaseType::UnsignedInt: return "unsigned ";
    case BaseType::Short: return "short ";
    case BaseType::UnsignedShort: return named == BaseType::Short ? "unsigned " : "unsigned short ";
    case BaseType::Long:
    case BaseType::LongDouble: return "long ";
    case BaseType::UnsignedLong: return named == BaseType::Long ? "unsigned " : "unsigned long ";
    default: return "";
    }
}

// Anything but a struct or union comes out as an enum, so callers rule out the other base types
// first. Without a tag only the keyword is left.
std::string tag_text(const TypeBlock& type) {
    const char* keyword = type.base == BaseType::Struct  ? "struct "
                          : type.base == BaseType::Union ? "union "
                                                         : "enum ";
    return keyword + std::string(type.tag ? type.tag->symbol->name : "");
}

// Declaration wraps the name through Derive, which calls Parameters for a function, which calls
// Declaration again for each parameter. It keeps references into the config, which must outlive
// it.
class DeclarationPrinter {
public:
    enum class Role { Definition, Parameter };

    explicit DeclarationPrinter(const CheckerConfig& config)
        : options_(config.Options()), names_(config.TypeNames()) {}

    std::string Declaration(const Symbol& symbol, Role role) const {
        if (symbol.name == kVarargsName) return "...";
        const TypeBlock& type = symbol.type;
        const Symbol* named = type.typedef_symbol;
        // Only the derivations that the typedef doesn't cover are written out. With PSTR for char
        // *, an array of 3 PSTR has 2 - 1 = 1 level: "[3]" is added here, and the star stays
        // hidden in the name.
        int levels = count_derivations(type) - (named ? count_derivations(named->type) : 0);
        // The symbol has fewer derivations than its typedef, so the name can't stand for its type,
        // which is then spelt in full.
        if (levels < 0) {
            named = nullptr;
            levels = count_derivations(type);
        }

        // "void interrupt" has said it already.
        const Modifiers shown = type.base == BaseType::InterruptVoid ? ~kInterrupt : ~Modifiers{};
        std::string text = modifier_words(type.object_modifiers & shown) + std::string(symbol.name);
        TypeBlock rest{type.base, type.qualifiers, 0, type.derivation, type.tag};
        // For a pointer f to a function without parameters that returns int, the text goes from
        // "f" to "*f", then "(*f)(void)", and the base makes it "int (*f)(void)". `outer` points
        // into the symbol's own chain, so it stays good as `rest` moves on.
        for (const Derivation* outer = nullptr; levels > 0; --levels) {
            const Derivation& level = *rest.derivation;
            text = Derive(std::move(text), level, level.modifiers & shown, outer);
            rest.derivation = level.next;
            outer = &level;
        }

        const bool derived_parameter = role == Role::Parameter && type.derivation;
        const std::string base = named ? TypedefText(rest, *named) : BaseText(rest, derived_parameter);
        // Model words that the typedef carries already are not repeated.
        const Modifiers model = rest.qualifiers & kModel & ~(named ? named->type.qualifiers : 0);
        // A parameter without a name would otherwise end in a blank.
        return std::string(trim(base + ' ' + modifier_words(model) + text));
    }

private:
    std::string Derive(std::string text, const Derivation& level, Modifiers modifiers,
                       const Derivation* outer) const {
        if (level.kind == Derived::Pointer) {
            // The memory model goes before the star and the other words after it, as in "far
            // *const p".
            return modifier_words(modifiers & kModel) + '*' + modifier_words(modifiers & ~kModel) + text;
        }
        const bool further_dimension = outer && outer->kind == Derived::Array && level.kind == Derived::Array;
        // Brackets and parameter lists bind tighter than a star, so a pointer to an array or
        // function needs the parentheses. They are added before the modifiers, which therefore
        // stand outside them.
        if (outer && outer->kind == Derived::Pointer) text = '(' + std::string(trim(text)) + ')';
        if (!further_dimension) text.insert(0, modifier_words(modifiers & ~kQualifiers));
        if (level.kind == Derived::Function) return text + Parameters(level.params);

        // With omit_first_dimension, a[2][3] becomes "a[][3]": only the first of adjoining
        // dimensions may be left out. A count of 0 prints empty brackets.
        const bool sized = level.count != 0 && (further_dimension || !options_.omit_first_dimension);
        return text + '[' + (sized ? std::to_string(level.count) : "") + ']';
    }

    std::string Parameters(const ParamList* params) const {
        // No list at all means an old-style declaration, "()"; a list that is there but empty
        // gives "(void)".
        if (!params) return "()";
        std::string list;
        for (const Symbol& parameter : params->parameters) {
            list += (list.empty() ? "" : ", ") + Declaration(parameter, Role::Parameter);
        }
        if (params->has_ellipsis) list += list.empty() ? "..." : ", ...";
        if (list.empty()) list = "void";
        // The inner parentheses make the whole list a single macro argument, whatever commas it
        // has.
        return options_.prototype_macro ? names_[TypeNameSlot::PrototypeMacro] + "((" + list + "))"
                                        : '(' + list + ')';
    }

    static std::string TypedefText(const TypeBlock& type, const Symbol& named) {
        // Qualifiers that come with the typedef are left out, so only those added beside its name
        // are printed.
        std::string text = modifier_words(own_qualifiers(type) & ~own_qualifiers(named.type));
        text.append(words_added_to_typedef(named.type.base, type.base)).append(named.name);
        if (type.base == BaseType::InterruptVoid && named.type.base == BaseType::Void) text += " interrupt";
        return text;
    }

    std::string BaseText(const TypeBlock& type, bool derived_parameter) const {
        return modifier_words(type.qualifiers & kQualifiers) + BaseWords(type, derived_parameter);
    }

    std::string BaseWords(const TypeBlock& type, bool derived_parameter) const {
        if (const BasicType* basic = find_basic_type(type.base)) {
            // Where the house style has no name for it, unsigned int is shortened to "unsigned".
            return NameOr(basic->slot, type.base == BaseType::UnsignedInt ? "unsigned" : basic->words);
        }
        // Has to come before tag_text, which would call it an enum.
        if (type.base == BaseType::InterruptVoid) return "void interrupt";
        if (type.base != BaseType::Void) return tag_text(type);
        // The house style's name for void serves only parameters with a derivation, such as a void
        // pointer; elsewhere it stays "void".
        return derived_parameter ? NameOr(TypeNameSlot::VoidPointee, "void") : "void";
    }

    // An empty slot means that the plain C words are used.
    std::string NameOr(TypeNameSlot slot, std::string_view words) const {
        return names_[slot].empty() ? std::string(words) : names_[slot];
    }

    const OptionRecord& options_;
    const RequiredTypeNames& names_;
};

}  // namespace

// The symbol itself is printed as a definition; the Parameter role starts with the parameter lists
// inside it.
std::string declarator_text(const Symbol& symbol, const CheckerConfig& config) {
    return DeclarationPrinter(config).Declaration(symbol, DeclarationPrinter::Role::Definition);
}

}  // namespace checker
