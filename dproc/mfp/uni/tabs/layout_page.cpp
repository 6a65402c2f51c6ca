/*
 * Describes the Layout page as rows of controls bound to document settings, with hooks that keep
 * dependent settings in step. A change of combination, duplex or binding runs its hook, which
 * refits the binding, page order or finishing that hangs on it. Duplex matters most: a booklet
 * closes the binding list and the binding margin and opens the booklet details. On accept, the
 * edited fields are turned into the separate fields that printing reads, so those are derived anew
 * and not edited here.
 */
#include "dproc/mfp/uni/tabs/layout_page.h"

#include "common/paper/orientation.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/bind_shift.h"
#include "dproc/mfp/uni/popups/booklet_style.h"
#include "dproc/mfp/uni/popups/image_shift.h"
#include "dproc/mfp/uni/popups/nup_style.h"
#include "dproc/mfp/uni/popups/print_position.h"
#include "dproc/mfp/uni/popups/tab_image_shift.h"
#include "dproc/mfp/uni/tabs/chapter_rows.h"
#include "dproc/mfp/uni/tabs/core_choices.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/layout_pictures.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "platform/os_version.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/layout.h"

namespace orbelis::ui {
namespace {

// bNupBorder
constexpr uint8_t kPosterLines = 2;

// A booklet value in nDuplex counts only if the model can print booklets; without bBookletPrint
// the page treats the sheet as an ordinary one.
bool IsBooklet(Dialog& page) {
    return IsBookletDuplex(page.Settings().nDuplex) && page.Capabilities().bBookletPrint;
}

bool IsCombinationOffered(Dialog& page, const OptionRecord& mode) {
    const DocDMode& settings = page.Settings();
    const bool portrait =
        GetOutputOrientation(page.Capabilities(), settings.nOrientation, settings) == kOrientationPortrait;
    // Only the modes listed for the output orientation are offered: portrait uses the UD table and
    // anything else the LR table. The orientation is that of the output, which need not equal
    // nOrientation.
    const FeatureTable& options = page.Model().options;
    return FindOptionByValue(portrait ? options["CombinationOptionsUD"] : options["CombinationOptionsLR"], mode.nValue);
}

void OnCombinationSwitched(Dialog& page) {
    // The order matters: the check settles the settings first, then the binding is turned to the
    // orientation, and staples and holes follow the binding last.
    page.Recheck();
    FitToOrientation(page);
    FitFinishingToBinding(page);
}

bool IsDuplexOffered(Dialog& page, const OptionRecord& mode) {
    // Only the entry with the keyword "Booklet" can be dropped, and only on NT 4 for a sheet that
    // is not of kind 0.
    return mode.szKeyword != "Booklet" || IsKind0Page(page.Context()) || !QueryOsVersion().IsNt4();
}

void OnDuplexStored(Dialog& page) {
    PublishDuplex(page);
    FitZoom(page);
}

void OnDuplexChanged(Dialog& page) {
    page.Recheck();
    FitToOrientation(page);
    GiveBookletBackCoverTheFrontTray(page);
}

void OnAdhesiveBindingChanged(Dialog& page) {
    page.Check(0);
    MarkFinisherConflicts(page);
}

OptionList BindingPositions(Dialog& page) {
    // Without bBindingEdge the model's own list serves for both orientations. With it the list
    // depends on the sheet's orientation, and a sheet that is neither portrait nor landscape gets
    // an empty list, which disables the control in ChoosesBinding.
    if (!page.Capabilities().bBindingEdge) return page.Capabilities().pBindingEdge_MFPList;
    switch (GetSheetOrientationClassCore(page.Settings())) {
        case SheetOrientation::Portrait: return page.Model().options["BindingEdgePortraitOptions"];
        case SheetOrientation::Landscape: return page.Model().options["BindingEdgeLandscapeOptions"];
        default: return {};
    }
}

std::wstring BindingText(Dialog& page, const OptionRecord& position) {
    // A model without bBindingEdge shows the text of the shared table, matched by keyword; a
    // position missing there keeps its own text.
    const OptionRecord* named = FindOption(page.Model().options["BindingPositionOptions"], position.szKeyword);
    return named && !page.Capabilities().bBindingEdge ? named->szText : position.szText;
}

void TakeListedBinding(Dialog& page) {
    const OptionList positions = BindingPositions(page);
    if (positions.empty()) return;
    // When the stored binding is not in the list, the entry selected in the combo box is taken, or
    // the first one if none is selected. The empty check above makes positions[0] valid.
    const OptionRecord* selected = GetSelectedOption(page.Window(), IDC_BINDING);
    page.Settings().nBinding = static_cast<uint8_t>((selected ? *selected : positions[0]).nValue);
}

bool ChoosesBinding(Dialog& page) {
    return !IsBooklet(page) && !BindingPositions(page).empty();
}

void OnBindingChanged(Dialog& page) {
    // Staples and holes come second because fitting to the orientation can still move the binding.
    FitToOrientation(page);
    FitFinishingToBinding(page);
}

void DropBindingMarginOfBooklet(Dialog& page) {
    // Clearing the switch also disables the margin's details button, which is enabled by bBinding
    // alone.
    if (IsBooklet(page) && page.Capabilities().bBindingShift) page.Settings().bBinding = 0;
}

// The fields that printing reads in place of those that the dialogs edit.
bool DerivePrintingValues(Dialog& page) {
    DocDMode& settings = page.Settings();
    // nNup keeps its value while N-up is off, so a poster value counts only together with bNup.
    const bool isPoster = settings.bNup && IsPosterNup(settings.nNup);
    // The plain values come first and the booklet and poster cases below overwrite them. A poster
    // never takes the N-up border chosen in the dialog.
    settings.bNupBorder = settings.bNup && !isPoster && settings.bNupBorder_ui;
    settings.byNupPages = 1;
    settings.byBookletOrder = kBookletLeft;
    settings.bPosterBorder = 0;
    // NT 4 keeps the plain values: one page per sheet, left booklet order and no poster border.
    if (QueryOsVersion().IsNt4()) return true;

    // A booklet with its border on ends with byNupPages 0 and bNupBorder 1, even if N-up has no
    // border.
    if (IsBooklet(page)) {
        settings.byBookletOrder = settings.nBookletOrder;
        settings.byNupPages = 0;
        if (settings.bBookletBorder) settings.bNupBorder = 1;
    }
    // Runs after the booklet case, so the poster decides bNupBorder. An nPosterMarginLine of 3
    // gives bPosterBorder 1 and bNupBorder 2; a value of 0 clears both.
    if (isPoster) {
        settings.bPosterBorder = settings.nPosterMarginLine != 0;
        settings.bNupBorder = settings.bPosterBorder ? kPosterLines : 0;
    }
    return true;
}

void OnDefaults(Dialog& page) {
    // These derived fields have no control that sets them directly, so they are put back here. On
    // NT 4 they are left alone, and DerivePrintingValues gives them fixed values there.
    if (!QueryOsVersion().IsNt4()) {
        DocDMode& settings = page.Settings();
        settings.byNupPages = page.Defaults().settings.byNupPages;
        settings.bPosterBorder = page.Defaults().settings.bPosterBorder;
        settings.byBookletOrder = kBookletLeft;
        settings.bNupBorder = 0;
    }
    SettleDefaults(page);
}

// The lists and details buttons follow the switch beside them. Switching the combination on or off
// needs a constraint pass and refits the finishing, while choosing another mode only refits to the
// orientation.
Rows ImpositionRows() {
    return {
        // The help file explains the N-up icon with the combination, and the rotation's icon with the N-up details.
        Check(IDC_NUP_ON, "Nup", DOC_FIELD(bNup))
            .StopIcon(IDC_NUP_STOP, 2010)
            .OnStored(PublishNup)
            .OnChanged(FitToOrientation)
            .Help(2025),
        NupRow().Also(DOC_FIELD(byNupPages)).EnabledIf(IsOn(DOC_FIELD(bNup))).Help(2020),
        PopupButton(IDC_NUP_DETAILS, "SetNupStyle", OpenNupStyleDlg).EnabledIf(IsOn(DOC_FIELD(bNup))).Help(2030),
        Check(IDC_COMBINATION_ON, "Combination", DOC_FIELD(bLayout))
            .StopIcon(IDC_COMBINATION_STOP)
            .OnStored(FitZoom)
            .OnChanged(OnCombinationSwitched)
            .Help(2010),
        Combo(IDC_COMBINATION, "Combination_op", DOC_FIELD(nLayoutMode),
              CapabilityList(&ModelCapabilities::pCombinationList))
            .Only(IsCombinationOffered)
            .PictureItems(CombinationPicture)
            .EnabledIf(IsOn(DOC_FIELD(bLayout)))
            .OnChanged(FitToOrientation)
            .Help(2010),
        Check(IDC_ROTATE, "Rotate180", DOC_FIELD(bRotate180)).StopIcon(IDC_ROTATE_STOP, 2030).Help(2040),
        Check(IDC_SKIP_BLANK, "SaveBlankPaper", DOC_FIELD(bStopBlankPaper)).StopIcon(IDC_SKIP_BLANK_STOP).Help(2050),
    };
}

// The duplex list steers the rest: choosing a booklet enables its details button and disables the
// binding list. The binding list is built anew from the orientation, and IfAbsent supplies a
// position when the stored one is not in it.
Rows BindingRows() {
    return {
        Combo(IDC_DUPLEX, "DoubleSides", DOC_FIELD(nDuplex), CapabilityList(&ModelCapabilities::pDoubleSidesList))
            .Only(IsDuplexOffered)
            .PictureItems(DuplexPicture)
            .Label(IDC_DUPLEX_LABEL)
            .StopIcon(IDC_DUPLEX_STOP)
            .OnStored(OnDuplexStored)
            .OnChanged(OnDuplexChanged)
            .Help(2060),
        PopupButton(IDC_BOOKLET_DETAILS, "DriverBooklet", OpenBookletStyleDlg).EnabledIf(IsBooklet).Help(2510),
        Check(IDC_ADHESIVE, "AdhesiveBind", DOC_FIELD(bMusenToji))
            .StopIcon(IDC_ADHESIVE_STOP)
            .HintPage(IDD_FINISHING)
            .OnStored(FitZoom)
            .OnChanged(OnAdhesiveBindingChanged)
            .Help(2555),
        Combo(IDC_BINDING, "BindingEdge", DOC_FIELD(nBinding), BindingPositions)
            .ItemText(BindingText)
            .IfAbsent(TakeListedBinding)
            .PictureItems(BindingPicture)
            .Label(IDC_BINDING_LABEL)
            .StopIcon(IDC_BINDING_STOP)
            .EnabledIf(ChoosesBinding)
            .OnChanged(OnBindingChanged)
            .Help(2520),
    };
}

// Each details button is enabled by its switch, apart from the print position, which has no
// switch. The binding margin is closed to a booklet, which is the negation of the test that opens
// the booklet details.
Rows ShiftRows() {
    return {
        Check(IDC_BIND_SHIFT, "BindingShift", DOC_FIELD(bBinding))
            .Also(DOC_FIELD(byBindingUnit))
            .StopIcon(IDC_BIND_SHIFT_STOP)
            .EnabledIf(std::not_fn(IsBooklet))
            .Help(2530),
        PopupButton(IDC_BIND_SHIFT_DETAILS, "SetBindingShift", OpenBindShiftDlg)
            .EnabledIf(IsOn(DOC_FIELD(bBinding)))
            .Help(2532),
        Check(IDC_IMAGE_SHIFT, "ImageShift", DOC_FIELD(bImgShift))
            .Also(DOC_FIELD(byImageShiftUnit))
            .StopIcon(IDC_IMAGE_SHIFT_STOP)
            .Help(2540),
        PopupButton(IDC_IMAGE_SHIFT_DETAILS, "SetImageShift", OpenImageShiftDlg)
            .EnabledIf(IsOn(DOC_FIELD(bImgShift)))
            .Help(2542),
        Check(IDC_TAB_IMAGE_SHIFT, "TABImageShift", DOC_FIELD(bTABImageShift))
            .HintPage(IDD_FINISHING)
            .OnChanged(MarkFinisherConflicts)
            .Help(12350),
        PopupButton(IDC_TAB_IMAGE_SHIFT_DETAILS, "SetTABImageShift", OpenTabImageShiftDlg)
            .ShowsLiveSettings()
            .EnabledIf(IsOn(DOC_FIELD(bTABImageShift)))
            .Help(12360),
        PopupButton(IDC_PRINT_POSITION, "PrintPositionSetting", OpenPrintPositionDlg)
            .StopIcon(IDC_PRINT_POSITION_STOP)
            .Help(2550),
    };
}

bool IsAvailable(Dialog& page, int controlId) {
    // The stop icon has no availability of its own and asks for that of the print position button.
    return IsTabControlAvailable(page, controlId == IDC_PRINT_POSITION_STOP ? IDC_PRINT_POSITION : controlId);
}

}  // namespace

const DialogDescriptor& LayoutPage() {
    // Built on the first call and shared by later ones, so it must hold nothing that belongs to
    // one sheet. The check after Defaults is turned off because SettleDefaults, called from
    // OnDefaults, makes its own pass between two fittings of staples and holes.
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_LAYOUT,
        .texts = "Property_2",
        .caption = "Prop_Layout",
        .helpTopic = 2000,
        .diagnosticName = L"Layout Tab",
        .logo = 2,
        .rows = ImpositionRows() + BindingRows() + ShiftRows() + ChapterRows(),
        .panes = DocumentPanes(),
        .opening = {.fits = {FitOpeningSettings}, .checkAfterFits = true},
        .page = {.destroyAnswer = true},
        .checkAfterDefaults = false,
        .isAvailable = IsAvailable,
        .onOpen = LimitChapterPages,
        .onUpdate = DropBindingMarginOfBooklet,
        .onDefaults = OnDefaults,
        .onAccept = DerivePrintingValues,
        // Of the popups, only that of the print position is locked; the others can be opened to look at.
        .locked = LockedWithPanes({IDC_NUP_ON, IDC_NUP, IDC_DUPLEX_LABEL, IDC_DUPLEX, IDC_ADHESIVE, IDC_BINDING_LABEL,
                                   IDC_BINDING, IDC_BIND_SHIFT, IDC_ROTATE, IDC_SKIP_BLANK, IDC_IMAGE_SHIFT,
                                   IDC_PRINT_POSITION, IDC_CHAPTERS, IDC_CHAPTER_PAGES_LABEL, IDC_CHAPTER_PAGES,
                                   IDC_TAB_IMAGE_SHIFT, IDC_DEFAULTS}),
    };
    return page;
}

}  // namespace orbelis::ui

// LayoutPage is handed over as a function, not called here. Unlike the procedures of the Finishing
// page, this one tests no variant key before it passes the message on.
extern "C" INT_PTR CALLBACK Prc_DocPaper2Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(orbelis::ui::LayoutPage, window, message, wParam, lParam);
}
