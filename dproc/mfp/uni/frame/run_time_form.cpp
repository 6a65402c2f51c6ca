#include "dproc/mfp/uni/frame/run_time_form.h"

#include <algorithm>

namespace orbelis::ui {
namespace {

// Dialog units.
constexpr int kItemWidth = 240;  // of a column
constexpr int kColumnGap = 12;
constexpr int kItemGap = 4;
constexpr int kLabelHeight = 8;
constexpr int kFieldHeight = 12;
constexpr int kFieldTop = kLabelHeight + 1;  // below the label
constexpr int kListDropLine = 10;            // each entry of an open list
constexpr int kGroupTop = 11;                // of the first control inside a group box
constexpr int kGroupInset = 6;
constexpr int kRadioHeight = 10;
constexpr int kRadioPitch = kRadioHeight + 2;
constexpr int kChoicePairHeight = kGroupTop + kRadioPitch + kRadioHeight + 4;
constexpr int kDateCaptionWidth = 28;
constexpr int kTimeZoneWidth = 56;
constexpr int kDateSpacing = 6;  // between two parts, where the separators stand clear of both
constexpr int kDateHeight = kGroupTop + kLabelHeight + 1 + kFieldHeight + 5;
constexpr int kTimeZoneDrop = 120;

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kInput = WS_VISIBLE | WS_TABSTOP;

// What stands between a part and the next: the caption's offset of the separator's label, or none.
constexpr int kSeparatorAfter[kDatePartCount] = {kDateSlash1, kDateSlash2, 0, kDateColon, 0, 0};

}  // namespace

std::vector<int> FormControls(const FormItem& item) {
    switch (item.shape) {
        case FormShape::Edit:
        case FormShape::Password:
        case FormShape::List: return {item.labelId, item.fieldId};
        case FormShape::ChoicePair: return {item.labelId, item.fieldId, item.fieldId + 1};
        case FormShape::FixedText: return {item.fieldId};
        case FormShape::DateTime: {
            std::vector<int> ids{item.labelId + kDateGroup};
            for (int part = 0; part < kDatePartCount; ++part) {
                if (!item.dateParts[part]) continue;
                ids.insert(ids.end(), {item.labelId + part, item.fieldId + part});
                // A separator stands between two parts that are both shown.
                const bool nextShown = part + 1 < kDatePartCount && item.dateParts[part + 1];
                if (kSeparatorAfter[part] && nextShown) ids.push_back(item.labelId + kSeparatorAfter[part]);
            }
            return ids;
        }
        case FormShape::None: return {};
    }
    return {};
}

RunTimeForm::RunTimeForm(TemplateBuilder& builder, POINT origin, int bottom)
    : builder_(builder), origin_(origin), bottom_(bottom), at_(origin), right_(origin.x), lowest_(origin.y) {}

POINT RunTimeForm::Next(int height) {
    if (!empty_ && at_.y + height > bottom_) at_ = {right_ + kColumnGap, origin_.y};
    empty_ = false;
    const POINT place = at_;
    at_.y += height + kItemGap;
    right_ = std::max<int>(right_, place.x + kItemWidth);
    lowest_ = std::max<int>(lowest_, place.y + height);
    return place;
}

void RunTimeForm::AddEdit(const FormItem& item, std::wstring_view label) {
    const POINT at = Next(kFieldTop + kFieldHeight);
    builder_.AddStaticText(label, item.labelId, {at.x, at.y, kItemWidth, kLabelHeight}, kShown);
    const TemplatePlace field{at.x, at.y + kFieldTop, kItemWidth, kFieldHeight};
    if (item.shape == FormShape::Password) {
        builder_.AddPasswordBox(item.fieldId, field, kInput);
    } else {
        builder_.AddEditBox(item.fieldId, field, kInput);
    }
}

void RunTimeForm::AddList(const FormItem& item, std::wstring_view label, int shownEntries) {
    const POINT at = Next(kFieldTop + kFieldHeight);
    builder_.AddStaticText(label, item.labelId, {at.x, at.y, kItemWidth, kLabelHeight}, kShown);
    builder_.AddDropDownList(item.fieldId,
                             {at.x, at.y + kFieldTop, kItemWidth, kFieldHeight + shownEntries * kListDropLine}, kShown);
}

void RunTimeForm::AddChoicePair(const FormItem& item, std::wstring_view label,
                                std::array<std::wstring_view, 2> choices) {
    const POINT at = Next(kChoicePairHeight);
    builder_.AddGroupBox(label, item.labelId, {at.x, at.y, kItemWidth, kChoicePairHeight}, kShown);
    for (int i = 0; i < 2; ++i) {
        const TemplatePlace place{at.x + kGroupInset, at.y + kGroupTop + i * kRadioPitch, kItemWidth - 2 * kGroupInset,
                                  kRadioHeight};
        builder_.AddRadioButton(choices[i], item.fieldId + i, place, i == 0 ? kShown | WS_GROUP : kShown);
    }
}

void RunTimeForm::AddDateTime(const FormItem& item, std::wstring_view label,
                              std::span<const std::wstring_view> captions) {
    const POINT at = Next(kDateHeight);
    const int captionTop = at.y + kGroupTop, fieldTop = captionTop + kLabelHeight + 1;
    int x = at.x + kGroupInset;
    for (int part = 0; part < kDatePartCount; ++part) {
        // A part that the item does not show is made all the same, hidden, where the next part stands.
        const DWORD shown = item.dateParts[part] ? kShown : 0;
        const int width = part == kTimeZone ? kTimeZoneWidth : kDateCaptionWidth;
        builder_.AddCenteredText(captions[part], item.labelId + part, {x, captionTop, width, kLabelHeight},
                                 shown | SS_CENTERIMAGE);
        if (part == kTimeZone) {
            builder_.AddDropDownList(item.fieldId + part, {x, fieldTop, width, kTimeZoneDrop}, shown);
        } else {
            builder_.AddEditBox(item.fieldId + part, {x, fieldTop, width, kFieldHeight}, shown | WS_TABSTOP);
        }
        if (const int separator = kSeparatorAfter[part]) {
            const bool between = item.dateParts[part] && item.dateParts[part + 1];
            builder_.AddCenteredText(separator == kDateColon ? L":" : L"/", item.labelId + separator,
                                     {x + width + 1, fieldTop, kDateSpacing - 2, kFieldHeight},
                                     (between ? kShown : 0) | SS_CENTERIMAGE);
        }
        if (item.dateParts[part]) x += width + kDateSpacing;
    }
    builder_.AddGroupBox(label, item.labelId + kDateGroup, {at.x, at.y, kItemWidth, kDateHeight}, kShown);
}

void RunTimeForm::AddFixedText(const FormItem& item, std::wstring_view label) {
    const POINT at = Next(kLabelHeight);
    builder_.AddStaticText(label, item.labelId, {at.x, at.y, kItemWidth, kLabelHeight});
    builder_.AddStaticText({}, item.fieldId, {at.x, at.y, kItemWidth, kLabelHeight}, kShown);
}

}  // namespace orbelis::ui
