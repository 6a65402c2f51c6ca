#include "dproc/mfp/uni/tabs/watermarks_page.h"

#include <algorithm>

#include "base/text.h"
#include "common/device/device_fetches.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/locals.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/constraints/download_manager.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/wait_cursor.h"
#include "dproc/mfp/uni/frame/watermark_fit.h"
#include "dproc/mfp/uni/popups/device_overlays.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "dproc/mfp/uni/popups/watermark_edit.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/watermarks_overlay.h"
#include "dproc/mfp/uni/tabs/watermarks_stamps.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/watermarks.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

const WatermarkOrderRecord* EntryAt(Dialog& page, size_t position) {
    const SheetLists& lists = LoadSheetLists(page.Context());
    return position < lists.watermarkOrder.size() ? &lists.watermarkOrder[position] : nullptr;
}

// The definition that the list shows at `position`.
const WatermarkRecord* DefinitionAt(Dialog& page, size_t position) {
    const SheetLists& lists = LoadSheetLists(page.Context());
    const WatermarkOrderRecord* entry = EntryAt(page, position);
    return entry ? FindWatermark(*entry, lists.publicWatermarks, lists.privateWatermarks) : nullptr;
}

std::vector<ListLine> WatermarkLines(Dialog& page) {
    std::vector<ListLine> lines;
    const auto& order = LoadSheetLists(page.Context()).watermarkOrder;
    for (size_t index = 0; index < order.size(); ++index) {
        lines.push_back({std::wstring(TextOf(order[index].szName)), static_cast<int>(index)});
    }
    return lines;
}

// A public watermark has the upper icon of the pair, a private one the lower.
void PaintWatermarkLine(Dialog& page, const DRAWITEMSTRUCT& item, const ListLine& line) {
    const WatermarkOrderRecord* entry = EntryAt(page, static_cast<size_t>(line.key));
    DrawKindIconText(item, bitmaps::kPresetKinds, entry && entry->bPublic, line.text);
}

// A line's text begins half a dialog base unit after its icon, which begins half a unit from the left.
int WatermarkLineMargin() {
    constexpr int kIconWidth = 16;
    return (LOWORD(GetDialogBaseUnits()) & ~1) + kIconWidth;
}

// The chosen line's definition goes into the settings whole; a line without one gives way to the first.
void TakeChosenWatermark(Dialog& page) {
    DocDMode& settings = page.Settings();
    const WatermarkRecord* chosen = DefinitionAt(page, settings.wWmkListPos);
    if (!chosen) {
        settings.wWmkListPos = 0;
        chosen = DefinitionAt(page, 0);
    }
    if (chosen) settings.WmkInfo = *chosen;
}

void TakeSwitchedWatermark(Dialog& page) {
    if (page.Settings().bWmk) TakeChosenWatermark(page);
}

void RefitWatermark(Dialog& page) {
    if (!IsKind0Page(page.Context())) FitPageWatermark(page, false);
}

// A position past the list falls back to the first; a definition that was edited elsewhere is taken again.
bool FitWatermarkChoice(Dialog& page) {
    DocDMode& settings = page.Settings();
    bool changed = false;
    if (settings.wWmkListPos != 0 && settings.wWmkListPos >= LoadSheetLists(page.Context()).watermarkOrder.size()) {
        settings.wWmkListPos = 0;
        changed = true;
    }
    const WatermarkRecord* chosen = DefinitionAt(page, settings.wWmkListPos);
    if (chosen && (TextOf(chosen->szWmkTitle) != TextOf(settings.WmkInfo.szWmkTitle) ||
                   TextOf(chosen->szWmkStr) != TextOf(settings.WmkInfo.szWmkStr))) {
        settings.WmkInfo = *chosen;
        changed = true;
    }
    return changed;
}

// The edited watermarks are fitted anew.
INT_PTR EditWatermarks(HWND page, const PageContext* context) {
    const INT_PTR result = OpenWatermarkDlg(page, context);
    if (Dialog* opener = Dialog::Of(page); opener && result == IDOK) RefitWatermark(*opener);
    return result;
}

// The public watermarks that the model defines take the model's own definition again, and the chosen one follows.
void RestorePredefinedWatermarks(Dialog& page) {
    // Only where the watermark switch is: My Tab without it would throw away the user's edits of them.
    if (!page.Control(IDC_WATERMARK)) return;
    SheetLists& lists = LoadSheetLists(page.Context());
    const auto& presets = page.Model().WatermarkPresets;
    for (WatermarkOrderRecord& entry : lists.watermarkOrder) {
        if (!entry.bPublic || entry.szKey[0] == '\0') continue;
        const auto own = std::ranges::find_if(
            lists.publicWatermarks, [&](const WatermarkRecord& candidate) { return IsSameItemName(entry, candidate); });
        const auto preset = std::ranges::find_if(
            presets, [&](const WatermarkRecord& candidate) { return IsSameItemName(entry, candidate); });
        if (own == lists.publicWatermarks.end() || preset == presets.end()) continue;
        *own = *preset;
        entry = InitNamedItem(*preset, true);
    }
    if (page.Settings().bWmk) TakeChosenWatermark(page);
}

// The names that the page shows of the device's header and footer settings and of its overlays are the device's as
// soon as the sheet holds its records; so are those of My Tab's copies. The sheet fetches them as it opens; where that
// left one out that the settings ask for, this page asks once a sheet when it comes to the front, if the printer asks
// its device by itself.
bool TakeDeviceRecords(Dialog& page) {
    struct Asked {
        bool asked = false;
    };
    const SheetState* sheet = GetSheetState(page.Context());
    if (!sheet) return false;
    const DocDMode& settings = page.Settings();
    const bool lacking = (WantsDeviceHeaderFooter(settings) && !sheet->headerFooterFetched) ||
                         (WantsDeviceOverlayList(settings) && !sheet->overlayListFetched);
    const bool ownPage = &page.Descriptor() == &WatermarksPage() || &page.Descriptor() == &WatermarksPageReduced();
    if (lacking && ownPage && page.DeviceOptions().AutoAcquisition &&
        !std::exchange(SheetLocal<Asked>(page.Context()).asked, true)) {
        CWaitCursor waiting;
        waiting.Add(1);
        GetDeviceHeaderFooterAndOverlay(page);
    }
    TakeSheetHeaderFooters(page);
    TakeSheetDeviceOverlays(page);
    return false;
}

bool FitOnActivation(Dialog& page) {
    RefitWatermark(page);
    return ResetUnsupportedLayouts(page);
}

// The watermarks, the overlay forms and the download manager, which both forms of the page have.
Rows WatermarkAndFormRows() {
    return Rows{
               Check(IDC_WATERMARK, "Watermark", DOC_FIELD(bWmk))
                   .StopIcon(IDC_WATERMARK_STOP)
                   .OnStored(TakeSwitchedWatermark)
                   .OnChanged(RefitWatermark)
                   // A watermark is printed from metafiles.
                   .EnabledIf([](Dialog& page) { return !IsPrinterUnknownToOldHost(page.Context()); })
                   .Help(5010),
               ListBox(IDC_WATERMARK_LIST, "WatermarkList", DOC_FIELD(wWmkListPos), WatermarkLines)
                   .WholeLines()
                   .PaintedLines(kIconItemHeight, PaintWatermarkLine)
                   .Diagnosed(L"Watermark List", WatermarkLineMargin)
                   .Also(DOC_FIELD(WmkInfo))
                   .StopIcon(IDC_WATERMARK_FIT_STOP)
                   .OnStored(TakeChosenWatermark)
                   .OnChanged(RefitWatermark)
                   .EnabledIf(IsOn(DOC_FIELD(bWmk)))
                   .Help(5010),
               PopupButton(IDC_WATERMARK_EDIT, "WM_AddEdit", EditWatermarks)
                   .EnabledIf(IsOn(DOC_FIELD(bWmk)))
                   .Help(5350),
           } +
           OverlayRows() +
           Rows{
               // The program that brings forms to the printer; a warning says when it cannot start.
               Button(IDC_OVERLAY_DOWNLOAD_MANAGER, "Ovl_DownloadManager",
                      [](Dialog& page) { StartDLManagerOrWarn(page.Window()); })
                   .ShownIf([](Dialog& page) { return page.Capabilities().bPrinterOverlay_DLMgr; })
                   .NeverLocked()
                   .Help(4080),
           };
}

// Both forms are page 104 to the hooks, the hints and the rules, whichever template the sheet gave them.
DialogDescriptor WatermarksPageOf(Rows stamps, Action onOpen) {
    return {
        .kind = DialogKind::DocumentPage,
        .id = IDD_WATERMARKS,
        .texts = "Property_4",
        .caption = "Prop_WatermarksForms",
        .helpTopic = 4000,
        .diagnosticName = L"Stamp/Composition Tab",
        .logo = 4,
        .rows = WatermarkAndFormRows() + stamps,
        .panes = DocumentPanes(),
        .opening = {.fits = {FitWatermarkChoice, FitOverlayChoice, FitOnActivation, TakeDeviceRecords,
                             FitCopyOperationOfOldHost},
                    .checkAfterFits = true},
        // Whether a form is chosen to print is all that leaving asks; every other change is checked as it is made.
        .page = {.leaveChecks = std::vector<int>{IDC_OVERLAY_MODE}},
        .onOpen = std::move(onOpen),
        .onDefaults = RestorePredefinedWatermarks,
        // The buttons of the popups stay usable, so that their settings can be looked at.
        .locked =
            LockedWithPanes({IDC_OVERLAY_FORMS, IDC_OVERLAY_PAGES, IDC_OVERLAY_PLACEMENT, IDC_CREATE_FORM, IDC_OVERLAY,
                             IDC_OVERLAY_MODE_LABEL, IDC_OVERLAY_MODE, IDC_OVERLAY_INFO, IDC_DEFAULTS, IDC_WATERMARK,
                             IDC_WATERMARK_LIST, IDC_DATE_TIME, IDC_PAGE_NUMBER, IDC_HEADER_FOOTER,
                             IDC_HEADER_FOOTER_SETTING, IDC_COPY_PROTECT, IDC_NUMBERING, IDC_COPY_PROTECT_OPERATION}),
    };
}

}  // namespace

const DialogDescriptor& WatermarksPage() {
    static const DialogDescriptor page = WatermarksPageOf(WatermarksStampRows(), PlaceCopyProtectionButton);
    return page;
}

const DialogDescriptor& WatermarksPageReduced() {
    static const DialogDescriptor page = WatermarksPageOf(DriverCopyProtectRows(), {});
    return page;
}

}  // namespace orbelis::ui

// Without the full form the page has only the watermarks, the forms and the driver's copy protection.
extern "C" INT_PTR CALLBACK Prc_DocWOProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool full = orbelis::IsUiVariantKey("_PRP_SYNCMP_TYPE1");
    return RunDialogMessage(full ? orbelis::ui::WatermarksPage : orbelis::ui::WatermarksPageReduced, window, message,
                            wParam, lParam);
}
