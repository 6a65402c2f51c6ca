/*
 * Builds the text of a refusal or question line by line and shows it in a message box. An unwanted
 * message still counts what it is given but gathers no text or reasons.
 */
#include "dproc/mfp/uni/constraints/constraint_message.h"

#include <windows.h>

#include <utility>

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

void ConstraintMessage::AddHeading(int text) {
    Add(text, Header::None);
    // The flag is still set here only if this heading was a repeat and added no line, so its line
    // break is already in place.
    if (!wanted_ || headed_) return;
    if (!text_.ends_with(kLineBreakMark)) text_ = (text_ + std::wstring(kLineBreakMark)).substr(0, kCapacity - 1);
    headed_ = true;
}

// Unlike Add(), this does not look for a repeat, so one format can appear several times with
// different arguments.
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
    // A header brings its own line break, and so does a heading.
    if (std::exchange(headed_, false)) {
        text_ = (text_ + std::wstring(line)).substr(0, kCapacity - 1);
    } else {
        const std::wstring opening = HasReason() ? L"" : texts_[static_cast<int>(header)];
        AppendTextLine(text_, opening + std::wstring(line), kCapacity);
    }
    // Recorded last, because HasReason() must still be false above for the first line to get its
    // header.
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
