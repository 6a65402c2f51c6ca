/*
 * Builds the popup for N-up and poster printing as one table of rows, whose callbacks read the
 * dialog's settings afresh on each call. The chosen N-up steers the rest: storing it derives the
 * poster tile count and refits the page layout, and it decides whether the poster line or the page
 * order and border rows are shown. The picture callbacks turn option values into indexes of bitmap
 * strips, where sheet orientation selects between neighbouring pictures. NupRow is a function of
 * its own so that another page can build the same list.
 */
#include "dproc/mfp/uni/popups/nup_style.h"

#include "common/paper/orientation.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/tabs/core_choices.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/view/page_preview.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/nup_style.h"
#include "resources/tab_bitmap_ids.h"

namespace orbelis::ui {
namespace {

// Relies on the poster values being consecutive: kNupPoster2x2 gives 2, the next value 3, and so
// on. Anything that is no poster counts as 1.
int GetPosterTileCount(int nup) {
    return IsPosterNup(nup) ? nup - kNupPoster2x2 + 2 : 1;
}

// The tile count is derived from nNup here, so the two agree after a choice in this row.
// Publishing comes last, when count and layout already fit the new N-up.
void OnNupStored(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    settings.byPosterPages = static_cast<uint8_t>(GetPosterTileCount(settings.nNup));
    FitPageLayoutToOrientation(settings);
    PublishNup(dialog);
}

// The value 0 does not count as several pages, and neither does a poster, which spreads over tiles
// instead.
bool HasSeveralPages(Dialog& dialog) {
    return dialog.Settings().nNup != 0 && !IsPosterNup(dialog.Settings().nNup);
}

bool IsSheetLandscape(Dialog& dialog) {
    return GetNupOrientation(dialog.Capabilities(), dialog.Settings().nOrientation, dialog.Settings()) !=
           kOrientationPortrait;
}

// Ordinary N-ups hold two pictures each, the portrait one first: value 3 gives 6, or 7 in
// landscape. Values above kNup16 that are no posters fall back to picture 0. Posters start at 16,
// or at 22 when marked, which leaves room for three pairs before the marked ones. The second
// poster, marked and in landscape, is 22 + 2 + 1 = 25.
ItemPicture NupPicture(Dialog& dialog, const OptionRecord& nup) {
    constexpr int kFirstPoster = 16;
    constexpr int kFirstMarkedPoster = 22;
    const int landscape = dialog.Settings().nOrientation != kOrientationPortrait;
    if (!IsPosterNup(nup.nValue)) return {bitmaps::kNupStrip, nup.nValue <= kNup16 ? 2 * nup.nValue + landscape : 0};
    const bool marked = dialog.Settings().bNup && !HasNoPosterNupOption(dialog.Model());
    return {bitmaps::kNupStrip,
            (marked ? kFirstMarkedPoster : kFirstPoster) + 2 * (nup.nValue - kNupPoster2x2) + landscape};
}

// The orders on offer depend on how the pages lie on the sheet; any class other than stacked or
// grid gets the horizontal list.
OptionList PageOrders(Dialog& dialog) {
    FeatureTable& options = dialog.Model().options;
    switch (GetNupOrientationClass(dialog.Settings())) {
        case NupOrientationClass::Stacked: return options["NupStyleVerticalOptions"];
        case NupOrientationClass::Grid: return options["NupStyleCornerOptions"];
        default: return options["NupStyleHorizontalOptions"];
    }
}

// The table is indexed by the option's value, so its entries must stay in the order of those
// values. Its last four entries, 4, 8, 6 and 10, each leave the next number free for the picture
// of a turned sheet: 8 becomes 9. A value beyond the table gets picture 0, with nothing added.
ItemPicture OrderPicture(Dialog& dialog, const OptionRecord& order) {
    constexpr int kImageOfOrder[] = {1, 3, 0, 2, 4, 8, 6, 10};
    const size_t index = order.nValue;
    const bool turned = order.nValue >= kNupOrderUpperLeftRows &&
                        GetSheetOrientationClassCore(dialog.Settings()) != SheetOrientation::Portrait;
    return {bitmaps::kNupOrderStrip, index < std::size(kImageOfOrder) ? kImageOfOrder[index] + turned : 0};
}

// A frame uses pictures 0 and 1, any other border 2 and 3; the odd ones are for landscape.
ItemPicture BorderPicture(Dialog& dialog, const OptionRecord& border) {
    return {bitmaps::kNupBorderStrip, (border.nValue == kBorderFrame ? 0 : 2) + IsSheetLandscape(dialog)};
}

}  // namespace

Combo NupRow() {
    return Combo(IDC_NUP, "Nup_op", DOC_FIELD(nNup),
                 [](Dialog& dialog) { return OptionList(GetNupOptionList(dialog.Context())); })
        .Only([](Dialog& dialog, const OptionRecord& nup) {
            // Without poster support the poster values are left out of the list, while the
            // ordinary N-ups stay.
            return dialog.Capabilities().bPoster || !IsPosterNup(nup.nValue);
        })
        .PictureItems(NupPicture)
        .OnStored(OnNupStored)
        .OnChanged(FitToOrientation);
}

// The descriptor is built on the first call and then shared, so its callbacks must take everything
// from the Dialog they are given. The poster line uses the exact negation of HasSeveralPages, so
// it and the order and border rows are not shown together.
const DialogDescriptor& NupStylePopup() {
    static const DialogDescriptor popup{
        .id = IDD_NUP_STYLE,
        .texts = "Dlg_SetNupStyle",
        .helpTopic = 2200,
        .diagnosticName = L"Combination Details Dialog",
        .rows =
            {
                Picture(IDC_PREVIEW, DrawPopupPreview),
                NupRow().Label(IDC_NUP_LABEL, "Nup").StopIcon(IDC_NUP_STOP).Help(2230),
                Check(IDC_POSTER_MARGIN_LINE, "PosterMarginLine", DOC_FIELD(nPosterMarginLine))
                    .ShownIf(std::not_fn(HasSeveralPages))
                    .Help(2240),
                Combo(IDC_NUP_ORDER, "NupStyle", DOC_FIELD(nPageLayout), PageOrders)
                    .PictureItems(OrderPicture)
                    .Label(IDC_NUP_ORDER_LABEL)
                    .ShownIf(HasSeveralPages)
                    .OnStored(Fitting(FitPageLayoutToOrientation))
                    .Help(2210),
                Check(IDC_NUP_BORDER, "BorderLine", DOC_FIELD(bNupBorder_ui))
                    .StopIcon(IDC_NUP_BORDER_STOP)
                    .ShownIf(HasSeveralPages)
                    .Help(2220),
                Combo(IDC_NUP_BORDER_KIND, "BorderLine_op", DOC_FIELD(bPageBorder), ModelOptions("BorderLine_op"))
                    .PictureItems(BorderPicture)
                    .ShownIf(HasSeveralPages)
                    .EnabledIf(IsOn(DOC_FIELD(bNupBorder_ui)))
                    .Help(2220),
            },
        .opening = {.check = false,
                    .hint = false,
                    .fits = {Fitting(FitPageLayoutToOrientation)},
                    .cancelKeepsFits = true},
    };
    return popup;
}

INT_PTR CALLBACK SetNupStyleDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(NupStylePopup, window, message, wParam, lParam);
}

INT_PTR OpenNupStyleDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_NUP_STYLE, SetNupStyleDlgProc, context);
}

}  // namespace orbelis::ui
