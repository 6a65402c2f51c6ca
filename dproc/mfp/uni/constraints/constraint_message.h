// The refusal and the question of a pass: a first line, and under it each reason once.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "base/format.h"
#include "common/model/constraint_rules.h"
#include "common/model/model_texts.h"

namespace orbelis::ui {

class ConstraintMessage {
public:
    /// The first lines. The second is for a refusal that another setting is the cause of.
    enum class Header { None = -1, Usual = 1, Conflict = 2 };

    /// One that is not wanted stays empty.
    ConstraintMessage(const MessageStrTable& texts, bool wanted) : texts_(texts), wanted_(wanted) {}

    /// The header counts only for the first reason.
    void Add(int reason, Header header = Header::Usual);

    /// A first line of the message's own in place of a header: the reasons follow on the lines below it.
    void AddHeading(int text);
    void AddFormatted(int format, std::initializer_list<FormatArgument> arguments);

    /// Those that the rule's actions of this code give.
    void AddReasons(const ConstraintRule& rule, RuleActionCode code);

    /// Also when the model has no text for it.
    bool HasReason() const { return !reasons_.empty(); }

    /// How many reasons have been given, counting those that were given before.
    std::size_t Given() const { return given_; }

    void ShowConstraintWarning() const;

    /// False for No.
    bool AskConstraintChange() const;

private:
    void AddLine(int reason, std::wstring_view line, Header header);
    int Show(unsigned style) const;

    const MessageStrTable& texts_;
    bool wanted_;
    std::set<int> reasons_;
    std::size_t given_ = 0;
    std::wstring text_;
    bool headed_ = false;  ///< the text ends with the line break of a heading
};

}  // namespace orbelis::ui
