// TextEdit: an edit for a wide text field, under the model's text-limit rule for its control.
// Unless told otherwise it is Commit::Unchecked.
#pragma once

#include <string_view>

#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

class TextEdit : public RowOf<TextEdit> {
public:
    TextEdit(int editId, std::string_view featureName, Setting setting);

    // Fewer characters than the field holds, unless the model's rule for the control says otherwise. No more are
    // stored, whatever the edit holds.
    TextEdit&& Limit(size_t characters) && { return Set(limit_, characters); }

    // Fewer characters can be typed than the field holds; a longer text that the field has is shown and kept whole
    // until the user edits it.
    TextEdit&& TypingLimit(size_t characters) && { return Set(typingLimit_, characters); }

    // The most that the rule of the control may allow, where it is not the characters that the field holds: a rule
    // that counts bytes may take up to the field's size in bytes. Only the characters that the field holds are stored.
    TextEdit&& RuleMaximum(size_t most) && { return Set(ruleMaximum_, most); }

    // The text is checked against the rule of its control when the row's Validate asks for it, as where an entry
    // is needed only for some choices, and not whenever the dialog is accepted.
    TextEdit&& RuleCheckedByValidate() && { return Set(checksRule_, false); }

    // While `condition` holds the edit shows nothing and nothing is read from it: the text stays as it was stored.
    TextEdit&& BlankIf(Condition condition) && { return Set(blankIf_, std::move(condition)); }

    void Open(Dialog& dialog) const override;
    void Show(Dialog& dialog) const override;
    std::string Appearance(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading reading) const override;
    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;

private:
    size_t Capacity(Dialog& dialog) const;
    size_t MostForRule(Dialog& dialog) const { return ruleMaximum_ != 0 ? ruleMaximum_ : Capacity(dialog); }
    bool IsBlank(Dialog& dialog) const { return blankIf_ && blankIf_(dialog); }

    size_t limit_ = 0;
    size_t typingLimit_ = 0;
    size_t ruleMaximum_ = 0;
    bool checksRule_ = true;
    Condition blankIf_;
};

}  // namespace orbelis::ui
