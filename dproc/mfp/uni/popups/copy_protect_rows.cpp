/*
 * Turns tables of control ids, text keys, help topics and settings into dialog rows, so that
 * several popups can share the same behaviour with their own controls. One function makes the rows
 * of the printed items, where each check box enables what belongs to it; the others start from a
 * common list row and add pictures, painting or conditions. The rows hold no values themselves:
 * they name fields of the settings record and read it through the dialog they are given. The last
 * functions serve pages inside a tab control, which check themselves when shown and add their own
 * tab.
 */
#include "dproc/mfp/uni/popups/copy_protect_rows.h"

#include <commctrl.h>

#include "common/devmode/mono_driver.h"
#include "common/dialogs/item_painting.h"
#include "common/model/capabilities/machine_info.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "dproc/mfp/uni/popups/start_number.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::ui {
namespace {

// PopupButton is given a function of parent and context alone, so this adapter and the next one
// fix the target. Every popup that uses PrintItemRows therefore edits the copy protection values,
// the copy security pages included.
INT_PTR OpenDateTimeFormat(HWND parent, const PageContext* context) {
    return OpenDateTimeFormatDlg(parent, context, DateTimeTarget::CopyProtect);
}

INT_PTR OpenStartNumber(HWND parent, const PageContext* context) {
    return OpenStartNumberDlg(parent, context, StartNumberTarget::CopyProtect);
}

// A reported version of 0 hides the refresh button; any other value shows it.
bool OffersNameRefresh(Dialog& dialog) {
    return GetDeviceOAPIVersion(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions) != 0;
}

// New names are shown as a page shows itself when its tab comes to the front.
void RefreshStampNames(Dialog& dialog) {
    // When the read reports false, the dialog is left as it is, without an update.
    if (!ReadDeviceStampNames(dialog, true)) return;
    // A child page gets the tab message, so that its own answer to coming to the front runs, such
    // as CheckShownPage. It is sent, not posted, so the page has dealt with it before this
    // returns.
    if (dialog.Descriptor().kind == DialogKind::ChildPage) {
        SendMessageW(dialog.Window(), kPageTabChanged, 0, 0);
    } else {
        dialog.Update();
    }
}

// Falling, level and rising stand in the strip in that order; the values count from rising.
ItemPicture AnglePicture(Dialog&, const OptionRecord& angle) {
    // Value 0 gives picture 2 and value 1 gives picture 1. Any other value, negative ones
    // included, gives picture 0, and the bounds are tested before the array is read.
    constexpr int kPictureOfValue[] = {2, 1};
    return {bitmaps::kTextAngleStrip, angle.nValue >= 0 && angle.nValue < 2 ? kPictureOfValue[angle.nValue] : 0};
}

// Value 1 takes the second picture of the strip; every other value falls back to the first.
ItemPicture PlacementPicture(Dialog&, const OptionRecord& placement) {
    return {bitmaps::kPlacementStrip, placement.nValue == 1 ? 1 : 0};
}

ItemPicture EffectPicture(Dialog&, const OptionRecord& effect) {
    return {bitmaps::kEffectStrip, effect.nValue == 1 ? 1 : 0};
}

Check ItemCheck(KeyedControl check, Setting setting, uint8_t DocDMode::*field) {
    return PrintItemRow(check.id, check.key, setting, field, check.help);
}

// The common start of the list rows below, which add their own painting, conditions and help to
// the result.
Combo Choice(const ChoiceControl& choice) {
    Combo row = Combo(choice.combo, choice.feature, choice.setting, ModelOptions(choice.options))
                    .Label(choice.label, choice.labelText)
                    .ShownIf(choice.shown);
    // 0 is the table's default and means that the list has no stop icon, so the row is returned
    // before StopIcon is called with it.
    if (choice.stop == 0) return row;
    return std::move(row).StopIcon(choice.stop);
}

}  // namespace

Rows PrintItemRows(const PrintItemControls& items, Combo stampList) {
    // Each condition serves both the readout and the button beside it, so the two are enabled
    // together. With bTimeDate on and bDistributionNumber off, the date format button can be used
    // while the start number and its button are disabled, though still shown if `numbersShown`
    // allows it.
    const Condition dateTime = IsOn(DOC_FIELD(bTimeDate)), distribution = IsOn(DOC_FIELD(bDistributionNumber));
    return {
        ItemCheck(items.stamp, DOC_FIELD(bStamp), &DocDMode::bStamp),
        KeptWithoutSelection(std::move(stampList).EnabledIf(IsOn(DOC_FIELD(bStamp))).Help(items.stamp.help)),
        ItemCheck(items.dateTime, DOC_FIELD(bTimeDate), &DocDMode::bTimeDate),
        Readout(
            items.dateTimeSample.id,
            [](Dialog& page) { return FormatDateTimeSample(page.Model(), page.Settings().CP_DateTime).value_or(L""); })
            .Label(items.dateTimeLabel, items.dateTimeSample.key)
            .Also(DOC_FIELD(CP_DateTime))
            .EnabledIf(dateTime)
            .Help(items.dateTimeSample.help),
        PopupButton(items.dateTimeFormat.id, items.dateTimeFormat.key, OpenDateTimeFormat)
            .EnabledIf(dateTime)
            .Help(items.dateTimeFormat.help),
        ItemCheck(items.serialNumber, DOC_FIELD(bSerialNo), &DocDMode::bSerialNo),
        ItemCheck(items.distribution, DOC_FIELD(bDistributionNumber), &DocDMode::bDistributionNumber)
            .StopIcon(items.distributionStop, items.distributionStopHelp)
            .ShownIf(items.numbersShown),
        Readout(
            items.startNumber.id,
            [](Dialog& page) { return FormatStartNumber(page.Settings().dwStartNumber, page.Settings().bDigit != 0); })
            .Label(items.startNumberLabel, items.startNumber.key)
            .Also(DOC_FIELD(dwStartNumber))
            .Also(DOC_FIELD(bDigit))
            .ShownIf(items.numbersShown)
            .EnabledIf(distribution)
            .Help(items.startNumber.help),
        PopupButton(items.startNumberEdit.id, items.startNumberEdit.key, OpenStartNumber)
            .ShownIf(items.numbersShown)
            .EnabledIf(distribution)
            .Help(items.startNumberEdit.help),
        ItemCheck(items.jobNumber, DOC_FIELD(bJobNumber), &DocDMode::bJobNumber).ShownIf(items.numbersShown),
    };
}

Button RefreshNamesRow(KeyedControl button) {
    return Button(button.id, button.key, RefreshStampNames).ShownIf(OffersNameRefresh).Help(button.help);
}

KeptWithoutSelection TextSizeRow(const ChoiceControl& size, int help) {
    return KeptWithoutSelection(Choice(size).Help(help));
}

KeptWithoutSelection TextAngleRow(const ChoiceControl& angle, int help) {
    return KeptWithoutSelection(Choice(angle).PictureItems(AnglePicture).Help(help));
}

KeptWithoutSelection EffectRow(const ChoiceControl& effect, Condition enabled, int help) {
    return KeptWithoutSelection(Choice(effect).PictureItems(EffectPicture).EnabledIf(std::move(enabled)).Help(help));
}

KeptWithoutSelection PlacementRow(const ChoiceControl& placement, Condition enabled, int help) {
    return KeptWithoutSelection(
        Choice(placement).PictureItems(PlacementPicture).EnabledIf(std::move(enabled)).Help(help));
}

KeptWithoutSelection ColourRow(const ChoiceControl& colour, ColourPainter paint, Condition enabled, int help) {
    return KeptWithoutSelection(Choice(colour)
                                    .PaintedItems(kIconItemHeight, paint)
                                    .ShownIf(OffersCopyProtectColour)
                                    .EnabledIf([enabled = std::move(enabled)](Dialog& dialog) {
                                        // The caller's condition may be empty, so it is tested
                                        // before it is called. With an empty one only the printer
                                        // decides: the list is enabled unless IsMonoDriver is
                                        // true.
                                        return (!enabled || enabled(dialog)) && !IsMonoDriver(dialog.Printer());
                                    })
                                    .Help(help));
}

// An entry without the mark is given kNoIcon whatever its wIconId holds. The height must be the
// one that ColourRow gives to PaintedItems, or the drawing would not match the item.
void PaintMarkAndChip(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& colour) {
    DrawIconBitmapText(item, colour.bMarked ? colour.wIconId : kNoIcon, {StampColourChip(colour.nValue)}, colour.szText,
                       kIconItemHeight);
}

void CheckShownPage(Dialog& page) {
    page.Check(0);
}

void NameTab(Dialog& page, std::string_view key) {
    const HWND tabs = ContainerTabs(page.Window());
    // A page that stands in no tab control adds no tab, and nothing is reported.
    if (!tabs) return;
    // Kept in a local string because pszText needs a writable buffer. The tab control copies the
    // text when the item is inserted, so the string may end with this function.
    std::wstring text = page.Text(key);
    TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data()};
    // The current count as index appends the tab: the first page to open gets index 0, the second
    // index 1. The tabs thus match the pages only while the pages open in the order of their list.
    TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
}

}  // namespace orbelis::ui
