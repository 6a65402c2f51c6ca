/*
 * Describes two dialog pages row by row, each row bound to a field of the document settings, and
 * opens them for the tests. The order is fixed: the constraint engine is installed on the model
 * with the address of a page's descriptor, and only then does the sheet open the window, whose
 * procedure feeds that same descriptor to the message loop. The window handle stays in the
 * fixture, where the later queries for the page and its stop icons find it. Message boxes are
 * gathered on the side and handed out as plain text.
 */
#include "tests/dproc/mfp/uni/constraints/checked_page.h"

#include "base/encoding.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "resources/dialog_ids.h"

namespace orbelis::test {

using namespace ui;

// The descriptor is a function-local static because it is reached in two ways: Install gives its
// address to the engine, while CheckedPageProc passes the function itself. Both have to end at the
// same object, and it has to outlive the page.
const DialogDescriptor& CheckedPageDescriptor() {
    using Caps = ModelCapabilities;
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_LAYOUT,
        .texts = "Property_2",
        .rows =
            {
                Combo(IDC_T_PAPER, "PaperSize", DOC_FIELD(nPaperSize), CapabilityList(&Caps::pPaperSizeList)),
                Combo(IDC_T_MEDIA, "MediaType", DOC_FIELD(nMediaType), CapabilityList(&Caps::pMediaTypeList)),
                Combo(IDC_T_TRAY, "InTray", DOC_FIELD(nDefaultSource), CapabilityList(&Caps::pInTrayList))
                    .StopIcon(IDC_T_TRAY_STOP),
                Combo(IDC_T_SIDES, "DoubleSides", DOC_FIELD(nDuplex), CapabilityList(&Caps::pDoubleSidesList)),
                Combo(IDC_T_BINDING, "BindingEdge_MFP", DOC_FIELD(nBinding), ModelOptions("BindingPositionOptions")),
                Radios("Zoom", DOC_FIELD(bScaleAuto),
                       {{IDC_T_ZOOM_AUTO, 1, "ZoomAuto"}, {IDC_T_ZOOM_MANUAL, 0, "ZoomManual"}}),
                Number(IDC_T_COPIES, "Copies", DOC_FIELD(nCopies),
                       [] {
                           return ValueRange{1, 99};
                       })
                    .Spinner(IDC_T_COPIES_SPINNER),
                Check(IDC_T_NUP, "Nup", DOC_FIELD(bNup)),
                Combo(IDC_T_NUP_KIND, "Nup_op", DOC_FIELD(nNup), ModelOptions("NupOptionsNT4")),
                Check(IDC_T_STAPLE, "Staple", DOC_FIELD(bStaple)).StopIcon(IDC_T_STAPLE_STOP),
                Combo(IDC_T_STAPLE_POSITION, "Staple_op", DOC_FIELD(nStapleMode), CapabilityList(&Caps::pStapleList))
                    .StopIcon(IDC_T_STAPLE_STOP),
                Check(IDC_T_FOLDING, "Folding", DOC_FIELD(bFolding)).StopIcon(IDC_T_FOLDING_STOP),
                Check(IDC_T_PER_PAGE, "PerPageSetting", DOC_FIELD(CoverMFP.bUsePerPageSet)),
                Combo(IDC_T_OVERLAY_MODE, "Overlay_Switch", DOC_FIELD(nOverlay_Switch_op),
                      ModelOptions("Overlay_Switch")),
            },
    };
    return page;
}

namespace {

INT_PTR CALLBACK CheckedPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CheckedPageDescriptor, window, message, wParam, lParam);
}

// The only row ties icon 3289 to the notification checkbox. The other icons that the hint tests
// ask for have no row here and are looked up by their ids.
const DialogDescriptor& HintsPageDescriptor() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_T_HINTS,
        .texts = "Property_2",
        .rows = {Check(IDC_T_EMAIL_NOTIFY, "EmailNotify", DOC_FIELD(bEmailNotify)).StopIcon(3289)}};
    return page;
}

INT_PTR CALLBACK HintsPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(HintsPageDescriptor, window, message, wParam, lParam);
}

}  // namespace

// A test sets its rules before this runs. One that changes them later has to install again and
// reload the page.
void CheckedPage::Install() {
    InstallConstraintEngine(*model_, std::array{&CheckedPageDescriptor()});
}

DialogUser CheckedPage::Open() {
    Install();
    window_ = sheet_.OpenPage(GetModuleHandleW(nullptr), IDD_LAYOUT, CheckedPageProc);
    return DialogUser(window_);
}

// Does not go through Install, which would give the engine the descriptor of the other page.
void CheckedPage::OpenHints() {
    InstallConstraintEngine(*model_, std::array{&HintsPageDescriptor()});
    window_ = sheet_.OpenPage(GetModuleHandleW(nullptr), IDD_T_HINTS, HintsPageProc);
}

// Turns two names into numbers: the option's position in the model's list selects the slot of
// OptionIndex, and the slot takes the value's nValue, not its position among the values. Both
// names have to be in the model.
void CheckedPage::SetDeviceOption(std::string_view option, std::string_view value) {
    const DeviceOptionList& options = *model_->pDeviceOptions;
    const int index = FindDeviceOption(options, option).value();
    devOption_.OptionIndex[index] = FindOption(options[index].pValues, value)->nValue;
}

std::vector<std::string> CheckedPage::Boxes() {
    std::vector<std::string> texts;
    for (const std::wstring& text : boxes_.Take()) texts.push_back(ToAnsi(text));
    return texts;
}

// Visibility is tested first, so a hidden icon gives "off" without its entry being looked up. An
// icon that is on the screen must have an entry.
std::string CheckedPage::IconText(int iconId) const {
    return IsControlShown(GetDlgItem(window_, iconId)) ? ToAnsi(FindStopIcon(window_, iconId)->tipText) : "off";
}

}  // namespace orbelis::test
