// The current model's rules for what may be typed: length, characters and range. A control or name without a rule
// passes every check. A check that refuses has shown one message and put the focus into the control.
#pragma once

#include <windows.h>

#include <string_view>

#include "common/datafile/sections.h"
#include "dproc/mfp/uni/frame/units.h"

namespace orbelis::ui {

// No check looks further into a text.
inline constexpr size_t kMaxCheckedLength = 1024;

// The unit of the rule's bounds, and the one in which the user types.
struct UnitPair {
    Unit source = Unit::Plain;
    Unit display = Unit::Plain;
};

struct EditCheck {
    bool numeric = false;  // the text counts as a number even with a sign or a point
    UnitPair units = {};
    size_t maxLength = kMaxCheckedLength;
};

const TextLimitRule* FindTextLimitRule(int controlId);

// Limits the edit's text as its rule says or, without one, to `defaultLimit` when that is not 0.
void ApplyTextLimit(HWND dialog, int controlId, size_t defaultLimit);

// Gives the edit, its spinner and its label the rule's range.
void ShowEditRangeLabel(HWND dialog, int editId, int spinnerId, int labelId, UnitPair units);

// For when the control is left. Depending on the rule, a bad entry is refused or set right.
bool CheckEditByRule(HWND dialog, int controlId, const EditCheck& check);

// Tells with the rule's own message that the edit's number lies outside the rule's range, and puts the focus into
// the edit. False, with nothing shown, when the edit has no rule that refuses with a message.
bool ShowTextLimitRangeError(HWND dialog, int controlId, UnitPair units);

// For every change of the text: where the rule says so, drops what may not be typed.
void CheckEditValueRange(HWND dialog, int controlId, size_t maxLength);

// For texts that are in no control; these show nothing. Of two names, one may be the other's beginning.
bool CheckTextLimitByName(std::string_view ruleName, std::wstring_view text, size_t maxLength);
bool CheckMinMaxByName(std::string_view ruleName, std::wstring_view text, UnitPair units);

}  // namespace orbelis::ui
