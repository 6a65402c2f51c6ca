/*
 * Fills a drop-down list from an option source and ties its selection to a setting. Offered picks
 * the records, Fill puts them into the control with their addresses as item data, and FindCurrent
 * finds the one to select. Show runs these in that order, because the position found among the
 * entries is used directly as the list index. Read goes the other way, from the selected item's
 * data to the stored value. Drawing and measuring are taken over just when a painter is set.
 */
#include "dproc/mfp/uni/frame/rows/combo.h"

#include <windowsx.h>

#include <algorithm>

#include "base/encoding.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"

namespace orbelis::ui {
namespace {

// A list that the system proposes to make taller than this has a large font, and keeps its height.
constexpr UINT kMaxSmallItemHeight = 20;

// CB_ERR is -1 and would otherwise pass for a pointer, so it becomes null here. This also covers
// an index outside the list.
const OptionRecord* OptionAt(HWND combo, int index) {
    const LRESULT data = ComboBox_GetItemData(combo, index);
    return data == CB_ERR ? nullptr : reinterpret_cast<const OptionRecord*>(data);
}

}  // namespace

// The table is looked up at each call, so the options follow the model that the dialog has at that
// moment.
OptionSource ModelOptions(TableName table) {
    return [table](Dialog& dialog) { return OptionList(dialog.Model().options[table]); };
}

const OptionRecord* GetSelectedOption(HWND dialog, int comboId) {
    const HWND combo = GetDlgItem(dialog, comboId);
    const int index = ComboBox_GetCurSel(combo);
    return index == CB_ERR ? nullptr : OptionAt(combo, index);
}

Combo::Combo(int comboId, std::string_view featureName, Setting setting, OptionSource options)
    : RowOf(comboId, ControlType::DropDownList, featureName), options_(std::move(options)) {
    settings.push_back(setting);
}

// The first function replaces the comparison in FindCurrent, the second replaces SetValue in Read.
// They must agree, or a stored choice is not found again by the next Show.
Combo&& Combo::Choice(OfOption<bool> isCurrent, OfOption<void> store) && {
    isCurrent_ = std::move(isCurrent);
    return Set(store_, std::move(store));
}

Combo&& Combo::IconItems() && {
    return std::move(*this).PaintedItems(kIconItemHeight,
                                         [](Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
                                             DrawSystemIconText(item, MarkIconOf(option), option.szText);
                                         });
}

Combo&& Combo::SwatchItems(std::vector<Swatch> swatches, int height) && {
    return std::move(*this).PaintedItems(
        height, [swatches = std::move(swatches)](Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
            if (option.bMarked) return DrawSystemIconText(item, option.wIconId, option.szText);
            const auto swatch = std::ranges::find(swatches, option.nValue, &Swatch::value);
            const BitmapPair chip = swatch == swatches.end() ? BitmapPair{} : swatch->chip;
            DrawIconBitmapText(item, kNoIcon, {chip}, option.szText, kIconItemHeight);
        });
}

// The text comes from the list itself, where Fill put the result of TextOf, so a text set through
// ItemText is painted too.
Combo&& Combo::PictureItems(OfOption<ItemPicture> picture) && {
    return std::move(*this).PaintedItems(
        kPictureItemHeight, [picture](Dialog& dialog, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
            DrawItemWithBitmap(item, picture(dialog, option), ListEntryText(item.hwndItem, item.itemID));
        });
}

Combo&& Combo::PaintedItems(int height, ItemPainter painter) && {
    itemHeight_ = height;
    return Set(painter_, std::move(painter));
}

// The addresses outlive the OptionList that the source returns and end up as item data. The source
// must therefore refer to records that stay in place while the control holds them, not to copies
// made for the call.
Combo::Entries Combo::Offered(Dialog& dialog) const {
    Entries entries;
    for (const OptionRecord& option : options_(dialog)) {
        if (!offered_ || offered_(dialog, option)) entries.push_back(&option);
    }
    return entries;
}

std::wstring Combo::TextOf(Dialog& dialog, const OptionRecord& option) const {
    return text_ ? text_(dialog, option) : option.szText;
}

void Combo::Fill(Dialog& dialog, const Entries& entries) const {
    const HWND combo = dialog.Control(id);
    int index = 0;
    const auto isListed = [&](const OptionRecord* option) {
        const int at = index++;
        return OptionAt(combo, at) == option && ListEntryText(combo, at) == TextOf(dialog, *option);
    };
    // The counts are compared first, so isListed meets existing positions only; it relies on
    // all_of going from front to back, as it counts along. Both address and text must match,
    // because the text may change while the record stays the same. An unchanged list is left
    // alone, with its selection.
    if (ComboBox_GetCount(combo) == std::ssize(entries) && std::ranges::all_of(entries, isListed)) return;

    ComboBox_ResetContent(combo);
    for (const OptionRecord* option : entries) {
        // CB_INSERTSTRING with -1 appends without sorting, even in a list with CBS_SORT. Control
        // and entries thus keep the same order, on which FindCurrent's index depends.
        ComboBox_SetItemData(combo, ComboBox_InsertString(combo, -1, TextOf(dialog, *option).c_str()), option);
    }
    // A column may be narrower than an entry: the open list shows each one whole.
    const int margin = kListMargin + DiagnoseAsList()->addedMargin;
    int widest = 0;
    for (int index = 0; index < ComboBox_GetCount(combo); ++index) {
        widest = std::max(widest, MeasureControlText(combo, ListEntryText(combo, index)));
    }
    SendMessageW(combo, CB_SETDROPPEDWIDTH, margin + WidthToDisplay(widest), 0);
}

// The first match wins if several entries fit. The result is a position among the entries offered,
// not an option's value: values 4, 7, 9 with 7 stored give 1.
int Combo::FindCurrent(Dialog& dialog, const Entries& entries) const {
    const auto current = std::ranges::find_if(entries, [&](const OptionRecord* option) {
        return isCurrent_ ? isCurrent_(dialog, *option) : settings.front().Holds(dialog.Records(), option->nValue);
    });
    return current == entries.end() ? CB_ERR : static_cast<int>(current - entries.begin());
}

void Combo::Open(Dialog& dialog) const {
    if (itemHeight_ <= kIconItemHeight) return;
    // The selection field goes by the font, whatever WM_MEASUREITEM has said.
    ComboBox_SetItemHeight(dialog.Control(id), -1, itemHeight_);
    // Index -1 above is the selection field; index 0 stands for all list items when the heights
    // are fixed.
    ComboBox_SetItemHeight(dialog.Control(id), 0, itemHeight_);
}

void Combo::Show(Dialog& dialog) const {
    const Entries entries = Offered(dialog);
    Fill(dialog, entries);
    // The repair may change the setting, so the search below is made afresh. If it still finds
    // nothing, CB_ERR clears the selection.
    if (ifAbsent_ && FindCurrent(dialog, entries) == CB_ERR) ifAbsent_(dialog);
    ComboBox_SetCurSel(dialog.Control(id), FindCurrent(dialog, entries));
}

std::string Combo::Appearance(Dialog& dialog) const {
    std::string bytes = Row::Appearance(dialog);
    // Adds the records' addresses, not their contents: three offered options add 24 bytes in a
    // 64-bit process. A changed offer thereby causes a new Show even when the row's own settings
    // are the same.
    for (const OptionRecord* option : Offered(dialog)) AppendBytes(bytes, option);
    return bytes;
}

bool Combo::Read(Dialog& dialog, Reading) const {
    const OptionRecord* option = GetSelectedOption(dialog.Window(), id);
    // Without a selection nothing is stored; that is acceptable just for an empty list, which
    // offers nothing to choose.
    if (!option) return ComboBox_GetCount(dialog.Control(id)) == 0;
    if (store_) {
        store_(dialog, *option);
    } else {
        SetValue(dialog, option->nValue);
    }
    return true;
}

bool Combo::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != CBN_SELENDOK) return false;
    Edited(dialog, id);
    return true;
}

bool Combo::OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const {
    if (!painter_) return false;
    DrawListItem(item, [&] {
        // An empty combo box can ask for item -1 to draw its focus; OptionAt then gives null and
        // the painter is skipped.
        if (const OptionRecord* option = OptionAt(item.hwndItem, item.itemID)) painter_(dialog, item, *option);
    });
    return true;
}

bool Combo::OnMeasure(MEASUREITEMSTRUCT& item) const {
    if (!painter_) return false;
    // Lists of icon height yield to a large font: a proposed 16 is replaced, a proposed 26 stays.
    // Lists of another height impose theirs in either case.
    if (itemHeight_ != kIconItemHeight || item.itemHeight <= kMaxSmallItemHeight) item.itemHeight = itemHeight_;
    return true;
}

std::optional<ListDiagnosis> Combo::DiagnoseAsList() const {
    constexpr std::string_view kListSuffix = "_op";
    // A feature "tray_op" has 7 characters, loses 3 and is reported as "tray Combo". A name set
    // with Diagnosed is not shortened.
    const std::string_view name =
        feature.substr(0, feature.size() - (feature.ends_with(kListSuffix) ? kListSuffix.size() : 0));
    const int pictureMargin = LOWORD(GetDialogBaseUnits()) + kPictureItemHeight;
    // The picture case is tested first because such a list has a painter as well. Fill adds the
    // same margin to the width of the open list.
    return ListDiagnosis{(diagnosisName_.empty() ? FromAnsi(name) : diagnosisName_) + L" Combo",
                         itemHeight_ == kPictureItemHeight ? pictureMargin
                         : painter_                        ? kIconItemMargin
                                                           : 0};
}

}  // namespace orbelis::ui
