// Rows of edits for numbers, with their spinners and range labels.
//
// While the user types, a value within the range is stored and any other is left in the edit; at
// the end it is reported and keeps the dialog. The frame steps the spinners itself, so their
// templates have no UDS_SETBUDDYINT.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/format.h"
#include "common/model/model_ranges.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"
#include "dproc/mfp/uni/frame/units.h"

namespace orbelis::ui {

using RangeSource = std::function<ValueRange()>;

// How a number is shown at the moment. The range counts in that unit.
struct NumberScale {
    ValueRange range;
    Unit unit = Unit::Plain;
};

// What all edits for numbers share. A kind says what the scale is and where the value goes.
class NumberEdit : public Row {
public:
    void Open(Dialog& dialog) const override;
    void Show(Dialog& dialog) const override;
    std::string Appearance(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading reading) const override;
    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;
    bool OnNotify(Dialog& dialog, const NMHDR& header) const override;

    // Stores the typed value, or the nearer bound when it lies outside the range.
    void Correct(Dialog& dialog) const;

protected:
    using Complaint = std::function<void(Dialog&, const NumberScale&)>;

    using Wording = std::function<std::wstring(const NumberScale&)>;

    NumberEdit(int editId, std::string_view featureName);

    virtual NumberScale Scale(Dialog& dialog) const = 0;
    virtual int Load(Dialog& dialog) const = 0;
    virtual void Store(Dialog& dialog, int value) const = 0;
    // Stores the bound that Correct brought a value to, `below` when it was under the range.
    virtual void StoreBound(Dialog& dialog, int bound, bool below) const;

    int rangeLabelId_ = 0;
    std::string_view rangeKey_;
    Wording rangeText_;
    Complaint complain_;
    Condition blankIf_;
    bool keepsMinus_ = false;

private:
    std::optional<int> Typed(Dialog& dialog) const;
    void OnTyping(Dialog& dialog) const;
    bool CheckLeftEdit(Dialog& dialog) const;
};

// MessageStr 2 and then `message`, formatted with the two bounds.
void ShowRangeMessage(HWND dialog, int message, ValueRange range);

// The same with a blank line between the two, as the popups for lengths have it.
void ShowLengthRangeMessage(HWND dialog, int message, std::initializer_list<FormatArgument> bounds);

template <class Self>
class NumberRowOf : public RowOf<Self, NumberEdit> {
public:
    Self&& Spinner(int spinnerId) && {
        this->relatedId = spinnerId;
        return std::move(*this).With(spinnerId);
    }

    // Shows the text of `key` formatted with the bounds; without one, "[1...9]" or "mm [0...50]". By default it
    // gives the row's help.
    Self&& RangeLabel(int labelId, std::string_view key = {}, std::optional<int> topic = {}) && {
        this->rangeLabelId_ = labelId;
        this->rangeKey_ = key;
        return std::move(*this).With(labelId, {}, topic);
    }

    Self&& RangeLabel(int labelId, NumberEdit::Wording text) && {
        this->rangeText_ = std::move(text);
        return std::move(*this).RangeLabel(labelId);
    }

    // A minus sign typed into the edit stays there, although the range has no value below zero: the entry is then
    // refused as out of range when the dialog is accepted, rather than losing its sign while it is typed.
    Self&& KeepsMinus() && { return this->Set(this->keepsMinus_, true); }

    // For a row that is disabled because its number means nothing.
    Self&& BlankIf(Condition condition) && { return this->Set(this->blankIf_, std::move(condition)); }

    Self&& RangeMessage(int message) && {
        return std::move(*this).OnOutOfRange([message](Dialog& dialog, const NumberScale& scale) {
            ShowRangeMessage(dialog.Window(), message, scale.range);
        });
    }
    Self&& OnOutOfRange(NumberEdit::Complaint complaint) && { return this->Set(this->complain_, std::move(complaint)); }

protected:
    using RowOf<Self, NumberEdit>::RowOf;
};

// A whole number or, with a unit, a length that has only that one.
class Number : public NumberRowOf<Number> {
public:
    Number(int editId, std::string_view featureName, Setting setting, RangeSource range, Unit unit = Unit::Plain);

private:
    NumberScale Scale(Dialog&) const override { return {range_(), unit_}; }
    int Load(Dialog& dialog) const override { return Value(dialog); }
    void Store(Dialog& dialog, int value) const override { SetValue(dialog, value); }

    RangeSource range_;
    Unit unit_;
};

// A length is stored twice, so that switching units never rounds it again.
struct LengthTwins {
    Setting metric;
    Setting inch;
};

struct LengthScheme {
    Setting showsInches;
    Unit metric;
    Unit inch;
    // Stored twins rely on each dialog's own rounding.
    int (*toInch)(int);
    int (*toMetric)(int);
    // In place of the metric range rounded inwards. It also limits the twin of a metric value.
    ValueRange (*inchRange)(ValueRange metric) = nullptr;
    // A value brought into its range takes the bound of each unit, rather than the twin of the bound shown. Needs
    // inchRange.
    bool correctsToBothBounds = false;
};

// Shows the twin of the chosen unit. The range is the metric one. Unless told otherwise it is Commit::Unchecked.
class Length : public NumberRowOf<Length> {
public:
    Length(int editId, std::string_view featureName, LengthTwins twins, RangeSource range, const LengthScheme& scheme);

private:
    bool ShowsInches(Dialog& dialog) const;
    int InchTwinOf(int metric) const;
    NumberScale Scale(Dialog& dialog) const override;
    int Load(Dialog& dialog) const override;
    void Store(Dialog& dialog, int value) const override;
    void StoreBound(Dialog& dialog, int bound, bool below) const override;

    LengthTwins twins_;
    RangeSource range_;
    LengthScheme scheme_;
};

// The OnEdit handler of the radio buttons that choose the unit: brings every typed number into its
// range before the unit changes and after.
Action SwitchUnit(int millimetreRadio, int inchRadio);

}  // namespace orbelis::ui
