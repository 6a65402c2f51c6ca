#include "dproc/mfp/uni/frame/rows/text_edit.h"

#include <algorithm>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/text_limits.h"

namespace orbelis::ui {

TextEdit::TextEdit(int editId, std::string_view featureName, Setting setting)
    : RowOf(editId, ControlType::NumericEdit, featureName) {
    settings.push_back(setting);
    commit = Commit::Unchecked;
}

size_t TextEdit::Capacity(Dialog& dialog) const {
    return settings.front().Bytes(dialog.Records()).size() / sizeof(wchar_t) - 1;
}

void TextEdit::Open(Dialog& dialog) const {
    const size_t limit = typingLimit_ != 0 ? typingLimit_ : limit_;
    ApplyTextLimit(dialog.Window(), id, limit != 0 ? std::min(limit, Capacity(dialog)) : Capacity(dialog));
}

void TextEdit::Show(Dialog& dialog) const {
    SetDlgText(dialog.Window(), id,
               IsBlank(dialog) ? std::wstring() : std::wstring(settings.front().Text(dialog.Records())));
}

std::string TextEdit::Appearance(Dialog& dialog) const {
    std::string bytes = Row::Appearance(dialog);
    bytes.push_back(IsBlank(dialog));
    return bytes;
}

bool TextEdit::Read(Dialog& dialog, Reading reading) const {
    if (IsBlank(dialog)) return true;
    if (reading == Reading::Final && checksRule_ &&
        !CheckEditByRule(dialog.Window(), id, {.maxLength = MostForRule(dialog)}))
        return false;
    std::wstring text = DlgItemText(dialog.Window(), id);
    if (limit_ != 0 && text.size() > limit_) text.resize(limit_);
    // Storing the same text again would clear what lies behind its terminator, and look like a change.
    if (text != settings.front().Text(dialog.Records())) settings.front().SetText(dialog.Records(), text);
    return true;
}

bool TextEdit::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id) return false;
    if (notification == EN_UPDATE) CheckEditValueRange(dialog.Window(), id, MostForRule(dialog));
    if (notification == EN_CHANGE) Edited(dialog, id);
    return notification == EN_UPDATE || notification == EN_CHANGE;
}

}  // namespace orbelis::ui
