#include "tools/qpdc/rule_expression.h"

#include <algorithm>
#include <regex>

namespace orbelis::qpdc {
namespace {

constexpr std::pair<std::string_view, RuleComparison> kComparisons[] = {
    {"==", RuleComparison::Equal},  {"!=", RuleComparison::NotEqual},    {"<", RuleComparison::Less},
    {">", RuleComparison::Greater}, {"<=", RuleComparison::LessOrEqual}, {">=", RuleComparison::GreaterOrEqual},
};

/// Each level may keep two values on the engine's stack, which holds 80.
constexpr int kMaxNesting = 32;

class Parser {
public:
    explicit Parser(const Node& source) : source_(source) {
        static const std::regex kToken(R"([\w.+-]+|[=!<>]=|\S)");
        tokens_.assign(std::sregex_token_iterator(source.Text().begin(), source.Text().end(), kToken), {});
    }

    RuleExpression Condition() {
        Disjunction(0);
        ExpectEnd();
        return expression_;
    }

    std::vector<RuleTarget> Assignments() {
        const std::string feature = Word("a feature");
        std::vector<RuleTarget> targets;
        if (Accept("in")) {
            for (const std::string& option : OptionSet()) targets.push_back({feature, option});
        } else {
            Expect("=");
            targets.push_back({feature, Word("an option")});
        }
        ExpectEnd();
        return targets;
    }

private:
    void Disjunction(int depth) {
        if (depth > kMaxNesting) source_.Fail("the condition is nested too deeply");
        Conjunction(depth);
        while (Accept("or")) {
            Conjunction(depth);
            expression_.postfix.push_back(kPostfixOr);
        }
    }

    void Conjunction(int depth) {
        Operand(depth);
        while (Accept("and")) {
            Operand(depth);
            expression_.postfix.push_back(kPostfixAnd);
        }
    }

    void Operand(int depth) {
        if (Accept("(")) {
            Disjunction(depth + 1);
            return Expect(")");
        }
        const std::string feature = Word("a feature");
        if (Accept("in")) return CompareWithSet(feature, RuleComparison::Equal, kPostfixOr);
        if (Accept("not")) {
            Expect("in");
            return CompareWithSet(feature, RuleComparison::NotEqual, kPostfixAnd);
        }
        for (const auto& [sign, comparison] : kComparisons) {
            if (Accept(sign)) return expression_.Add({{feature, Word("an option")}, comparison});
        }
        Unexpected("a comparison");
    }

    void CompareWithSet(const std::string& feature, RuleComparison comparison, std::uint32_t joiner) {
        const std::vector<std::string> options = OptionSet();
        for (const std::string& option : options) {
            expression_.Add({{feature, option}, comparison});
            if (&option != &options.front()) expression_.postfix.push_back(joiner);
        }
    }

    std::vector<std::string> OptionSet() {
        Expect("(");
        std::vector<std::string> options{Word("an option")};
        while (Accept(",")) options.push_back(Word("an option"));
        Expect(")");
        return options;
    }

    bool AtEnd() const { return next_ == tokens_.size(); }

    bool Accept(std::string_view token) {
        if (AtEnd() || tokens_[next_] != token) return false;
        ++next_;
        return true;
    }

    void Expect(const std::string& token) {
        if (!Accept(token)) Unexpected("'" + token + "'");
    }

    void ExpectEnd() const {
        if (!AtEnd()) Unexpected("the end");
    }

    std::string Word(const std::string& description) {
        if (AtEnd() || tokens_[next_].find_first_of("=!<>(),") != std::string::npos) Unexpected(description);
        return tokens_[next_++];
    }

    [[noreturn]] void Unexpected(const std::string& expected) const {
        source_.Fail("expected " + expected + " but found " + (AtEnd() ? "the end" : "'" + tokens_[next_] + "'"));
    }

    const Node& source_;
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
    RuleExpression expression_;
};

}  // namespace

void RuleExpression::Add(RuleCondition condition) {
    postfix.push_back(static_cast<std::uint32_t>(conditions.size()));
    conditions.push_back(std::move(condition));
}

RuleExpression ParseCondition(const Node& source) {
    return Parser(source).Condition();
}

std::vector<RuleTarget> ParseAssignments(const Node& source) {
    return Parser(source).Assignments();
}

}  // namespace orbelis::qpdc
