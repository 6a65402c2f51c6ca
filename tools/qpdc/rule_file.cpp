#include "tools/qpdc/rule_file.h"

#include "common/datafile/rule_layout.h"
#include "tools/qpdc/rule_expression.h"

namespace orbelis::qpdc {
namespace {

constexpr std::size_t kMaxConditions = UINT8_MAX;

struct Row {
    RuleGroup group;
    RuleExpression when;
    RuleTarget target;
    RuleTarget value;
    std::vector<qpd::RuleActionItem> actions;
    const Node* origin;
};

class RuleReader {
public:
    RuleReader(const Node& model, MessageTables& messages)
        : deviceOptions_(model.Find("device_options")), messages_(messages) {}

    void Read(const Node& rule) {
        if (rule.Find("force")) return ReadForcedChange(rule);
        if (rule.Find("forbid")) return ReadProhibition(rule);
        if (rule.Find("hint")) return ReadHint(rule);
        rule.Fail("a rule needs 'force', 'forbid' or 'hint'");
    }

    std::vector<Row> TakeRows() {
        std::ranges::stable_sort(rows_, {}, &Row::group);
        return std::move(rows_);
    }

private:
    void ReadForcedChange(const Node& rule) {
        rule.ExpectFields({"when", "force", "button", "per_page", "message", "disable", "stop_icon"});
        const std::vector<RuleTarget> values = ParseAssignments(rule.Get("force"));
        if (values.size() != 1) rule.Get("force").Fail("only one option can be forced");

        Row row = NewRow(rule.IsSet("per_page") ? RuleGroup::PerPage : RuleGroup::ForcedChange, rule);
        row.value = values.front();
        row.target = {row.value.feature, rule.TextOr("button", "")};
        // The change is forced only while the button is chosen. When the engine decides whether to disable the button,
        // it leaves this last condition out.
        if (!row.target.option.empty()) {
            row.when.Add({row.target, RuleComparison::Equal});
            row.when.postfix.push_back(kPostfixAnd);
        }
        AddText(row, RuleActionCode::ChangeMessage, "ChgMessageStr", rule.Find("message"));
        if (rule.IsSet("disable")) row.actions.push_back({static_cast<std::uint32_t>(RuleActionCode::SetControlState)});
        AddText(row, RuleActionCode::StopIcon, "ToolChipStr", rule.Find("stop_icon"));
        Keep(std::move(row));
    }

    void ReadProhibition(const Node& rule) {
        rule.ExpectFields({"when", "forbid", "message", "stop_icon"});
        Row row = NewRow(RuleGroup::Prohibition, rule);
        AddText(row, RuleActionCode::RefuseMessage, "CstMessageStr", &rule.Get("message"));
        AddText(row, RuleActionCode::StopIcon, "ToolChipStr", rule.Find("stop_icon"));
        for (const RuleTarget& value : ParseAssignments(rule.Get("forbid"))) {
            // The target's option picks the radio button; a list has no use for it and ignores it.
            row.target = row.value = value;
            Keep(row);
        }
    }

    void ReadHint(const Node& rule) {
        rule.ExpectFields({"when", "hint"});
        Row row = NewRow(RuleGroup::PageHint, rule);
        row.target = row.value = {row.when.conditions.front().feature, ""};
        AddText(row, RuleActionCode::Evaluate, "HintStr", &rule.Get("hint"));
        Keep(std::move(row));
    }

    static Row NewRow(RuleGroup group, const Node& rule) {
        return {.group = group, .when = ParseCondition(rule.Get("when")), .origin = &rule};
    }

    void AddText(Row& row, RuleActionCode code, const std::string& table, const Node* text) {
        if (!text) return;
        row.actions.push_back(
            {static_cast<std::uint32_t>(code), static_cast<std::int32_t>(messages_.Number(table, *text))});
    }

    void Keep(Row row) {
        if (row.when.conditions.size() > kMaxConditions) row.origin->Fail("a rule has at most 255 comparisons");
        for (const RuleCondition& condition : row.when.conditions) CheckDeviceOption(condition, *row.origin);
        CheckDeviceOption(row.value, *row.origin);
        row.when.postfix.push_back(kPostfixEnd);
        rows_.push_back(std::move(row));
    }

    /// The engine passes over a rule with a misspelt option without a word. The other features' options are built into
    /// the driver, so only these can be checked here.
    void CheckDeviceOption(const RuleTarget& term, const Node& rule) const {
        const Node* const values = deviceOptions_ ? deviceOptions_->Find(term.feature) : nullptr;
        if (values && !term.option.empty() && !values->Find(term.option)) {
            rule.Fail("'" + term.feature + "' has no value '" + term.option + "'");
        }
    }

    const Node* deviceOptions_;
    MessageTables& messages_;
    std::vector<Row> rows_;
};

qpd::RuleTerm TermOf(const RuleTarget& target, const Node& origin) {
    qpd::RuleTerm term{};
    CopyInto(term.feature, target.feature, origin);
    CopyInto(term.option, target.option, origin);
    return term;
}

qpd::RuleArray AppendArray(Block& block, const auto& records) {
    return {static_cast<std::uint32_t>(records.size()), block.AppendAll(records)};
}

}  // namespace

Bytes CompileRuleBlock(const Node& model, MessageTables& messages) {
    RuleReader reader(model, messages);
    if (const Node* rules = model.Find("rules")) {
        for (const Node& rule : rules->Elements()) reader.Read(rule);
    }

    std::vector<qpd::RuleRow> rows;
    std::vector<qpd::RuleTerm> conditions;
    std::vector<std::uint32_t> postfix;
    std::vector<qpd::RuleActionItem> actions;
    for (const Row& row : reader.TakeRows()) {
        rows.push_back({.group = static_cast<std::uint32_t>(row.group),
                        .conditionCount = static_cast<std::uint8_t>(row.when.conditions.size()),
                        .postfixCount = static_cast<std::uint32_t>(row.when.postfix.size()),
                        .target = TermOf(row.target, *row.origin),
                        .value = TermOf(row.value, *row.origin),
                        .actionCount = static_cast<std::uint8_t>(row.actions.size())});
        for (const RuleCondition& condition : row.when.conditions) {
            conditions.push_back(TermOf(condition, *row.origin));
            conditions.back().comparison = static_cast<std::uint32_t>(condition.comparison);
        }
        std::ranges::copy(row.when.postfix, std::back_inserter(postfix));
        std::ranges::copy(row.actions, std::back_inserter(actions));
    }

    Block block;
    block.Append(qpd::ConstraintRuleHeader{});
    qpd::ConstraintRuleHeader header{AppendArray(block, rows), AppendArray(block, conditions),
                                     AppendArray(block, postfix), AppendArray(block, actions)};
    CopyInto(header.kind, qpd::kWholeFileMark, model);
    if (const Node* version = model.Find("rules_version")) CopyInto(header.version, version->Text(), *version);
    block.Overwrite(0, header);
    return block.Contents();
}

}  // namespace orbelis::qpdc
