/*
 * Works out the imageable area of a page in microns from the sheet's size and the margins in dots.
 * Both DEVMODE parts are checked before AdjustArea reads them; it then attaches the printer's
 * model, finds the paper, measures the sheet and takes the margins off. The adjusters for
 * compression and resolution check their arguments and change nothing.
 */
#include "cpsui/normal/ticket/mxdc_adjuster.h"

#include "base/guard.h"
#include "common/device_data/custom_paper_source.h"
#include "common/model/model_registry.h"
#include "common/paper/length_units.h"
#include "common/paper/paper_codes.h"
#include "cpsui/normal/ticket/devmode_check.h"

namespace orbelis::plugin {
namespace {

int DotsToMicrons(int dots, int dpi) {
    // At 600 dpi, 600 dots give 25400 microns. The division by dpi / 100 needs a resolution of at
    // least 100, and AdjustArea lets only two fixed ones through. The 64-bit product keeps large
    // dot counts from overflowing.
    return static_cast<int>(dots * int64_t{254} / (dpi / 100));
}

bool HasAllMargins(const qpd::Margins& margins) {
    return std::min({margins.left, margins.top, margins.right, margins.bottom}) >= 1;
}

// Without a margin, a dot that was rounded up would lie beside the sheet.
PaperMetrics RoundedDown(PaperMetrics sheet, int dpi) {
    // Sheet sizes are in hundredths of a millimetre, 2540 to the inch. A width of 21000 at 600 dpi
    // is 4960.6 dots and becomes 4960.
    sheet.widthDot = sheet.width * int64_t{dpi} / 2540;
    sheet.heightDot = sheet.height * int64_t{dpi} / 2540;
    return sheet;
}

RECTL AreaOf(const PaperMetrics& sheet, const qpd::Margins& margins, int dpi) {
    const auto microns = [&](int dots) { return DotsToMicrons(dots, dpi); };
    return {microns(margins.left), microns(margins.top), microns(sheet.widthDot) - microns(margins.right),
            microns(sheet.heightDot) - microns(margins.bottom)};
}

// The sheet's bottom edge is the top of a landscape page.
void TurnForLandscape(RECTL& area, const PaperMetrics& sheet, const qpd::Margins& margins, int dpi) {
    const int length = sheet.height * 10;
    if (MicronsToDots(length - area.bottom, dpi) == margins.bottom && MicronsToDots(area.left, dpi) == margins.left)
        return;
    // Mirrors the area top to bottom and keeps its height. On a sheet 297000 long, a top of 4000
    // and a bottom of 291000 become 6000 and 293000.
    area = {area.left, length - area.bottom, area.right, length - area.top};
}

HRESULT AdjustArea(HANDLE printer, const DEVMODEW& devMode, const DocDMode& settings, RECTL& area) {
    if (!AttachModelByPrinterHandle(printer)) return E_FAIL;
    const CDeviceDataModel& device = DeviceDataOf(CurrentModel());
    const DevicePapers& papers = device.Papers();
    const int dpi = devMode.dmPrintQuality;
    const int code = settings.nPaperSize;
    const bool isCustom = code == kPaperUser || IsServerFormCode(code);

    const auto* paper =
        FindBy(papers.Options(PaperList::Input), &CTicketOptionItem::value, isCustom ? kPaperUser : code);
    // For a paper that the model does not list, the caller's area stays as it came and the call
    // succeeds.
    if (!paper) return S_OK;
    // dmPrintQuality can also hold one of the negative quality codes, which are refused here
    // before they are used as a resolution.
    if (dpi != kStandardDpi && dpi != kHighDpi) return E_FAIL;
    const PaperMetrics* listed = papers.FindMetrics(PaperList::Input, paper->keyword, dpi);
    if (!listed) return S_OK;

    // The setting alone is not enough: the device must allow it, and this paper must have a
    // full-bleed name. Only then are the margins zero.
    const bool isFullBleed = settings.bFullBleed == 1 && device.IsValue("FullBleed", "Enable") &&
                             papers.GetFullBleedName(PaperList::Input, code);
    const qpd::Margins margins = isFullBleed ? qpd::Margins{} : listed->marginDots;

    std::optional<PaperMetrics> sheet = *listed;
    // The public fields are in tenths of a millimetre, so 2100 becomes 21000.
    if (code == kPaperUser) sheet = MeasurePaper(devMode.dmPaperWidth * 10, devMode.dmPaperLength * 10, dpi);
    if (IsServerFormCode(code)) {
        sheet = CCustomPaperSource(printer, device.GetPdlType()).GetPaperSize(code, PaperList::Input, dpi);
    }
    // A form that is no longer there has no size: an area measured from nothing would be no area of the page.
    if (!sheet) return E_FAIL;
    if (isCustom && !HasAllMargins(margins)) sheet = RoundedDown(*sheet, dpi);

    area = AreaOf(*sheet, margins, dpi);
    const auto widthLimit = device.GetCustomPaperWidthLimit();
    // The limit is in tenths of a millimetre. A sheet that reaches it gets an area as wide as the
    // limit, counted from the left margin: 2970 at 600 dpi is 7015 dots, or 296968 microns.
    if (isCustom && widthLimit && sheet->width >= *widthLimit * 10) {
        area.right = area.left + DotsToMicrons(dpi * *widthLimit / 254, dpi);
    }
    if (settings.nOrientation == kOrientationLandscape) TurnForLandscape(area, *sheet, margins, dpi);
    return S_OK;
}

// A size of 0 counts as not given, just like a null pointer.
HRESULT AcceptIfGiven(auto... arguments) {
    return (arguments && ...) ? S_OK : E_INVALIDARG;
}

}  // namespace

HRESULT CMxdcAdjuster::AdjustImageableArea(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode,
                                           DWORD privateSize, const void* privatePart, RECTL* area) noexcept {
    // This test must precede the cast below, which treats the private part as a whole DocDMode.
    if (!printer || !area || !IsUsableDevMode(devModeSize, devMode, privateSize, privatePart)) return E_INVALIDARG;
    return GuardResult(
        [&] { return AdjustArea(printer, *devMode, *static_cast<const DocDMode*>(privatePart), *area); });
}

HRESULT CMxdcAdjuster::AdjustImageCompression(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode,
                                              DWORD privateSize, const void* privatePart, LONG* compression) noexcept {
    return AcceptIfGiven(printer, devModeSize, devMode, privateSize, privatePart, compression);
}

HRESULT CMxdcAdjuster::AdjustDPI(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode, DWORD privateSize,
                                 const void* privatePart, LONG* dpi) noexcept {
    return AcceptIfGiven(printer, devModeSize, devMode, privateSize, privatePart, dpi);
}

}  // namespace orbelis::plugin
