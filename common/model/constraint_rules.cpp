#include "common/model/constraint_rules.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "base/encoding.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/datafile/data_file.h"
#include "common/datafile/rule_layout.h"

namespace orbelis {
namespace {

constexpr size_t kMaxVersionLength = 31;

// The bytes of the file from `offset` on, at most `size` of them: a file that ends early gives fewer, or none.
ByteView PresentBytes(const ByteReader& file, uint64_t offset, uint64_t size) {
    return file.BytesAt(offset, std::min(size, file.Size() - std::min<uint64_t>(offset, file.Size())))
        .value_or(ByteView());
}

// One of the file's arrays, handed out to the rows piece by piece. Records that the end of the file cuts off read as
// zeros, so that a file cut short keeps the rules before the cut. A row that claims more records than the array
// holds is refused, so that no rule reaches past its array.
template <class Record>
class SharedArray {
public:
    SharedArray(const ByteReader& file, const qpd::RuleArray& array)
        : present_(PresentBytes(file, array.first, uint64_t{array.count} * sizeof(Record))), left_(array.count) {}

    std::optional<std::vector<Record>> Take(uint32_t count) {
        if (count > left_) return std::nullopt;
        left_ -= count;
        std::vector<Record> records(count);
        const size_t copied = std::min<uint64_t>(present_.size(), uint64_t{count} * sizeof(Record));
        if (copied > 0) std::memcpy(static_cast<void*>(records.data()), present_.data(), copied);
        present_ = present_.subspan(copied);
        return records;
    }

private:
    ByteView present_;
    uint32_t left_;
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
    qpd::ConstraintRuleHeader header{};
    const ByteView headerBytes = PresentBytes(file, 0, sizeof header);
    if (!headerBytes.empty()) std::memcpy(&header, headerBytes.data(), headerBytes.size());
    // Counts too large to be held are refused as the memory runs out.
    auto rules = Guard(std::optional<std::vector<ConstraintRule>>(), [&] { return ReadRules(file, header); });
    if (!rules) return {};

    const bool hasVersion = EqualsNoCase(TextOf(header.kind), qpd::kWholeFileMark);
    return {std::move(*rules), std::string(TextOf(header.version).substr(0, hasVersion ? kMaxVersionLength : 0))};
}

}  // namespace orbelis
