#include "dproc/mfp/uni/constraints/constraint_message.h"

#include <windows.h>

#include "dproc/mfp/uni/frame/messages.h"

namespace orbelis::ui {
namespace {

constexpr int kCaption = 0;
constexpr size_t kCapacity = 1024;

}  // namespace

void ConstraintMessage::Add(int reason, Header header) {
    ++given_;
    if (!reasons_.contains(reason)) AddLine(reason, texts_[reason], header);
}

void ConstraintMessage::AddFormatted(int format, std::initializer_list<FormatArgument> arguments) {
    ++given_;
    AddLine(format, FormatOrKeep(texts_[format], arguments), Header::Usual);
}

void ConstraintMessage::AddReasons(const ConstraintRule& rule, RuleActionCode code) {
    for (const RuleAction& action : rule.actions) {
        if (action.code == code) Add(action.argument);
    }
}

void ConstraintMessage::AddLine(int reason, std::wstring_view line, Header header) {
    if (!wanted_) return;
    // A header brings its own line break.
    const std::wstring opening = HasReason() ? L"" : texts_[static_cast<int>(header)];
    AppendTextLine(text_, opening + std::wstring(line), kCapacity);
    reasons_.insert(reason);
}

int ConstraintMessage::Show(unsigned style) const {
    return MessageBoxW(GetActiveWindow(), BreakLines(text_).c_str(), BreakLines(texts_[kCaption]).c_str(), style);
}

void ConstraintMessage::ShowConstraintWarning() const {
    Show(MB_ICONWARNING | MB_OK);
}

bool ConstraintMessage::AskConstraintChange() const {
    return Show(MB_ICONQUESTION | MB_YESNO) != IDNO;
}

}  // namespace orbelis::ui
