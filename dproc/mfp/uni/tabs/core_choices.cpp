/*
 * Pushes values one way, from the dialog's settings out to the public DEVMODE and to the option
 * items of the driver core's pages. The two targets are written separately: the DEVMODE takes
 * numeric codes, while an item is selected by parameter name, by text or by index. Where the
 * public DEVMODE is absent, or a value has no matching choice, that part is skipped and what was
 * there before stays.
 */
#include "dproc/mfp/uni/tabs/core_choices.h"

#include <optional>

#include "common/devmode/public_fields.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "common/paper/orientation.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/frame/core_items.h"
#include "platform/os_version.h"
#include "resources/string_ids.h"

namespace orbelis::ui {
namespace {

// The name of the item that the core of Windows NT 4 has in place of DMPUB_NUP.
constexpr WORD kPagesPerSheetItem = 464;

// Field is deduced from the member pointer, so the int is narrowed to the width of that member.
// The bits of dmFields are not touched here; PublishPaper, which has to change them, writes the
// DEVMODE itself.
template <class Field>
void SetPublicField(Dialog& dialog, Field DEVMODEW::*field, int value) {
    if (DEVMODEW* devMode = GetPagePublicDevMode(dialog.Context())) devMode->*field = static_cast<Field>(value);
}

// The core's item is matched by the option's text, not by its number. A value that the list lacks
// leaves the selection as it was.
void SelectByText(Dialog& dialog, BYTE publicId, OptionList options, int value) {
    if (const OptionRecord* option = FindOptionByValue(options, value)) {
        SetOptItemSelByParamName(dialog.Context(), publicId, option->szText.c_str());
    }
}

// The core's own duplex choice names the edge of the sheet that the pages turn about: that of a booklet too, whose
// sheets lie turned to its pages. The multifunction lines make a booklet that the model cannot make itself, and a
// perfect-bound book, by turning the sheets about their long edge. Nothing for a mode that the core has no name for.
std::optional<short> CoreDuplexOf(const ModelCapabilities& capabilities, const DocDMode& settings) {
    // Tested first, so that a one-sided perfect-bound book is still simplex and never reaches the
    // test for emulation.
    if (settings.nDuplex == kDuplexOneSided) return DMDUP_SIMPLEX;
    const int orientation = settings.nOrientation;
    const bool emulated = (IsBookletDuplex(settings.nDuplex) && !capabilities.bBookletPrint) ||
                          (settings.bMusenToji && capabilities.bAdhesiveBind);
    // Emulation comes before the short-edge tests: on a multifunction variant, a booklet that the
    // model cannot make gives DMDUP_VERTICAL even if those tests would hold for it.
    if ((IsMfpVariant() && emulated) || IsDuplexLongEdge(capabilities, orientation, settings) ||
        IsBookletLongEdge(capabilities, orientation, settings)) {
        return DMDUP_VERTICAL;
    }
    if (IsDuplexShortEdge(capabilities, orientation, settings) ||
        IsBookletShortEdge(capabilities, orientation, settings)) {
        return DMDUP_HORIZONTAL;
    }
    return std::nullopt;
}

// Any value other than the two edges gets the one-sided name. The buffer starts zeroed, so a
// string that fails to load gives an empty name.
std::wstring DuplexName(int publicDuplex) {
    const UINT id = publicDuplex == DMDUP_VERTICAL     ? IDS_CORE_LONG_EDGE
                    : publicDuplex == DMDUP_HORIZONTAL ? IDS_CORE_SHORT_EDGE
                                                       : IDS_CORE_ONE_SIDED;
    wchar_t name[64] = {};
    LoadStringW(GetImageResourceModule(), id, name, std::size(name));
    return name;
}

}  // namespace

void PublishOrientation(Dialog& dialog) {
    const int orientation = dialog.Settings().nOrientation;
    SetPublicField(dialog, &DEVMODEW::dmOrientation, orientation);
    // Every code other than portrait selects Landscape, while the DEVMODE above gets the code
    // itself.
    SetOptItemSelByParamName(dialog.Context(), DMPUB_ORIENTATION,
                             orientation == kOrientationPortrait ? L"Portrait" : L"Landscape");
}

void PublishPaper(Dialog& dialog) {
    const DocDMode& settings = dialog.Settings();
    const bool isUserSize = settings.nPaperSize == kPaperUser;
    OptionList papers = SheetLocal<SheetPaperLists>(dialog.Context()).papers;
    // The user-defined size is taken to be the last entry of the core's form list, so it is
    // selected by position and not looked up by text.
    if (isUserSize) {
        SetOptItemSelLast(dialog.Context(), DMPUB_FORMNAME);
    } else {
        SelectByText(dialog, DMPUB_FORMNAME, papers, settings.nPaperSize);
    }

    DEVMODEW* devMode = GetPagePublicDevMode(dialog.Context());
    // The item has been selected by now, so a missing DEVMODE costs only the fields below.
    if (!devMode) return;
    constexpr DWORD kSizeFields = DM_PAPERLENGTH | DM_PAPERWIDTH;
    // A set length or width bit overrides dmPaperSize. Both are therefore cleared for a listed
    // paper and set for a user size, so that going from a user size back to a listed one leaves no
    // stale dimensions in force. The width and length themselves are stored in either case.
    devMode->dmFields = (devMode->dmFields & ~kSizeFields) | DM_PAPERSIZE | (isUserSize ? kSizeFields : 0);
    devMode->dmPaperSize = settings.nPaperSize;
    devMode->dmPaperWidth = settings.sizPaper.cx;
    devMode->dmPaperLength = settings.sizPaper.cy;
}

void PublishTray(Dialog& dialog) {
    SetPublicField(dialog, &DEVMODEW::dmDefaultSource, dialog.Settings().nDefaultSource);
    SelectByText(dialog, DMPUB_DEFSOURCE, dialog.Capabilities().pInTrayList, dialog.Settings().nDefaultSource);
}

void PublishMediaType(Dialog& dialog) {
    SetPublicField(dialog, &DEVMODEW::dmMediaType, dialog.Settings().nMediaType);
    SelectByText(dialog, DMPUB_MEDIATYPE, dialog.Capabilities().pMediaTypeList, dialog.Settings().nMediaType);
}

void PublishCopies(Dialog& dialog) {
    SetPublicField(dialog, &DEVMODEW::dmCopies, dialog.Settings().nCopies);
    // Copies and collation share one core item: the number is its selection, and collation, in
    // PublishCollate, is its check mark.
    SetOptItemSelByPubId(dialog.Context(), DMPUB_COPIES_COLLATE, dialog.Settings().nCopies);
}

void PublishCollate(Dialog& dialog) {
    const bool collated = dialog.Settings().bCollate != 0;
    // On such a page neither the field nor the check mark is touched.
    if (IsKind0Page(dialog.Context())) return;
    SetPublicField(dialog, &DEVMODEW::dmCollate, collated ? DMCOLLATE_TRUE : DMCOLLATE_FALSE);
    SetOptItemChecked(dialog.Context(), DMPUB_COPIES_COLLATE, collated);
}

void PublishNup(Dialog& dialog) {
    // The core names its choices, and counts them, in the order of our codes.
    const int nup = EffectiveNup(dialog.Settings());
    // The code doubles as an offset from the string id of the normal layout: code 2 selects
    // IDS_CPSUI_NUP_NORMAL + 2, and index 2 in the NT 4 item. A code above kNup16 falls back to 0,
    // the normal layout.
    const int choice = nup <= kNup16 ? nup : 0;
    SetOptItemSelByParamName(dialog.Context(), DMPUB_NUP, MAKEINTRESOURCEW(IDS_CPSUI_NUP_NORMAL + choice));
    if (QueryOsVersion().IsNt4()) SetOptItemSelByName(dialog.Context(), MAKEINTRESOURCEW(kPagesPerSheetItem), choice);
}

void PublishDuplex(Dialog& dialog) {
    DEVMODEW* devMode = GetPagePublicDevMode(dialog.Context());
    if (!devMode || IsExcelJob(dialog.Printer())) return;
    SyncDevModeDuplex(dialog.Capabilities(), dialog.Settings(), *devMode);
    // Without a name for the mode the item keeps its selection, though the DEVMODE has already
    // been brought up to date.
    if (const auto duplex = CoreDuplexOf(dialog.Capabilities(), dialog.Settings())) {
        SetOptItemSelByParamName(dialog.Context(), DMPUB_DUPLEX, DuplexName(*duplex).c_str());
    }
}

void PublishColorAndQuality(Dialog& dialog) {
    const DocDMode& settings = dialog.Settings();
    const PageContext* context = dialog.Context();
    SetOptItemSelByPubId(context, DMPUB_ICMMETHOD, 0);
    // The stored intent counts from 1 and the core's choices from 0, so intent 1 selects choice 0.
    SetOptItemSelByPubId(context, DMPUB_ICMINTENT, settings.ColorICM.nIntent - 1);
    // Any nonzero font setting selects the same choice, 1.
    SetOptItemSelByPubId(context, DMPUB_TTOPTION, settings.nTTFont != 0 ? 1 : 0);
    SetOptItemSelByPubId(context, DMPUB_PRINTQUALITY, settings.byResolution);
}

}  // namespace orbelis::ui
