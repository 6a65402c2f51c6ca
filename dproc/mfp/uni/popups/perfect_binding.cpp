#include "dproc/mfp/uni/popups/perfect_binding.h"

#include <prsht.h>

#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/image_shift.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/perfect_binding.h"

namespace orbelis::ui {
namespace {

// The printed covers that wrap round the spine, and so need its width, come after this one.
constexpr int kLastFlatCover = 2;

bool WrapsSpine(Dialog& dialog) {
    return dialog.Settings().nCoverMode > kLastFlatCover;
}

// A cover check box whose byte really changes tells the sheet at once, which then offers to apply; a refused click
// and Defaults tell it nothing.
Check CoverCheck(int checkId, std::string_view feature, Setting setting, int topic) {
    return Check(checkId, feature, setting)
        .OnEdit([checkId, setting](Dialog& dialog) {
            const int before = setting.Get(dialog.Records());
            dialog.Change(checkId);
            if (setting.Get(dialog.Records()) != before) {
                PropSheet_Changed(GetParent(dialog.Window()), dialog.Window());
            }
        })
        .Help(topic);
}

}  // namespace

Number TenthMmWidth(int editId, std::string_view feature, Setting setting, RangeSource range, int rangeMessage) {
    return Number(editId, feature, setting, std::move(range), Unit::TenthMm)
        .Label(editId - 1)
        .Spinner(editId + 1)
        .RangeLabel(editId + 2, RangeText)
        .OnOutOfRange([rangeMessage](Dialog& dialog, const NumberScale& scale) {
            ShowLengthRangeMessage(dialog.Window(), rangeMessage, {scale.range.min / 10, scale.range.max / 10});
        })
        .KeepsMinus()
        .Commits(Commit::Unchecked);
}

const DialogDescriptor& PerfectBindingPopup() {
    static const DialogDescriptor popup{
        .id = IDD_PERFECT_BINDING,
        .texts = "Dlg_PerfectBinding",
        .helpTopic = 12370,
        .rows =
            {
                // OK checks only the spine width: a cover that the model's lists lack is kept.
                KeptWithoutSelection(
                    Combo(IDC_PB_COVER_MODE, "PBCoverMode", DOC_FIELD(nCoverMode), ModelOptions("PBCoverMode"))
                        .IconItems()
                        .Label(IDC_PB_COVER_MODE_LABEL)
                        .Help(12380)),
                KeptWithoutSelection(
                    Combo(IDC_PB_COVER_TRAY, "PBCoverTray", DOC_FIELD(nCoverTray), ModelOptions("PBCoverTray"))
                        .IconItems()
                        .Label(IDC_PB_COVER_TRAY_LABEL)
                        .Help(12390)),
                CoverCheck(IDC_PB_COVER_DUPLEX, "PBCoverDuplex", DOC_FIELD(bCoverDuplex), 12400),
                CoverCheck(IDC_PB_COVER_TRIM, "PBCoverTriming", DOC_FIELD(bCoverTrim), 12410),
                // A disabled width is not read, so a stored one out of range never keeps the popup open.
                TenthMmWidth(IDC_PB_SPINE, "PBSpinWidth", DOC_FIELD(nSpinWidth_mm),
                             ModelRange<&ModelRanges::PBSpinWidth>, kMessageSpineWidthRange)
                    .StopIcon(IDC_PB_SPINE_STOP)
                    .EnabledIf(WrapsSpine)
                    .Help(12420),
            },
        .opening = {.hint = false},
        // The spine width's label and range stay as the cover mode leaves them: only what changes a setting is locked.
        .locked = {{IDC_PB_COVER_MODE_LABEL, IDC_PB_COVER_MODE, IDC_PB_COVER_TRAY_LABEL, IDC_PB_COVER_TRAY,
                    IDC_PB_COVER_DUPLEX, IDC_PB_COVER_TRIM, IDC_PB_SPINE, IDC_PB_SPINE_SPINNER, IDC_DEFAULTS}},
    };
    return popup;
}

INT_PTR CALLBACK PerfectBindingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PerfectBindingPopup, window, message, wParam, lParam);
}

INT_PTR OpenPerfectBindingDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_PERFECT_BINDING, PerfectBindingDlgProc, context);
}

}  // namespace orbelis::ui
