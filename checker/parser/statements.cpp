// No tree of statements is built: each expression is analysed and counted as soon as it has been read.
#include "checker/parser/statements.h"

#include <optional>
#include <utility>

#include "checker/parser/asm_statement.h"
#include "checker/parser/conditions.h"
#include "checker/parser/declarations.h"
#include "checker/parser/expressions.h"
#include "checker/parser/labels.h"
#include "checker/parser/operators.h"
#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using enum TokenKind;

// Counted in state_.statements_read, which nested blocks share, so that many small blocks bring a
// pause as surely as one long one.
constexpr int kStatementsBetweenYields = 63;

// The character of a token that can only be a slip where a statement begins or ends; else 0.
char stray_character(TokenKind kind) {
    return kind == RightBracket ? ']' : kind == RightParen ? ')' : kind == Colon ? ':' : '\0';
}

bool is_effect(Op op) {
    return is_assignment(op) || is_step(op) || op == Op::Call;
}

// Anywhere in the tree, which is walked along its left operands and entered to the right.
bool holds_effect(const Node& tree) {
    // Only right operands cost a level of recursion, so a long chain such as a && b && c && d,
    // which grows to the left, is walked in the loop.
    for (const Node* node = &tree; node; node = node->left) {
        if (is_effect(node->op) || (node->right && holds_effect(*node->right))) return true;
    }
    return false;
}

// "(found = a) || (found = b);" is there for its effect, which only an operand has.
bool has_effect(const Node& root) {
    // One conversion at most is looked through. "a && f();" passes, as the call is found within,
    // but "a && b;" does not, nor does "f() + 1;", whose own operator has no effect. Constants,
    // commas and conditionals pass without a look at their operands.
    if (root.op == Op::Cast && root.type.IsVoid()) return true;
    const Node& node = is_conversion(root.op) ? *root.left : root;
    if (node.op == Op::LogicalAnd || node.op == Op::LogicalOr) return holds_effect(node);
    return is_effect(node.op) || node.IsConstant() || node.op == Op::Comma || node.op == Op::Conditional;
}

bool is_address_of_automatic(const Node& node) {
    return node.op == Op::Address && node.left->op == Op::Name && node.left->symbol->kind == SymbolKind::Auto;
}

// Each method that reads a statement leaves in function_.reachable whether control can get past
// it, and the next statement starts from that. Loops and switches save the members that describe
// the innermost one, set them for their body and put them back, so an early return between the two
// steps would upset the statements around them.
class StatementParser {
public:
    explicit StatementParser(ParseState& state)
        : state_(state), lexer_(state.lexer), function_(state.function), metrics_(state.walker.metrics) {}

    // {declaration} {statement} }. False when there are none.
    bool ParseBlockContents() {
        bool has_contents = parse_declaration_list(state_);
        while (true) {
            const TokenKind next = state_.PeekKind();
            if (std::exchange(state_.module.pragmas.not_reached, false)) function_.reachable = false;
            if (next == End || next == RightBrace) break;
            // The operator |= calls ParseStatement every time; with || the first statement found
            // would keep all later ones from being read.
            has_contents |= ParseStatement();
            if (++state_.statements_read % kStatementsBetweenYields == 0) let_host_breathe();
        }
        state_.Expect(RightBrace, Message::MissingRightBrace);
        return has_contents;
    }

    // {label} statement. False when it is empty.
    bool ParseStatement() {
        const NestingGuard guard(state_, Message::ExpressionTooComplex);
        bool is_labelled = false;
        while (parse_label())
            is_labelled = true;
        // The statement is read whether or not there was a label. A label counts as contents, so
        // "x: ;" is not taken for an empty body.
        return parse_unlabelled() || is_labelled;
    }

private:
    struct SwitchState {
        std::vector<std::int32_t> cases;
        bool has_default = false;
    };

    void let_host_breathe() {
        state_.module.ReportProgress();
        state_.module.Yield();
    }

    // name : | case constant : | default :
    bool parse_label() {
        if (lexer_.Accept(Case)) {
            parse_case();
        } else if (lexer_.Accept(Default)) {
            parse_default();
        } else if (state_.PeekKind() == Name) {
            const Token name = lexer_.Next();
            // It takes two tokens to tell a label from an expression. In "a = 1;" the name goes
            // back, and parse_expression_statement starts from it again.
            if (!lexer_.Accept(Colon)) {
                lexer_.PushBack(name);
                return false;
            }
            declare_label(state_, *name.name);
        } else {
            return false;
        }
        // Control may arrive from a goto or from the switch, so whatever the statement before did
        // no longer matters.
        function_.reachable = true;
        return true;
    }

    void parse_case() {
        // The constant and the colon are read before the switch is looked for, so a misplaced case
        // costs one message and the statement behind it is read as usual.
        const std::int32_t value = parse_constant_expression(state_);
        state_.Expect(Colon, Message::MissingColon);
        if (!switch_) return checker_error(Message::CaseOutsideSwitch);
        switch_->cases.push_back(value);
    }

    void parse_default() {
        if (!switch_)
            checker_error(Message::DefaultOutsideSwitch);
        else if (std::exchange(switch_->has_default, true))
            checker_error(Message::DuplicateDefault);
        state_.Expect(Colon, Message::MissingColon);
    }

    bool parse_unlabelled() {
        const TokenKind kind = state_.PeekKind();
        if (kind == End) checker_error(Message::UnexpectedEndOfFile);
        // A right brace is left unread for the block that it closes. In "if (a) }" the body is
        // empty, and ParseBlockContents still finds its brace.
        if (kind == End || kind == RightBrace || lexer_.Accept(Semicolon)) return false;
        if (lexer_.Accept(LeftBrace)) return parse_compound();

        if (is_keyword(kind)) {
            lexer_.Next();
            parse_keyword_statement(kind);
        } else if (stray_character(kind) || kind == Question) {
            lexer_.Next();
            checker_error(Message::UnexpectedCharacter, kind == Question ? '?' : stray_character(kind));
        } else {
            parse_expression_statement();
        }
        return true;
    }

    void parse_keyword_statement(TokenKind kind) {
        // This leans on the order of TokenKind: the keywords up to Asm start statements. Else is
        // left out because parse_stray_else reads another statement, which makes the check for
        // itself.
        if (kind <= Asm && kind != Else) check_reachable(kind == Break);
        switch (kind) {
        case If: return parse_if();
        case While: return parse_while();
        case Do: return parse_do();
        case For: return parse_for();
        case SwitchKeyword: return parse_switch();
        case Goto: return parse_goto();
        case Return: return parse_return();
        case Break: return parse_break();
        case Continue: return parse_continue();
        case Asm: return parse_asm(state_) ? expect_semicolon() : void();
        case Else: return parse_stray_else();
        default: checker_error(Message::SyntaxError); skip_to_recovery_token(state_);
        }
    }

    bool parse_compound() {
        // The variables of a block give their room back at its end, so two blocks side by side
        // with 20 bytes each do not add up to 40 in the frame.
        const std::int64_t outer_frame = function_.frame_size;
        state_.scopes.Open();
        const bool has_contents = ParseBlockContents();
        close_scope(state_);
        function_.frame_size = outer_frame;
        return has_contents;
    }

    void parse_expression_statement() {
        check_reachable(false);
        const NodePool::Scope scope(state_.nodes);
        Node* const root = parse_expression(state_, ExpressionMode::Full);
        // The missing semicolon is not reported on top of an expression that could not be read.
        // The return statement does likewise.
        if (!root) return;
        if (!has_effect(*root)) checker_warning(Message::CodeHasNoEffect);
        finish_expression(state_, *root);
        expect_semicolon();
    }

    // A chain of "else if" is read in a loop, so that its length is no depth.
    void parse_if() {
        // Becomes true once a branch can run off its end. In "if (a) return; else if (b) x = 1;
        // else return;" the first branch leaves it false, the second sets it, and the last cannot
        // clear it, so what follows is reachable.
        bool reaches_end = false;
        while (true) {
            const Condition condition = parse_condition(state_, "if");
            warn_if_constant(state_, condition, "if", {-1});
            function_.reachable = !condition.IsFalse();
            parse_branch("if", Switch::IfBraces, "then");
            reaches_end |= function_.reachable;
            if (!lexer_.Accept(Else)) break;

            function_.reachable = !condition.IsTrue();
            if (!lexer_.Accept(If)) {
                parse_branch("else", Switch::ElseBraces, "else");
                function_.reachable |= reaches_end;
                return;
            }
            // This inner if does not pass through parse_keyword_statement, so the check is made
            // here. After "if (1)" the else part cannot be reached, and this is where that shows.
            check_reachable(false);
        }
        // Without a final else, the code behind counts as reachable whatever the conditions were.
        function_.reachable = true;
    }

    void parse_stray_else() {
        checker_error(Message::ElseWithoutIf);
        ParseStatement();
    }

    void parse_branch(const char* keyword, Switch needs_braces, const char* clause) {
        // A keyword may follow without braces: "if (a) return;" passes where "if (a) x = 1;" is
        // subject to the switch. Loops call check_brace_needed directly and grant no such
        // exception.
        if (!is_keyword(state_.PeekKind())) check_brace_needed(keyword, needs_braces);
        parse_body(Message::EmptyIfClause, clause);
    }

    // Gives whether a break can leave the loop.
    bool parse_loop_body(const char* keyword, Switch needs_braces) {
        ++metrics_.loops;
        check_brace_needed(keyword, needs_braces);
        // The member switch_ is left alone, so that a case label inside a loop still belongs to
        // the switch around it. A break there belongs to the loop, which is why break_seen_ starts
        // afresh.
        const bool outer_in_loop = std::exchange(in_loop_, true);
        const bool outer_break_seen = std::exchange(break_seen_, false);
        parse_body(Message::EmptyLoopBody, keyword);
        in_loop_ = outer_in_loop;
        return std::exchange(break_seen_, outer_break_seen);
    }

    void parse_body(Message when_empty, const char* clause) {
        // Noted before the body is read, since ParseStatement gives the same false for ";" and for
        // "{}".
        const TokenKind first = state_.PeekKind();
        const std::size_t mark = state_.walker.Mark();
        const bool is_empty = !ParseStatement();
        check_empty_body(is_empty, first, when_empty, clause);
        state_.walker.ReportSince(mark);
    }

    // Of ";" and "{}", one is the accepted way to write an empty body.
    void check_empty_body(bool is_empty, TokenKind first, Message when_empty, const char* clause) {
        // With AllowEmptyBraces on, "while (a) ;" draws the warning and "while (a) {}" does not;
        // with it off, it is the other way round.
        const TokenKind suspect = state_.IsOn(Switch::AllowEmptyBraces) ? Semicolon : LeftBrace;
        if (is_empty && first == suspect && state_.IsOn(Switch::EmptyBodies))
            checker_warning(when_empty, clause);
    }

    void parse_while() {
        const Condition condition = parse_condition(state_, "while");
        warn_if_constant(state_, condition, "while", {-1, 1});
        // The call has to stay on the left of ||, for it reads the body; on the right it would be
        // skipped whenever the condition is not endless. "while (1)" is passed only through a
        // break.
        function_.reachable = parse_loop_body("while", Switch::WhileBraces) || !condition.IsEndless();
    }

    // statement while expression ;
    void parse_do() {
        const bool has_break = parse_loop_body("do", Switch::WhileBraces);
        // A body that ends in a jump does not make the condition unreachable, since a continue may
        // lead to it.
        function_.reachable = true;
        if (!state_.Expect(While, Message::WhileMustFollowDo)) return skip_to_recovery_token(state_);
        const Condition condition = parse_bare_condition(state_);
        warn_if_constant(state_, condition, "do", {-1, 1});
        function_.reachable = has_break || !condition.IsEndless();
        expect_semicolon();
    }

    void parse_for() {
        const std::optional<Condition> condition = parse_for_clauses(state_);
        if (condition) warn_if_constant(state_, *condition, "for", {-1});
        // First for the body, then for what follows the loop. "for (;;)" has no condition, so its
        // body is reached and only a reachable break leads past it. With a condition that is
        // false, the body is unreachable but the code behind is not.
        function_.reachable = !condition || !condition->IsFalse();
        function_.reachable =
            parse_loop_body("for", Switch::ForBraces) || (condition && !condition->IsEndless());
    }

    void parse_switch() {
        const std::size_t mark = state_.walker.Mark();
        const Condition selector = parse_condition(state_, "switch");
        if (selector.value && state_.IsOn(Switch::ConstantConditions))
            checker_warning(Message::ConstantSwitchExpression);
        parse_switch_body(selector);
        state_.walker.ReportSince(mark);
    }

    void parse_switch_body(const Condition& selector) {
        SwitchState inner;
        // The member points into this call's frame and must be back at the outer switch before the
        // return. Since in_loop_ stays as it is, a continue inside the switch still finds the loop
        // around it.
        SwitchState* const outer = std::exchange(switch_, &inner);
        const bool outer_break_seen = std::exchange(break_seen_, false);
        ParseStatement();
        // Control gets past the switch by running off the body's end, by a reachable break, or for
        // want of a default. With "case 1: return; default: return;" none of the three holds;
        // without the default, the third does. The exchange stands first so that the outer value
        // is restored in every case.
        function_.reachable |= std::exchange(break_seen_, outer_break_seen) || !inner.has_default;
        switch_ = outer;
        check_switch_table(selector.type, inner.cases);
    }

    void parse_goto() {
        if (state_.PeekKind() != Name) {
            checker_error(Message::MissingGotoLabel);
            return skip_to_recovery_token(state_);
        }
        refer_to_label(state_, *lexer_.Next().name);
        ++metrics_.gotos;
        leave();
    }

    void parse_break() {
        if (!in_loop_ && !switch_) return refuse_jump(Message::BreakOutsideLoop);
        // Must come before leave, which clears reachable. In "while (1) { return; break; }" the
        // break cannot be reached, so the loop still has no way out.
        break_seen_ |= function_.reachable;
        leave();
    }

    void parse_continue() {
        if (!in_loop_) return refuse_jump(Message::ContinueOutsideLoop);
        ++metrics_.continues;
        leave();
    }

    // Leaves reachable untouched: a jump with nowhere to go does not cut off the statements behind
    // it.
    void refuse_jump(Message message) {
        checker_error(message);
        expect_semicolon();
    }

    void parse_return() {
        const bool has_value = state_.PeekKind() != Semicolon;
        (has_value ? function_.has_value_return : function_.has_plain_return) = true;
        const bool sound = !has_value || parse_return_value();
        if (function_.has_value_return && function_.has_plain_return && state_.IsOn(Switch::ReturnMisuse))
            checker_warning(Message::MixedReturns);
        function_.reachable = false;
        if (sound) expect_semicolon();
    }

    bool parse_return_value() {
        const NodePool::Scope scope(state_.nodes);
        const TypeBlock& type = function_.return_type;
        Node* value = parse_expression(state_, ExpressionMode::Full);
        if (!value) return false;
        // The checks that follow look at the value as converted to the return type. A void
        // function has nothing to convert to, so its value is analysed as it stands and refused
        // further down; the result is still true, and the semicolon is expected as usual.
        if (!type.IsVoid()) value = convert_for_assignment(state_, type, value);
        check_const_pointer_assignment(type, value->type);
        if (is_address_of_automatic(*value)) checker_warning(Message::AddressOfAutoReturned);

        const std::size_t mark = state_.walker.Mark();
        finish_expression(state_, *value);
        if (type.IsStructOrUnion() && state_.IsOn(Switch::StructValues))
            checker_warning(Message::StructReturned);
        if (type.IsVoid()) checker_error(Message::VoidFunctionReturnsValue);
        state_.walker.ReportSince(mark);
        return true;
    }

    void leave() {
        function_.reachable = false;
        expect_semicolon();
    }

    void expect_semicolon() {
        if (lexer_.Accept(Semicolon)) return;
        // In "a = b);" the parenthesis is consumed and reported here, and the semicolon left over
        // is then read as an empty statement. When the semicolon is simply missing, the token
        // found stays and begins the next statement.
        if (const char stray = stray_character(state_.PeekKind())) {
            lexer_.Next();
            return checker_error(Message::UnexpectedCharacter, stray);
        }
        checker_error(Message::MissingSemicolon);
        state_.module.AbandonIfStopped();
    }

    // One warning for each stretch.
    void check_reachable(bool is_break) {
        // The flag follows reachable at each check. In "return; a = 1; b = 2;" the first
        // assignment is reported and the second finds the flag set; a label in between makes the
        // code reachable, and the next check clears the flag.
        const bool was_reported = std::exchange(function_.unreachable_reported, !function_.reachable);
        if (function_.reachable || was_reported || !state_.IsOn(Switch::UnreachableCode)) return;
        if (!is_break || !state_.IsOn(Switch::AllowUnreachableBreak))
            checker_warning(Message::UnreachableCode);
    }

    void check_brace_needed(const char* keyword, Switch needs_braces) {
        if (state_.IsOn(needs_braces) && state_.PeekKind() != LeftBrace && state_.PeekKind() != Semicolon)
            checker_warning(Message::BodyShouldHaveBraces, keyword);
    }

    ParseState& state_;
    Lexer& lexer_;
    FunctionState& function_;
    FunctionMetrics& metrics_;
    SwitchState* switch_ = nullptr;  // the innermost
    bool in_loop_ = false;
    bool break_seen_ = false;  // a reachable one, in the innermost loop or switch
};

}  // namespace

void parse_block_contents(ParseState& state) {
    StatementParser(state).ParseBlockContents();
}

void parse_stray_statement(ParseState& state) {
    // What the last function left behind, such as an end that cannot be reached, must not colour
    // this statement. Its labels are closed at once, as no function's end will follow to do it.
    state.function = {};
    StatementParser(state).ParseStatement();
    state.walker.ReportSince(0);
    close_labels(state);
}

}  // namespace checker
