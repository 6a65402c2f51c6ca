// Combo: a drop-down list of options, one of which has the setting's value.
//
// The list may depend on other settings; it is refilled when it changes. An entry's item data is
// its OptionRecord*. With no entry selected the row cannot be read, unless the list is empty.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogs/item_painting.h"
#include "common/model/option_table.h"
#include "common/model/table_names.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

using OptionSource = std::function<OptionList(Dialog&)>;

template <class Result>
using OfOption = std::function<Result(Dialog&, const OptionRecord&)>;

OptionSource ModelOptions(TableName table);

template <class Entry>
OptionSource CapabilityList(std::vector<Entry> ModelCapabilities::*list) {
    return [list](Dialog& dialog) { return OptionList(dialog.Capabilities().*list); };
}

// Of any list that a Combo has filled; null when nothing is selected.
const OptionRecord* GetSelectedOption(HWND dialog, int comboId);

class Combo : public RowOf<Combo> {
public:
    Combo(int comboId, std::string_view featureName, Setting setting, OptionSource options);

    Combo&& Only(OfOption<bool> offered) && { return Set(offered_, std::move(offered)); }
    Combo&& ItemText(OfOption<std::wstring> text) && { return Set(text_, std::move(text)); }

    // Runs when no entry has the setting's value, to give it one that does.
    Combo&& IfAbsent(Action repair) && { return Set(ifAbsent_, std::move(repair)); }

    // For a choice that is more than one field's value: which entry is current, how one is stored.
    Combo&& Choice(OfOption<bool> isCurrent, OfOption<void> store) &&;

    // Owner-drawn entries (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS): the text behind the icon of a
    // marked option, the text behind a 32 x 32 picture, or painted foreground of one's own.
    Combo&& IconItems() &&;
    Combo&& PictureItems(OfOption<ItemPicture> picture) &&;
    // Colour swatches: a marked option shows its icon and text, any other the 16 x 16 swatch of its value (none for a
    // value that the table lacks) and its text.
    struct Swatch {
        int value;
        BitmapPair chip;
    };
    Combo&& SwatchItems(std::vector<Swatch> swatches, int height = kIconItemHeight) &&;
    using ItemPainter = std::function<void(Dialog&, const DRAWITEMSTRUCT&, const OptionRecord&)>;
    Combo&& PaintedItems(int height, ItemPainter painter) &&;

    void Open(Dialog& dialog) const override;
    void Show(Dialog& dialog) const override;
    std::string Appearance(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading) const override;
    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;
    bool OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const override;
    bool OnMeasure(MEASUREITEMSTRUCT& item) const override;
    bool IsOwnerDrawn() const override { return painter_ != nullptr; }
    // The closed box is as tall as the entries' pictures, not as the font.
    bool HasTallSelection() const { return itemHeight_ > kIconItemHeight; }
    // The name under which the layout diagnostic checks the entries, where that is not the feature's.
    Combo&& Diagnosed(std::wstring name) && { return Set(diagnosisName_, std::move(name)); }
    std::optional<ListDiagnosis> DiagnoseAsList() const override;

private:
    using Entries = std::vector<const OptionRecord*>;

    Entries Offered(Dialog& dialog) const;
    std::wstring TextOf(Dialog& dialog, const OptionRecord& option) const;
    void Fill(Dialog& dialog, const Entries& entries) const;
    int FindCurrent(Dialog& dialog, const Entries& entries) const;

    OptionSource options_;
    OfOption<bool> offered_;
    OfOption<std::wstring> text_;
    OfOption<bool> isCurrent_;
    OfOption<void> store_;
    Action ifAbsent_;
    ItemPainter painter_;
    int itemHeight_ = 0;
    std::wstring diagnosisName_;
};

}  // namespace orbelis::ui
