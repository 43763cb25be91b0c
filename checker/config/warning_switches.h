// The on/off switches behind the option words -wNAME and -w-NAME.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace checker {

// In the order in which configuration files list them; the comment is the name in the option word.
enum class Switch : std::uint8_t {
    ForBraces,               // fbr
    ElseBraces,              // ebr
    WhileBraces,             // wbr
    IfBraces,                // ibr
    AutoAggregates,          // iag
    Spacing,                 // spc
    Trigraphs,               // tri
    NestedComments,          // com
    MultipleIncludes,        // inc
    LargeFunctions,          // lfb
    EnumTypedefs,            // tye
    StructTypedefs,          // tys
    PrimitiveTypedefs,       // tyb
    PointerTypedefs,         // typ
    GeneralTypedefs,         // tyg
    UnreachableCode,         // unr
    StructValues,            // stv
    EmptyBodies,             // elb
    ConstantConditions,      // con
    MixedCharPointers,       // mxp
    UserHeaders,             // hdr
    SystemHeaders,           // shd
    PrintfFormats,           // prn
    LongConstants,           // cil
    EnumMisuse,              // enu
    UnusedNames,             // nus
    LostSignificance,        // sig
    Prototypes,              // pro
    ReturnMisuse,            // ret
    LongFields,              // lnf
    InitializerBracing,      // bbr
    RegisterUse,             // reg
    LibraryRedefinitions,    // lib
    SuggestStatic,           // sgs
    UnintendedAssignments,   // pia
    NonAnsiFormats,          // nac
    AllowEmptyBraces,        // ebb
    AllowUnreachableBreak,   // nub
    StaticsMatchingGlobals,  // scg
    DegenerateUnsigned,      // duc
};
constexpr std::size_t kSwitchCount = static_cast<std::size_t>(Switch::DegenerateUnsigned) + 1;

struct SwitchInfo {
    Switch id;
    std::string_view name;
    bool on_by_default;
    std::string_view description;
};

std::span<const SwitchInfo, kSwitchCount> all_switches();

class WarningSwitchTable {
public:
    // The built-in defaults.
    WarningSwitchTable();

    bool IsOn(Switch id) const { return on_[static_cast<std::size_t>(id)]; }
    void Set(Switch id, bool on) { on_[static_cast<std::size_t>(id)] = on; }
    void SetAll(bool on) { on_.fill(on); }

    bool operator==(const WarningSwitchTable&) const = default;

    bool strict_significance = false;         // -wsig+
    bool upper_case_struct_typedefs = false;  // -wtysU
    int large_function_lines = 100;           // -wlfbN

private:
    std::array<bool, kSwitchCount> on_;
};

}  // namespace checker
