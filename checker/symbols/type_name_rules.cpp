/*
 * Checks a typedef's name against the switches and configured names, choosing the rule by the kind
 * of type. Pointers, arrays and functions are looked at first, then the base type. The tests form
 * one chain, so a typedef gets one warning at most.
 */
#include "checker/symbols/type_name_rules.h"

#include <algorithm>

#include "checker/module_context.h"
#include "checker/parser/symbol.h"
#include "checker/symbols/basic_types.h"
#include "checker/symbols/exempt_type_names.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

bool is_upper_case(char c) {
    return to_lower(c) != c;
}

// A character has a case only if converting it changes it, so digits and underscores pass here and
// in has_no_lower_case.
bool has_no_upper_case(std::string_view name) {
    return std::ranges::none_of(name, is_upper_case);
}

bool has_no_lower_case(std::string_view name) {
    return std::ranges::none_of(name, [](char c) { return to_upper(c) != c; });
}

// The name must not be empty, because front() is read; check_typedef_name has turned such names
// away. Without the upper-case switch, "point" is warned about, while "Point" and "_point" pass.
void check_aggregate_name(const ModuleContext& module, std::string_view name, BaseType base) {
    const char* kind = base == BaseType::Struct ? "structure" : "union";
    if (module.switches.upper_case_struct_typedefs) {
        if (!has_no_lower_case(name))
            checker_warning(Message::TypedefNameStyle, kind, name, Message::WordUpperCase);
    } else if (!name.starts_with('_') && !is_upper_case(name.front())) {
        checker_warning(Message::TypedefNameStyle, kind, name, Message::WordInitialCapital);
    }
}

void check_basic_name(const ModuleContext& module, std::string_view name, const BasicType& type) {
    // A configured name must match exactly. If the slot is empty, it is enough that the name has
    // no capitals: "uint2" passes and "Uint" doesn't.
    const std::string& required = module.config.TypeNames()[type.slot];
    if (!required.empty()) {
        if (name != required) checker_warning(Message::TypedefNameStyle, type.words, name, required);
    } else if (!has_no_upper_case(name)) {
        checker_warning(Message::TypedefNameStyle, type.words, name, Message::WordLowerCase);
    }
}

}  // namespace

void check_typedef_name(ModuleContext& module, const Symbol& symbol) {
    const std::string_view name = symbol.name;
    if (name.empty() || is_exempt_type_name(module.config, name)) return;

    const TypeBlock& type = symbol.type;
    // The switch is part of this condition and the next, so with it off a pointer or array typedef
    // goes on to the rules for its base type.
    if (type.IsPointer() && module.IsOn(Switch::PointerTypedefs)) {
        checker_warning(Message::TypedefOfPointer, name);
    } else if ((type.IsArray() || type.IsFunction()) && module.IsOn(Switch::GeneralTypedefs)) {
        checker_warning(Message::QuestionableTypedef, name);
    } else if (type.base == BaseType::Enum) {
        if (module.IsOn(Switch::EnumTypedefs) && !name.starts_with('_'))
            checker_warning(Message::TypedefOfEnum, name);
    } else if (type.base == BaseType::Struct || type.base == BaseType::Union) {
        if (module.IsOn(Switch::StructTypedefs)) check_aggregate_name(module, name, type.base);
    } else if (const BasicType* basic = find_basic_type(type.base)) {
        if (module.IsOn(Switch::PrimitiveTypedefs)) check_basic_name(module, name, *basic);
    }
}

void warn_auto_aggregate(ModuleContext& module) {
    if (module.IsOn(Switch::AutoAggregates)) checker_warning(Message::AutoAggregateInitialized);
}

}  // namespace checker
