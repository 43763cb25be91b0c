// The checker's options other than its warning switches. Each comment gives the option word that sets it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace checker {

enum class Suppression : std::uint8_t {
    None,
    AllMessages,  // -w-all, -Rw
    Warnings,     // -L, which makes a library file; missing include files are not reported either
};

// Which declarations the prototype and extern outputs take.
enum class LinkageFilter : std::uint8_t {
    External,
    All,     // +
    Static,  // -
};

enum class ExternOutput : std::uint8_t {
    None,
    WithExtern,  // -V$: "extern" goes before each global
    AsDefined,   // -V
};

enum class DependencyOutput : std::uint8_t {
    None,
    UserHeaders,  // -M
    AllHeaders,   // -M1
};

struct OptionRecord {
    static constexpr int kLongestIdentifier = 1024;

    int char_constant_length = 2;  // -Kc
    int identifier_length = 32;    // -Ki; 0 stands for kLongestIdentifier
    int error_limit = 15;          // -e, per module; 0 for none
    int warning_limit = 60;        // -w, per module; 0 for none
    int vendor = 0;                // -KV, a row of the compiler table

    bool nested_comments = false;        // -C
    bool sizeof_in_if = false;           // -G; also allows casts there, and '$' in identifiers
    bool int_is_32_bits = false;         // -3
    bool pseudo_registers = true;        // -H turns them off
    bool extern_register = false;        // -Y
    bool incomplete_project = false;     // -u
    bool relative_library_paths = true;  // -Kr
    bool local_override = false;         // -KO

    Suppression suppression = Suppression::None;
    bool mark_library_definitions = false;  // -L- and -L+
    bool full_symbol_paths = true;          // -L+ keeps only the file names

    bool prototype_macro = false;                              // -p$
    bool omit_first_dimension = false;                         // -p= and -V=
    LinkageFilter prototype_filter = LinkageFilter::External;  // -p+ and -p-
    ExternOutput extern_output = ExternOutput::None;
    LinkageFilter extern_filter = LinkageFilter::External;  // -V+ and -V-
    DependencyOutput dependencies = DependencyOutput::None;
    bool preprocess = false;       // -E
    bool cross_reference = false;  // -X
    bool metrics_report = false;   // -R
    int metrics_thousands = 0;     // -Rn

    // For a host that drives the checker itself; no option word sets it.
    bool skip_function_bodies = false;
    double MetricsThreshold() const { return metrics_thousands * 1000.0; }
    bool MakingLibrary() const { return suppression == Suppression::Warnings; }

    bool operator==(const OptionRecord&) const = default;
};

// Empty where none is named.
struct OutputNames {
    std::string prototypes;       // -p
    std::string metrics;          // -R:
    std::string preprocessed;     // -E and -M
    std::string library;          // -L
    std::string cross_reference;  // -X
    std::string externs;          // -V

    bool operator==(const OutputNames&) const = default;
};

// The n of -SnNAME.
enum class TypeNameSlot : std::uint8_t {
    Char,
    UnsignedChar,
    Short,
    UnsignedShort,
    Int,
    UnsignedInt,
    Long,
    UnsignedLong,
    Float,
    Double,
    LongDouble,
    VoidPointee,
    PrototypeMacro,
};
constexpr std::size_t kTypeNameSlots = static_cast<std::size_t>(TypeNameSlot::PrototypeMacro) + 1;

// A house style's own names for the basic types; empty where C's own word serves.
struct RequiredTypeNames {
    std::array<std::string, kTypeNameSlots> names;

    const std::string& operator[](TypeNameSlot slot) const { return names[static_cast<std::size_t>(slot)]; }
    bool operator==(const RequiredTypeNames&) const = default;
};

}  // namespace checker
