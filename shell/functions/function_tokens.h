// Just enough of a C and C++ tokenizer to find function definitions in a text as it stands.
#pragma once

#include <string_view>

#include "windoc/text/editor.h"
#include "winpp/base/take.h"

namespace shell {

struct FunctionToken {
    enum class Kind { End, Identifier, Constant, Punctuator };

    bool Is(std::string_view spelling) const { return text == spelling; }
    bool IsIdentifier() const { return kind == Kind::Identifier; }
    bool IsEnd() const { return kind == Kind::End; }

    Kind kind = Kind::End;
    std::string_view text;  // empty for a constant
    int line = 0;           // counted from 1
};

// Passes over comments and preprocessor lines. A copy goes on from the same place, which serves to look
// ahead.
class FunctionTokens {
public:
    explicit FunctionTokens(const Editor& text) : text_(&text) {}

    FunctionToken function_scan_token();

private:
    bool NextLine();
    bool SkipToToken();
    void SkipBlockComment();
    void SkipDirective();
    void SkipLiteral();
    std::string_view Take(size_t length) { return take(rest_, length); }

    const Editor* text_;
    std::string_view rest_;  // of the current line
    int lines_read_ = 0;
};

}  // namespace shell
