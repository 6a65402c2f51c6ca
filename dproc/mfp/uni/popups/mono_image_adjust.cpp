#include "dproc/mfp/uni/popups/mono_image_adjust.h"

#include <algorithm>
#include <array>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/mono_image_adjust.h"

namespace orbelis::ui {
namespace {

constexpr int kDensityOnly = 2;
constexpr int kWithoutDensity = 1;

// The controls of one group, in the order in which a group takes the places of another's.
struct Group {
    int label, trackbar, minimum, maximum, line, edit, spinner, unit;
};

constexpr Group kDensity{IDC_DENSITY_LABEL, IDC_DENSITY_TRACKBAR, IDC_DENSITY_MIN,     IDC_DENSITY_MAX,
                         IDC_DENSITY_LINE,  IDC_DENSITY,          IDC_DENSITY_SPINNER, IDC_DENSITY_UNIT};
constexpr Group kBrightness{IDC_BRIGHTNESS_LABEL, IDC_BRIGHTNESS_TRACKBAR, IDC_BRIGHTNESS_MIN,     IDC_BRIGHTNESS_MAX,
                            IDC_BRIGHTNESS_LINE,  IDC_BRIGHTNESS,          IDC_BRIGHTNESS_SPINNER, IDC_BRIGHTNESS_UNIT};
constexpr Group kContrast{IDC_CONTRAST_LABEL, IDC_CONTRAST_TRACKBAR, IDC_CONTRAST_MIN,     IDC_CONTRAST_MAX,
                          IDC_CONTRAST_LINE,  IDC_CONTRAST,          IDC_CONTRAST_SPINNER, IDC_CONTRAST_UNIT};

int DialogType() {
    return CurrentModel().pCapabilities->nColorAdjustType;
}

bool ShowsDensity(Dialog&) {
    return DialogType() != kWithoutDensity;
}

bool ShowsBrightnessAndContrast(Dialog&) {
    return DialogType() != kDensityOnly;
}

std::array<int, 8> Controls(const Group& group) {
    return {group.label, group.trackbar, group.minimum, group.maximum,
            group.line,  group.edit,     group.spinner, group.unit};
}

// Each control takes the other's left and top and keeps its size; a line keeps its left.
void MoveInto(HWND dialog, const Group& moved, const Group& place) {
    const auto from = Controls(moved);
    const auto to = Controls(place);
    for (size_t index = 0; index < from.size(); ++index) {
        RECT rect = GetDlgItemClientRect(dialog, from[index]);
        const RECT target = GetDlgItemClientRect(dialog, to[index]);
        const int left = from[index] == moved.line ? rect.left : target.left;
        OffsetRect(&rect, left - rect.left, target.top - rect.top);
        MoveDlgItem(dialog, from[index], rect);
    }
}

// Brings the foot of the dialog up under the last group that is shown.
// `kept` is the template's gap between the last line and the separator.
void CloseGap(HWND dialog, int lastLine, int kept) {
    const int shift =
        GetDlgItemClientRect(dialog, IDC_SEPARATOR).top - GetDlgItemClientRect(dialog, lastLine).top - kept;
    if (shift <= 0) return;
    for (const int id : {IDC_HINT_ICON, IDC_HINT_TEXT, IDC_SEPARATOR, IDOK, IDCANCEL, IDHELP, IDC_DEFAULTS}) {
        RECT place = GetDlgItemClientRect(dialog, id);
        OffsetRect(&place, 0, -shift);
        MoveDlgItem(dialog, id, place);
    }
    RECT frame = WindowRectOf(dialog);
    SetWindowPos(dialog, nullptr, 0, 0, Width(frame), Height(frame) - shift, SWP_NOMOVE | SWP_NOZORDER);
}

void ArrangeGroups(Dialog& dialog) {
    const HWND window = dialog.Window();
    ShowDlgItem(window, IDC_DENSITY_UNIT, false);
    // The line under the last group shown is the one over the buttons; a second would follow it at once.
    ShowDlgItem(window, IDC_SEPARATOR, false);
    const int kept = GetDlgItemClientRect(window, IDC_SEPARATOR).top - GetDlgItemClientRect(window, kContrast.line).top;
    if (DialogType() == kWithoutDensity) {
        MoveInto(window, kContrast, kBrightness);
        MoveInto(window, kBrightness, kDensity);
        // The contrast group now stands where the brightness group stood.
        CloseGap(window, kContrast.line, kept);
    } else if (DialogType() == kDensityOnly) {
        // Hidden before the hint area measures what stands beside it, which they no longer do.
        for (const Group& gone : {kBrightness, kContrast}) {
            for (const int id : Controls(gone)) ShowDlgItem(window, id, false);
        }
        CloseGap(window, kDensity.line, kept);
    }
}

Slider GroupRow(const Group& group, std::string_view feature, Setting setting, RangeSource range, int message,
                int helpTopic) {
    const LevelControls controls{group.label, group.trackbar, group.minimum, group.maximum,
                                 group.edit,  group.spinner,  group.line};
    return LevelSlider(controls, feature, setting, std::move(range), message).Help(helpTopic);
}

}  // namespace

const DialogDescriptor& MonoImageAdjustPopup() {
    static const DialogDescriptor popup{
        .id = IDD_MONO_IMAGE_ADJUST,
        .texts = "Dlg_ColorAdjust_T1",
        .helpTopic = 6152,
        .rows =
            {
                GroupRow(kDensity, "Dnst_Density", DOC_FIELD(nMonoDensity), GetDensityRange, kMessageDensityRange, 6201)
                    .ShownIf(ShowsDensity),
                GroupRow(
                    kBrightness, "ColAdj_Brightness", DOC_FIELD(nMonoBrightness),
                    [] { return GetBrightnessStepRange(1); }, kMessageBrightnessRange, 6200)
                    .With(IDC_BRIGHTNESS_UNIT, "ColAdj_Unit")
                    .ShownIf(ShowsBrightnessAndContrast),
                GroupRow(
                    kContrast, "ColAdj_Contrast", DOC_FIELD(nMonoContrast), [] { return GetContrastStepRange(1); },
                    kMessageContrastRange, 6210)
                    .With(IDC_CONTRAST_UNIT, "ColAdj_Unit")
                    .ShownIf(ShowsBrightnessAndContrast),
            },
        // Cancel leaves the three steps as the tab had them, even where the rules changed them on opening.
        .opening = {.cancelUndoesCheck = true},
        .extendedCombos = false,
        .onOpen = ArrangeGroups,
    };
    return popup;
}

INT_PTR CALLBACK MonoImageAdjustDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(MonoImageAdjustPopup, window, message, wParam, lParam);
}

INT_PTR OpenMonoImageAdjustDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_MONO_IMAGE_ADJUST, MonoImageAdjustDlgProc, context);
}

}  // namespace orbelis::ui
