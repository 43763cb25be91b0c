/*
 * Reads the literal format of a printf or scanf call and compares each conversion with the type of
 * the argument it would take. Run looks for each '%' and hands over to the conversion reader of
 * the family, which moves `cursor_` past the conversion and `number_` past the arguments it uses.
 * Size and letter are kept in members, so the type checks and the warnings can share them. A
 * mismatch is reported and the walk goes on; it ends early only when the arguments run out.
 */
#include "checker/analysis/format_checks.h"

#include <cstring>

#include "checker/module_context.h"
#include "checker/parser/node.h"
#include "checker/preprocessor/char_class.h"

namespace checker {
namespace {

using enum Message;

// The walk along a format; the two families differ in how they read and check one conversion.
class FormatCheck {
public:
    // The first of the arguments must be the format itself; those that it describes follow.
    FormatCheck(const ModuleContext& module, std::string_view function, std::span<Node* const> arguments)
        : non_ansi_(module.IsOn(Switch::NonAnsiFormats)), function_(function), arguments_(arguments) {}

    template <typename Conversion>
    void Run(Conversion conversion) {
        if (arguments_.empty()) return checker_warning(FormatStringMissing, function_);
        const Node& format = *arguments_.front();
        // Only a literal can be read here, and it appears as the address of a String node. Any
        // other format is passed over without a message.
        if (format.op != Op::Address || format.left->op != Op::String) return;
        for (cursor_ = format.left->text; (cursor_ = std::strchr(cursor_, '%'));) {
            ++cursor_;
            // "%%" prints a percent sign and takes no argument, so it must be tried before the
            // conversion.
            if (!accept("%") && !(this->*conversion)())
                return checker_warning(FormatTooFewArguments, function_);
        }
        // For printf("%d", 1, 2) there are 3 arguments and the walk ends with `number_` at 2, so 1
        // is reported as unused.
        if (has_argument()) checker_warning(FormatUnusedArguments, function_, arguments_.size() - number_);
    }

    // Both give false when the arguments have run out.
    // % flags [width] [. precision] [size] letter
    bool PrintConversion() {
        while (accept("-+ #0")) {
        }
        // A '*' takes its argument before the value does, so the order matters: "%*.*f" uses
        // arguments 1 and 2 for width and precision, and 3 for the value.
        if (!read_print_width() || (accept(".") && !read_print_width()) || !has_argument()) return false;
        size_ = accept("hlLFN");
        if (non_ansi_ && is_one_of(size_, "FN")) warn_with(FormatNonAnsiSize, size_);
        letter_ = take_letter();
        if (is_one_of(letter_, "eEfgG")) {
            if (size_is_among("lL")) check_print_real(argument());
        } else if (is_one_of(letter_, "diouxXc")) {
            if (size_is_among("hl")) check_print_integer(argument());
        } else if (is_one_of(letter_, "nps")) {
            if (size_is_among("FN")) check_print_pointer(argument());
        } else {
            // An unknown conversion takes no argument, so the next conversion is compared with the
            // same one.
            warn(FormatUnknownConversion);
            return true;
        }
        // A real conversion with a wrong size takes no argument.
        if (!is_one_of(letter_, "eEfgG") || size_ == '\0' || is_one_of(size_, "lL")) ++number_;
        return true;
    }

    // % [*] [width] [F | N] [size] letter
    bool ScanConversion() {
        const bool suppressed = accept("*");
        cursor_ = skip_class(cursor_, kDigitClass);
        // In this family the F or N comes before the size and may be combined with it, while the
        // print family reads one or the other.
        const char model = accept("FN");
        if (non_ansi_ && model) warn_with(FormatNonAnsiSize, model);
        size_ = accept("hlL");
        letter_ = take_letter();
        // The set has to be skipped as a whole, or the second '%' in "%[^%]" would be taken for a
        // new conversion.
        if (letter_ == '[') skip_scan_set();
        // A suppressed conversion takes no argument, yet the next one had better be an address too.
        if (suppressed) {
            if (has_argument() && !argument().IsPointer())
                checker_error(FormatNeedsPointer, function_, number_);
            return true;
        }
        if (!has_argument()) return false;
        if (!is_one_of(letter_, "eEfgG[csbdiouxDIOUXnp")) {
            warn(FormatUnknownConversion);
            return true;
        }
        // The letter is checked against the type pointed to, so the argument must be known to be a
        // pointer before a derivation is removed.
        if (argument().IsPointer()) {
            check_scan_target(pop_derivation(argument()));
            check_model(model, argument());
        } else {
            checker_error(FormatNeedsPointer, function_, number_);
        }
        ++number_;
        return true;
    }

private:
    // Gives the character it took, or '\0' without moving, so the result serves both as a test and
    // as the size to remember.
    char accept(const char* characters) { return is_one_of(*cursor_, characters) ? *cursor_++ : '\0'; }
    // At the end of the format the cursor stays on the terminator, where the next search can still
    // start. The space given instead matches no conversion letter and leads to the unknown
    // conversion message.
    char take_letter() { return *cursor_ != '\0' ? *cursor_++ : ' '; }
    bool has_argument() const { return number_ < arguments_.size(); }
    // Valid only while has_argument() holds.
    const TypeBlock& argument() const { return arguments_[number_]->type; }

    template <typename... Characters>
    void warn_with(Message message, Characters... characters) {
        checker_warning(message, function_, characters..., number_);
    }
    void warn(Message message) { warn_with(message, letter_); }
    void suggest_size(Message message) { warn_with(message, letter_, letter_); }
    void require(bool holds, Message otherwise) {
        if (!holds) warn(otherwise);
    }

    bool size_is_among(const char* sizes) {
        // Having no size is always allowed. A wrong size is reported here, and the callers then
        // skip the type check.
        if (size_ == '\0' || is_one_of(size_, sizes)) return true;
        warn_with(FormatIllegalConversion, size_, letter_);
        return false;
    }

    bool read_print_width() {
        if (accept("*")) {
            if (!has_argument()) return false;
            if (conversion_rank(argument()) > Rank::Int) warn_with(FormatStarNeedsInt);
            ++number_;
        }
        cursor_ = skip_class(cursor_, kDigitClass);
        return true;
    }

    void check_print_real(const TypeBlock& type) {
        if (size_ == 'L') return require(type.Is(BaseType::LongDouble), FormatNeedsLongDouble);
        // Tested before the general rule so that a long double without 'L' gets the more precise
        // message. The size 'l' changes nothing for print, so "%lf" is checked like "%f".
        if (type.Is(BaseType::LongDouble)) return suggest_size(FormatGivenLongDouble);
        require(type.IsFloating(), FormatNeedsDouble);
    }

    void check_print_integer(const TypeBlock& type) {
        if (size_ == 'h') return require(type.IsShort(), FormatNeedsShort);
        if (size_ == 'l') return require(type.IsLong(), FormatNeedsLong);
        // Long and short get messages of their own before the general test for an integral type.
        if (type.IsLong()) return suggest_size(FormatGivenLong);
        if (type.IsShort()) return suggest_size(FormatGivenShort);
        require(type.IsIntegral(), FormatNeedsIntegral);
    }

    void check_print_pointer(const TypeBlock& type) {
        const bool is_pointer = type.IsPointer();
        if (letter_ == 's') require(is_pointer && pop_derivation(type).IsCharacter(), FormatNeedsString);
        if (letter_ == 'p' && !is_pointer) warn_with(FormatNeedsPointer);
        if (letter_ == 'n' && !(is_pointer && pop_derivation(type).IsInt()))
            warn_with(FormatCountNeedsIntPointer);
        // Only F, N or no size gets this far, so the size can serve as the prefix.
        if (is_pointer) check_model(size_, type);
    }

    void check_model(char prefix, const TypeBlock& pointer) {
        // `pointer` must be a pointer type, since its derivation is read unchecked. Without a
        // prefix, a pointer that is neither near nor far draws no warning; with one, the model has
        // to match exactly.
        const Modifiers model = pointer.derivation->modifiers & modifier::kModel;
        if (prefix == 'N' && model != modifier::kNear) warn_with(FormatNeedsNearPointer);
        if (prefix == 'F' && model != modifier::kFar) warn_with(FormatNeedsFarPointer);
        if (!prefix && model == modifier::kNear) warn_with(FormatGivenNearPointer);
        if (!prefix && model == modifier::kFar) warn_with(FormatGivenFarPointer);
    }

    // A ']' that comes first belongs to the set.
    void skip_scan_set() {
        // In "[^]%]x" the '^' and the first ']' are taken here, the search stops at the second
        // ']', and the cursor ends at x. A set that is never closed runs to the end of the format.
        accept("^");
        accept("]");
        cursor_ += std::strcspn(cursor_, "]");
        accept("]");
    }

    void check_scan_target(const TypeBlock& target) {
        if (is_one_of(letter_, "eEfgG")) {
            if (size_is_among("lL")) check_scan_real(target);
        } else if (!is_one_of(letter_, "[csnp")) {
            check_scan_integer(target);
        } else if (size_is_among("")) {
            // These letters allow no size at all. For 'p' any pointer will do, so nothing more is
            // checked.
            if (is_one_of(letter_, "[cs")) require(target.IsCharacter(), ScanNeedsCharPointer);
            if (letter_ == 'n' && !target.IsInt()) warn_with(FormatCountNeedsIntPointer);
        }
    }

    void check_scan_real(const TypeBlock& target) {
        // Unlike in print, each size stands for a different type here: "%f" needs a pointer to
        // float, "%lf" one to double and "%Lf" one to long double.
        if (size_ == 'L') return require(target.Is(BaseType::LongDouble), ScanNeedsLongDoublePointer);
        if (size_ == 'l') return require(target.Is(BaseType::Double), ScanNeedsDoublePointer);
        if (target.Is(BaseType::LongDouble)) return suggest_size(ScanGivenLongDoublePointer);
        if (target.Is(BaseType::Double)) return suggest_size(ScanGivenDoublePointer);
        require(target.Is(BaseType::Float), ScanNeedsFloatPointer);
    }

    void check_scan_integer(const TypeBlock& target) {
        if (non_ansi_ && letter_ == 'b') warn(FormatNonAnsiConversion);
        if (non_ansi_ && size_ == 'L') warn_with(FormatNonAnsiSize, size_);
        if (size_ == 'h') return require(target.IsShort(), ScanNeedsShortPointer);
        // Both 'l' and 'L' get here, and both ask for a long.
        if (size_ != '\0') return require(target.IsLong(), ScanNeedsLongPointer);
        if (target.IsLong()) return suggest_size(ScanGivenLongPointer);
        if (target.IsShort()) return suggest_size(ScanGivenShortPointer);
        require(target.IsInt(), ScanNeedsIntegralPointer);
    }

    const bool non_ansi_;
    const std::string_view function_;
    const std::span<Node* const> arguments_;
    std::size_t number_ = 1;  // of the next argument; the format is 0
    const char* cursor_ = nullptr;
    // Holds the size of the current conversion, or '\0' if it has none.
    char size_ = '\0';
    char letter_ = '\0';
};

}  // namespace

void check_printf_format(const ModuleContext& module, std::string_view function,
                         std::span<Node* const> arguments) {
    // Each call gets a checker of its own, so the count of arguments starts afresh at 1.
    FormatCheck(module, function, arguments).Run(&FormatCheck::PrintConversion);
}

void check_scanf_format(const ModuleContext& module, std::string_view function,
                        std::span<Node* const> arguments) {
    FormatCheck(module, function, arguments).Run(&FormatCheck::ScanConversion);
}

}  // namespace checker
