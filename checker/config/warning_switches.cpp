/*
 * Ties each warning switch to its option name, built-in state and description, and fills a new
 * switch table from those states. Option parsing walks the same rows to match a name, so a row
 * gives both the default and the spelling of the option. The rows are constant; a
 * WarningSwitchTable keeps its own copy of the states, which options then change.
 */
#include "checker/config/warning_switches.h"

namespace checker {
namespace {

constexpr bool kOn = true;
constexpr bool kOff = false;

// Rows follow the order of Switch. A name needs exactly three letters, because the option parser
// takes what comes after them as a suffix, and it must be unique, since the parser applies each
// row that matches. For the Allow switches, on means that a construct is permitted, not that it is
// warned about.
constexpr SwitchInfo kSwitches[] = {
    {Switch::ForBraces, "fbr", kOff, "for needs '{'"},
    {Switch::ElseBraces, "ebr", kOff, "else needs '{'"},
    {Switch::WhileBraces, "wbr", kOff, "while needs '{'"},
    {Switch::IfBraces, "ibr", kOff, "if needs '{'"},
    {Switch::AutoAggregates, "iag", kOn, "auto aggregate initialise"},
    {Switch::Spacing, "spc", kOff, "advise on spacing"},
    {Switch::Trigraphs, "tri", kOn, "warn about trigraphs"},
    {Switch::NestedComments, "com", kOn, "object to nested comments"},
    {Switch::MultipleIncludes, "inc", kOn, "multiply included headers"},
    {Switch::LargeFunctions, "lfb", kOff, "large function bodies"},
    {Switch::EnumTypedefs, "tye", kOff, "warn of typedefing enums"},
    {Switch::StructTypedefs, "tys", kOff, "warn of typedefed structs"},
    {Switch::PrimitiveTypedefs, "tyb", kOff, "typedefing primitive types"},
    {Switch::PointerTypedefs, "typ", kOff, "warn of typedefing ptr types"},
    {Switch::GeneralTypedefs, "tyg", kOff, "warn of general typedefs"},
    {Switch::UnreachableCode, "unr", kOn, "warn of unreachable code"},
    {Switch::StructValues, "stv", kOn, "warn of passed/returned structs"},
    {Switch::EmptyBodies, "elb", kOn, "warn of empty loop bodies"},
    {Switch::ConstantConditions, "con", kOn, "warn of constant conditions"},
    {Switch::MixedCharPointers, "mxp", kOn, "mixing signed/unsigned ptr"},
    {Switch::UserHeaders, "hdr", kOn, "warn in user header files"},
    {Switch::SystemHeaders, "shd", kOff, "warn in system header files"},
    {Switch::PrintfFormats, "prn", kOn, "warn of misuse of printf"},
    {Switch::LongConstants, "cil", kOn, "long constants need L"},
    {Switch::EnumMisuse, "enu", kOn, "warn of enum misuse"},
    {Switch::UnusedNames, "nus", kOn, "warn of unused variables"},
    {Switch::LostSignificance, "sig", kOn, "warn of loss of significance"},
    {Switch::Prototypes, "pro", kOn, "functions need prototypes"},
    {Switch::ReturnMisuse, "ret", kOn, "warn of return misuse"},
    {Switch::LongFields, "lnf", kOn, "warn of field length > 16"},
    {Switch::InitializerBracing, "bbr", kOn, "non-ANSI initializer bracing"},
    {Switch::RegisterUse, "reg", kOn, "warn of register usage"},
    {Switch::LibraryRedefinitions, "lib", kOn, "library symbol redefined"},
    {Switch::SuggestStatic, "sgs", kOn, "suggest static symbols"},
    {Switch::UnintendedAssignments, "pia", kOn, "possible unintended assign"},
    {Switch::NonAnsiFormats, "nac", kOff, "non-ANSI printf conversion"},
    {Switch::AllowEmptyBraces, "ebb", kOff, "allow empty body with {}"},
    {Switch::AllowUnreachableBreak, "nub", kOff, "don't warn of unreachable 'break'"},
    {Switch::StaticsMatchingGlobals, "scg", kOff, "statics matching globals"},
    {Switch::DegenerateUnsigned, "duc", kOn, "degenerate unsigned compare"},
};

}  // namespace

// The fixed extent makes the compiler reject a table whose row count differs from kSwitchCount,
// though not one that lists a switch twice.
std::span<const SwitchInfo, kSwitchCount> all_switches() {
    return kSwitches;
}

// The array of states has no initial value of its own, so a switch without a row would stay
// indeterminate.
WarningSwitchTable::WarningSwitchTable() {
    for (const SwitchInfo& info : kSwitches)
        Set(info.id, info.on_by_default);
}

}  // namespace checker
