#include "dproc/mfp/uni/tabs/cover_page.h"

#include <algorithm>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/per_page_settings.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/cover.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::ui {
namespace {

// Per-page settings are spooled as metafiles.
bool IsPerPageSpoolingBlocked(Dialog& page) {
    return page.Capabilities().bEMFSpool && page.DeviceOptions().EMFSpool && IsPrinterUnknownToOldHost(page.Context());
}

bool UsesPerPageList(Dialog& page) {
    return page.Settings().CoverMFP.bUsePerPageSet && !IsPerPageSpoolingBlocked(page);
}

// A list that the user has named shows its name.
std::wstring PerPageListText(Dialog& page, const OptionRecord& list) {
    const auto& lists = LoadSheetLists(page.Context()).interSheetLists;
    const size_t slot = list.nValue - 1;
    return slot < lists.size() && lists[slot].InterSheetListName[0]
               ? std::wstring(TextOf(lists[slot].InterSheetListName))
               : list.szText;
}

// Only the first type of the per-page popup is built; a build without it offers no popup behind the button.
INT_PTR EditPerPageLists(HWND parent, const PageContext* context) {
    return IsUiVariantKey("_DLG_PERPAGE_TYPE1") ? OpenPerPageSettingsDlg(parent, context) : 0;
}

// After OK the list of lists shows their new names.
void ShowEditedLists(Dialog& page) {
    page.Show(IDC_PER_PAGE_LIST);
    page.Recheck();
}

Rows PerPageRows() {
    return {
        Check(IDC_PER_PAGE, "PerPageSetting", DOC_FIELD(CoverMFP.bUsePerPageSet))
            .StopIcon(IDC_PER_PAGE_STOP)
            .EnabledIf(std::not_fn(IsPerPageSpoolingBlocked))
            .Help(3100),
        Combo(IDC_PER_PAGE_LIST, "PerPageSetting_op", DOC_FIELD(CoverMFP.nPerPageList),
              ModelOptions("PerPageListSlots"))
            .ItemText(PerPageListText)
            .PaintedItems(kIconItemHeight,
                          [](Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& list) {
                              DrawSystemIconText(item, MarkIconOf(list),
                                                 ListEntryText(item.hwndItem, static_cast<int>(item.itemID)));
                          })
            .EnabledIf(UsesPerPageList)
            .Help(3100),
        PopupButton(IDC_PER_PAGE_EDIT, "PerPageEdit", EditPerPageLists)
            .OnChanged(ShowEditedLists)
            .EnabledIf(UsesPerPageList)
            .Help(3110),
    };
}

// Without a choice of modes, the tray of the interleaves takes the place of the modes.
void RaiseInterleaveTray(Dialog& page) {
    const ModelCapabilities& model = page.Capabilities();
    // My Tab lays out its copies itself.
    if (!model.bOHP_Interleave || model.bOHP_Interleave_op || page.IsHosted()) return;
    const HWND window = page.Window();
    StopIconEntry* icon = FindStopIcon(window, IDC_OHP_TRAY_STOP);
    const RECT label = GetDlgItemClientRect(window, IDC_OHP_TRAY_LABEL);
    const RECT tray = GetDlgItemClientRect(window, IDC_OHP_TRAY);
    // The icon is placed where the template has it; one of no height counts as starting with the label.
    LONG top = std::min(label.top, tray.top);
    if (icon && Height(icon->place) > 0) top = std::min(top, icon->place.top);
    const int distance = top - GetDlgItemClientRect(window, IDC_OHP_MODE).top;
    for (const int id : {IDC_OHP_TRAY_LABEL, IDC_OHP_TRAY}) {
        RECT place = GetDlgItemClientRect(window, id);
        OffsetRect(&place, 0, -distance);
        MoveDlgItem(window, id, place);
    }
    if (icon) OffsetRect(&icon->place, 0, -distance);
}

// A list of interleave modes that the model leaves empty offers no interleave.
bool DropInterleaveWithoutModes(Dialog& page) {
    const ModelCapabilities& model = page.Capabilities();
    if (!model.bOHP_Interleave || !model.bOHP_Interleave_op || !model.pOHP_InterleaveList.empty()) return false;
    return std::exchange(page.Settings().bOHP, 0) != 0;
}

// An inserted cover that is switched off must not keep the user on the page for its page number.
template <uint8_t InsertSettings::*kOn, int16_t InsertSettings::*kPage, ValueRange ModelRanges::*kRange>
void DropUnusableInsertPage(Dialog& page) {
    InsertSettings& inserts = page.Settings().CoverMFP;
    const ValueRange range = ModelRange<kRange>();
    if (inserts.*kOn || (inserts.*kPage >= range.min && inserts.*kPage <= range.max)) return;
    inserts.*kPage = page.Defaults().settings.CoverMFP.*kPage;
    page.Check(0);
}

Number InsertPageRow(int editId, std::string_view feature, Setting setting, RangeSource range, Setting cover,
                     int help) {
    return Number(editId, feature, setting, std::move(range))
        .Label(editId - 1)
        .Spinner(editId + 1)
        .RangeLabel(editId + 2)
        .RangeMessage(kMessageInsertPageRange)
        .Commits(Commit::CheckedOnLeave)
        .LeavesPresets()
        .EnabledIf(IsOn(cover))
        .Help(help);
}

// The inserter's covers and the pages that they go with.
Rows InsertedAtPageRows() {
    using I = InsertSettings;
    return InserterRows(DropUnusableInsertPage<&I::bPIFCover, &I::nPIFCoverNum, &ModelRanges::PIFInsertPage>,
                        DropUnusableInsertPage<&I::bPIBCover, &I::nPIBCoverNum, &ModelRanges::PIBInsertPage>) +
           Rows{
               InsertPageRow(IDC_INSERT_FRONT_PAGE, "PIFInsertPage", DOC_FIELD(CoverMFP.nPIFCoverNum),
                             ModelRange<&ModelRanges::PIFInsertPage>, DOC_FIELD(CoverMFP.bPIFCover), 3140),
               InsertPageRow(IDC_INSERT_BACK_PAGE, "PIBInsertPage", DOC_FIELD(CoverMFP.nPIBCoverNum),
                             ModelRange<&ModelRanges::PIBInsertPage>, DOC_FIELD(CoverMFP.bPIBCover), 3150),
           };
}

// Before Vista, the print host of 32-bit programs cannot print the separator pages of a job for the first page.
bool IsSeparatorBlocked(Dialog& page) {
    const HostEnvironment& host = GetHostEnvironment(page.Context());
    return IsKind0Page(page.Context()) && !host.vista && host.splwow;
}

// Before the job, before each copy and after each copy; the strip keeps picture 3 for none of them.
ItemPicture SeparatorModePicture(Dialog&, const OptionRecord& mode) {
    constexpr int kPictureOfMode[] = {0, 1, 2, 4};
    const bool known = mode.nValue > 0 && mode.nValue < static_cast<int>(std::size(kPictureOfMode));
    return {bitmaps::kSeparatorModeStrip, known ? kPictureOfMode[mode.nValue] : 0};
}

// Type 1: separator pages in place of the per-page lists and the inserter's covers. Their tray's label stays usable,
// as the other trays' labels of this type do.
Rows SeparatorRows() {
    return {
        Check(IDC_SEPARATOR_PAGE, "SeparatePage", DOC_FIELD(CoverPrinter.bSeparator))
            .StopIcon(IDC_SEPARATOR_PAGE_STOP)
            .EnabledIf(std::not_fn(IsSeparatorBlocked))
            .Help(3050),
        Combo(IDC_SEPARATOR_PAGE_MODE, "SeparatePage_op", DOC_FIELD(CoverPrinter.nSeparatorMode),
              ModelOptions("SeparatePage_op"))
            .PictureItems(SeparatorModePicture)
            .EnabledIf(IsOn(DOC_FIELD(CoverPrinter.bSeparator)))
            .Help(3050),
        Caption(IDC_SEPARATOR_PAGE_TRAY_LABEL, "SeparatePageTray").Help(3060),
        Combo(IDC_SEPARATOR_PAGE_TRAY, "SeparatePageTray", DOC_FIELD(CoverPrinter.nSeparatorTray),
              CapabilityList(&ModelCapabilities::pSeparatePageTrayList))
            .IconItems()
            .StopIcon(IDC_SEPARATOR_PAGE_TRAY_STOP)
            .EnabledIf(IsOn(DOC_FIELD(CoverPrinter.bSeparator)))
            .Help(3060),
    };
}

// The types differ in what they have besides the covers, in their help and in what they check.
DialogDescriptor CoverPageOfType(int templateId, int helpTopic, std::wstring_view diagnosticName, Rows rows,
                                 Opening opening) {
    return {
        .kind = DialogKind::DocumentPage,
        .id = templateId,
        .texts = "Property_3",
        .caption = "Prop_CoverPage",
        .helpTopic = helpTopic,
        .diagnosticName = diagnosticName,
        .logo = 3,
        .rows = std::move(rows),
        .panes = DocumentPanes(),
        .opening = std::move(opening),
        .isAvailable = IsTabControlAvailable,
        .onOpen = RaiseInterleaveTray,
        .locked =
            LockedWithPanes({IDC_FRONT_COVER, IDC_FRONT_COVER_MODE, IDC_FRONT_COVER_TRAY_LABEL, IDC_FRONT_COVER_TRAY,
                             IDC_BACK_COVER, IDC_BACK_COVER_MODE, IDC_BACK_COVER_TRAY_LABEL, IDC_BACK_COVER_TRAY,
                             IDC_PER_PAGE, IDC_PER_PAGE_LIST, IDC_OHP, IDC_OHP_MODE, IDC_OHP_TRAY_LABEL, IDC_OHP_TRAY,
                             IDC_CARBON_COPY, IDC_CARBON_COPY_DETAILS, IDC_DEFAULTS,
                             // The inserter's covers are locked as the others are.
                             IDC_INSERT_FRONT, IDC_INSERT_FRONT_TRAY, IDC_INSERT_BACK, IDC_INSERT_BACK_TRAY}),
    };
}

// Types 1 and 2.
DialogDescriptor CoverPageWithLists(int templateId, int helpTopic, Rows rows) {
    DialogDescriptor cover = CoverPageOfType(
        templateId, helpTopic, L"Cover Page Tab", std::move(rows),
        {.fits = {DropInterleaveWithoutModes, DropOhpUnlessCollated, ResetUnusedCarbonCopy, ResetUnsupportedLayouts},
         .checkAfterFits = true});
    // The page can always be left: every change is checked as it is made.
    cover.page.validatesOnLeave = false;
    return cover;
}

}  // namespace

// A cover mode that its list lacks, as from another printer's settings, shows no entry and is kept: the page is left
// whatever its lists hold.
const DialogDescriptor& CoverPage() {
    static const DialogDescriptor page =
        CoverPageWithLists(IDD_COVER, 3001, CoverRows() + PerPageRows() + InserterRows());
    return page;
}

const DialogDescriptor& CoverPageType1() {
    static const DialogDescriptor page = [] {
        DialogDescriptor type1 = CoverPageWithLists(
            IDD_COVER_T1, 3000,
            CoverSheetRows(TrayLabels::Stay) + SeparatorRows() + InterleaveRows(TrayLabels::Stay) + CarbonCopyRows());
        // Its panes hear of a message in the order of the Basic page's.
        type1.panes = BasicPanes();
        // Its separator pages are locked as its covers are.
        type1.locked->insert(type1.locked->end(), {IDC_SEPARATOR_PAGE, IDC_SEPARATOR_PAGE_MODE,
                                                   IDC_SEPARATOR_PAGE_TRAY_LABEL, IDC_SEPARATOR_PAGE_TRAY});
        return type1;
    }();
    return page;
}

const DialogDescriptor& CoverPageType3() {
    static const DialogDescriptor page = [] {
        // Its settings are taken as they come: what its lists lack shows no entry and is kept.
        DialogDescriptor type3 = CoverPageOfType(
            IDD_COVER_POD, 3002, {}, CoverRows() + PerPageRows() + InsertedAtPageRows(),
            {.fits = {DropOhpUnlessCollated, ResetUnusedCarbonCopy, ResetUnsupportedLayouts}, .checkAfterFits = true});
        // Its hooks know it by a page id of its own.
        type3.hookId = IDD_COVER_T3;
        type3.page.commonHook = false;
        // Only the pages of the inserter's covers keep the user on it, the front one first.
        type3.page.leaveChecks = std::vector<int>{IDC_INSERT_FRONT_PAGE, IDC_INSERT_BACK_PAGE};
        // Those pages are locked with their covers.
        type3.locked->insert(type3.locked->end(), {IDC_INSERT_FRONT_PAGE, IDC_INSERT_FRONT_PAGE_SPINNER,
                                                   IDC_INSERT_BACK_PAGE, IDC_INSERT_BACK_PAGE_SPINNER});
        return type3;
    }();
    return page;
}

}  // namespace orbelis::ui

// A procedure whose type the build does not show answers nothing.
extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("_PRP_COVER_TYPE1")) return 0;
    return RunDialogMessage(orbelis::ui::CoverPageType1, window, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T2(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("_PRP_COVER_TYPE2")) return 0;
    return RunDialogMessage(orbelis::ui::CoverPage, window, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T3(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("_PRP_COVER_TYPE3")) return 0;
    return RunDialogMessage(orbelis::ui::CoverPageType3, window, message, wParam, lParam);
}
