// Slider: a number that is typed into an edit, stepped with its spinner and slid on a trackbar.
//
// The three show one value. Sliding writes the edit, which is then read as if it had been typed; the trackbar follows
// what is stored. Its range, ticks and line size are those of the number, one step apart; a page is one step unless
// the dialog says otherwise.
#pragma once

#include <optional>
#include <string_view>

#include "dproc/mfp/uni/frame/rows/numbers.h"

namespace orbelis::ui {

class Slider : public NumberRowOf<Slider> {
public:
    Slider(int editId, std::string_view featureName, Setting setting, RangeSource range);

    // The trackbar, and the statics that show its lower bound as "%d" and its upper one as "+%d"; the three take the
    // row's help topic unless `topic` gives theirs.
    Slider&& Trackbar(int trackbarId, int minimumLabelId = 0, int maximumLabelId = 0, std::optional<int> topic = {}) &&;

    // The keys of the data file's texts for the two labels, which they show in place of the numbers where it has them.
    Slider&& EndTexts(std::string_view minimumKey, std::string_view maximumKey) && {
        minimumKey_ = minimumKey;
        maximumKey_ = maximumKey;
        return std::move(*this);
    }

    // How far Page Up and a click beside the thumb move it.
    Slider&& PageSize(int steps) && { return Set(pageSize_, steps); }

    // The trackbar runs the other way, from the highest value to the lowest, as an upright one whose values grow
    // upwards does; its labels then show the highest value first.
    Slider&& Inverted() && { return Set(inverted_, true); }

    void Open(Dialog& dialog) const override;
    void Show(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading reading) const override;
    bool OnScroll(Dialog& dialog, int controlId, int code) const override;

private:
    void ShowPosition(Dialog& dialog) const;
    NumberScale Scale(Dialog&) const override { return {range_(), Unit::Plain}; }
    int Load(Dialog& dialog) const override { return Value(dialog); }
    void Store(Dialog& dialog, int value) const override { SetValue(dialog, value); }

    RangeSource range_;
    int trackbarId_ = 0;
    int minimumLabelId_ = 0;
    int maximumLabelId_ = 0;
    std::string_view minimumKey_, maximumKey_;
    bool inverted_ = false;
    int pageSize_ = 1;
};

// The parts of a level that is slid or typed: its label, the trackbar with the labels of its bounds, the edit with
// its spinner and the line under them.
struct LevelControls {
    int label, trackbar, minimum, maximum, edit, spinner, line;
};

// Stores what is typed at once, and reports a bad entry at the end with MessageStr `message`.
Slider LevelSlider(const LevelControls& controls, std::string_view featureName, Setting setting, RangeSource range,
                   int message);

}  // namespace orbelis::ui
