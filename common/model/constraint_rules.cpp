#include "common/model/constraint_rules.h"

#include <optional>
#include <span>

#include "base/bytes.h"
#include "base/encoding.h"
#include "base/text.h"
#include "common/datafile/data_file.h"
#include "common/datafile/rule_layout.h"

namespace orbelis {
namespace {

constexpr size_t kMaxVersionLength = 31;

// One of the file's arrays, handed out to the rows piece by piece.
template <class Record>
class SharedArray {
public:
    SharedArray(const ByteReader& file, const qpd::RuleArray& array)
        : rest_(file.BytesAt(array.first, uint64_t{array.count} * sizeof(Record)).value_or(ByteView())) {}

    std::optional<std::vector<Record>> Take(uint32_t count) { return rest_.NextArray<Record>(count); }

private:
    ByteReader rest_;
};

std::string Keyword(const char16_t (&field)[32]) {
    const std::u16string_view text = TextOf(field);
    return ToAnsi(std::wstring(text.begin(), text.end()));
}

RuleTarget TargetOf(const qpd::RuleTerm& term) {
    return {Keyword(term.feature), Keyword(term.option)};
}

std::optional<std::vector<ConstraintRule>> ReadRules(const ByteReader& file, const qpd::ConstraintRuleHeader& header) {
    const auto rows = SharedArray<qpd::RuleRow>(file, header.rows).Take(header.rows.count);
    if (!rows) return std::nullopt;

    SharedArray<qpd::RuleTerm> allConditions(file, header.conditions);
    SharedArray<uint32_t> allPostfixWords(file, header.postfixWords);
    SharedArray<qpd::RuleActionItem> allActions(file, header.actions);
    std::vector<ConstraintRule> rules;
    rules.reserve(rows->size());
    for (const qpd::RuleRow& row : *rows) {
        const auto conditions = allConditions.Take(row.conditionCount);
        auto postfix = allPostfixWords.Take(row.postfixCount);
        const auto actions = allActions.Take(row.actionCount);
        if (!conditions || !postfix || !actions) return std::nullopt;

        ConstraintRule& rule = rules.emplace_back();
        rule.group = RuleGroup{row.group};
        rule.postfix = std::move(*postfix);
        rule.target = TargetOf(row.target);
        rule.value = TargetOf(row.value);
        for (const qpd::RuleTerm& term : *conditions) {
            rule.conditions.push_back({TargetOf(term), RuleComparison{term.comparison}});
        }
        for (const qpd::RuleActionItem& action : *actions) {
            rule.actions.push_back({RuleActionCode{action.code}, action.argument});
        }
    }
    return rules;
}

}  // namespace

ConstraintRuleBase LoadConstraintRules(const DataFileReader& ruleFile) {
    const ByteReader file(ruleFile.ModelData());
    const auto header = file.At<qpd::ConstraintRuleHeader>(0);
    auto rules = header ? ReadRules(file, *header) : std::nullopt;
    if (!rules) return {};

    const bool hasVersion = EqualsNoCase(TextOf(header->kind), qpd::kWholeFileMark);
    return {std::move(*rules), std::string(TextOf(header->version).substr(0, hasVersion ? kMaxVersionLength : 0))};
}

}  // namespace orbelis
