/*
 * Builds the paper lists that the document pages share and keeps the settings consistent with one
 * another. The lists pane loads and fills them when a page opens and saves the sheet's lists when
 * it applies. The fit functions change the live settings in place; those that return bool tell
 * whether anything moved. Resets run before turning to the orientation, and staples and holes come
 * after the binding, since each step reads what the one before it left.
 */
#include "dproc/mfp/uni/tabs/document_page.h"

#include <algorithm>

#include "common/paper/binding.h"
#include "common/paper/paper_geometry.h"
#include "common/sheet/spooling_fixups.h"
#include "common/stores/custom_paper_store.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "dproc/mfp/uni/view/printer_view_pane.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

void MoveUserSizeLast(PaperSizeList& papers) {
    // The other sizes keep their order: A4, user size, A3 becomes A4, A3, user size.
    std::ranges::stable_partition(papers, [](const PaperSizeItem& paper) { return paper.nValue != kPaperUser; });
}

void EnsurePaperLists(Dialog& page) {
    auto& [papers, outPapers] = SheetLocal<SheetPaperLists>(page.Context());
    // Lists already filled by another page of the sheet are left as they are.
    if (!papers.empty()) return;
    const auto stored = IsKind0Page(page.Context()) ? ReadCustomPaperData(page.Printer()) : std::nullopt;
    // Points into stored, which must outlive both builders; null when there is no custom paper
    // data.
    const CustomPaperData* userPapers = stored ? &*stored : nullptr;
    // A host that tracks changes keeps the spooler's forms itself: only the user's own are offered there.
    const bool allForms = !IsChangeTrackingOn(page.Context()) && page.DeviceOptions().UseServerForm != 0;
    papers = BuildPaperSizeList(page.Capabilities(), *page.Model().pDeviceOptions, page.DeviceOptions(), page.Printer(),
                                userPapers, allForms);
    // Takes papers in the order the builder gave, so the user size moves only after both lists
    // exist.
    outPapers = BuildOutPaperSizeList(page.Capabilities(), userPapers, papers);
    MoveUserSizeLast(papers);
    MoveUserSizeLast(outPapers);
}

void SheetListHook(Dialog& page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        LoadSheetLists(page.Context());
        EnsurePaperLists(page);
    }
    // lParam is an NMHDR only for WM_NOTIFY, so the message test must come first.
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_APPLY && page.MayChange()) {
        SaveSheetLists(page.Context());
    }
}

const Pane& ListsPane() {
    static const Pane lists{.hook = SheetListHook};
    return lists;
}

}  // namespace

std::vector<const Pane*> DocumentPanes() {
    return {&PresetPane(), &ListsPane(), &PrinterViewPane()};
}

std::vector<const Pane*> BasicPanes() {
    return {&PresetPane(), &PrinterViewPane(), &ListsPane()};
}

std::vector<int> LockedWithPanes(std::initializer_list<int> own) {
    std::vector<int> locked{IDC_PREVIEW, IDC_FEATURE_ICONS, IDC_SWITCH_VIEW, IDC_EASYSET_LABEL,
                            IDC_EASYSET, IDC_SAVE_EASYSET,  IDC_EDIT_EASYSET};
    locked.insert(locked.end(), own);
    return locked;
}

bool ResetUnsupportedLayouts(Dialog& page) {
    // Kept in a variable so that the booklet is checked even when the poster was reset; a plain ||
    // would skip it.
    const bool poster = ResetPosterNupIfUnsupported(page.Context());
    return ResetBookletIfUnsupported(page.Context()) || poster;
}

bool FitOpeningSettings(Dialog& page) {
    const bool reset = ResetUnsupportedLayouts(page);
    return FitToOrientation(page) || reset;
}

bool FitToOrientation(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    // The steps are joined with |= because each must run whatever the earlier ones returned.
    bool changed = dialog.Capabilities().bBindingEdge && FitBindingToOrientationCore(dialog.Capabilities(), settings);
    changed |= FitPageLayoutToOrientation(settings);
    changed |= FitBookletOrderToOrientation(settings);
    changed |= FitLayoutModeToOrientation(settings);
    return changed;
}

void FitFinishingToBinding(Dialog& page) {
    FitStapleModeToBinding(page.Settings());
    FitPunchNumToBinding(page.Settings());
}

void FitZoom(Dialog& page) {
    DocDMode& settings = page.Settings();
    // Zero stands for no fitting zoom and leaves nScale untouched.
    const int zoom = settings.bScaleAuto ? GetFitToPaperZoom(page.Capabilities(), settings) : 0;
    if (zoom > 0) settings.nScale = static_cast<int16_t>(zoom);
}

void SettleDefaults(Dialog& page) {
    if (page.TookDefaults()) {
        FitFinishingToBinding(page);
        page.Recheck();
        // The constraint pass may have moved the binding again, so staples and holes are fitted a
        // second time.
        FitFinishingToBinding(page);
    }
    // The zoom that fits the paper counts as a change of its own.
    const int16_t zoom = page.Settings().nScale;
    FitZoom(page);
    if (page.Settings().nScale != zoom) page.MarkChanged();
}

}  // namespace orbelis::ui
