// RunTimeForm: the controls of a form that are known only when it opens, laid out into a TemplateBuilder.
//
// A form is a column of items, each a group of controls of one shape; an item that would reach below the form's
// height starts a new column beside the widest one so far. Everything is placed in dialog units when the template is
// made, so the dialog shows the template as it is. The dialog gives each item its ids and keeps them; FormControls
// answers which controls an item has, for showing, hiding and enabling them together.
#pragma once

#include <windows.h>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "dproc/mfp/uni/frame/template_builder.h"

namespace orbelis::ui {

enum class FormShape {
    Edit,        // a label above an edit
    Password,    // a label above an edit with ES_PASSWORD
    List,        // a label above a drop-down list
    ChoicePair,  // a group box around two radio buttons of consecutive ids
    DateTime,    // a group box around the parts of a date and time, each under its caption
    FixedText,   // a text that is only shown; its label stays hidden
    None,        // nothing at all
};

// The parts of a date and time, in their order. Their fields have consecutive ids, and so do their captions, behind
// which stand the two "/", the ":" and the group box.
enum DatePart { kYear, kMonth, kDay, kHour, kMinute, kTimeZone, kDatePartCount };
inline constexpr int kDateSlash1 = 6, kDateSlash2 = 7, kDateColon = 8, kDateGroup = 9, kDateLabels = 10;
using DateParts = std::array<bool, kDatePartCount>;

// The ids of an item. The label of a choice pair or a date is its group box.
struct FormItem {
    FormShape shape = FormShape::None;
    int fieldId = 0;
    int labelId = 0;
    DateParts dateParts = {};  // of a DateTime, those that it shows
};

// An item's controls that show and hide together.
std::vector<int> FormControls(const FormItem& item);

class RunTimeForm {
public:
    // The items start at `origin`, and no column reaches below `bottom`.
    RunTimeForm(TemplateBuilder& builder, POINT origin, int bottom);

    void AddEdit(const FormItem& item, std::wstring_view label);
    void AddList(const FormItem& item, std::wstring_view label, int shownEntries);
    void AddChoicePair(const FormItem& item, std::wstring_view label, std::array<std::wstring_view, 2> choices);
    // `captions` are those of the six parts.
    void AddDateTime(const FormItem& item, std::wstring_view label, std::span<const std::wstring_view> captions);
    void AddFixedText(const FormItem& item, std::wstring_view label);

    bool IsEmpty() const { return empty_; }
    // Around every item so far.
    RECT Bounds() const { return {origin_.x, origin_.y, right_, lowest_}; }

private:
    // The place of the next item of this height: below the last, or at the top of a new column.
    POINT Next(int height);

    TemplateBuilder& builder_;
    POINT origin_;
    int bottom_;
    POINT at_;
    int right_;
    int lowest_;
    bool empty_ = true;
};

}  // namespace orbelis::ui
