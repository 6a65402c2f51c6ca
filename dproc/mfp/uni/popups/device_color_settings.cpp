#include "dproc/mfp/uni/popups/device_color_settings.h"

#include <algorithm>
#include <map>

#include "base/guard.h"
#include "common/dialogs/colour_variants.h"
#include "common/dialogs/controls.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/constraints/download_manager.h"
#include "dproc/mfp/uni/frame/combo_hooks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/device_drawn.h"
#include "dproc/mfp/uni/popups/profile_manager.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/colour_settings.h"

namespace orbelis::ui {
namespace {

// Sent to the popup when the profile manager has changed the registered profiles; the device library refills.
constexpr UINT kProfilesChanged = WM_USER + 100;

DeviceDrawn GraphicsRule(const ColourControl& control) {
    DeviceDrawn row(IDC_CS_GRAPH_AS_IMAGE, ControlType::RadioButton, control.feature);
    row.controls.front().option = "Graph_MatchImage";
    row.controls.front().textKey = control.textKey;
    const ColourControl& other = *FindColourControl(IDC_CS_GRAPH_AS_TEXT);
    row.controls.push_back({other.id, RowControl::Role::Input, other.textKey, {}, "Graph_MatchText"});
    return row;
}

AnyRow RowFor(const ColourControl& control) {
    switch (control.kind) {
        case ColourControlKind::Check:
            return DeviceDrawn(control.id, ControlType::CheckBox, control.feature).Text(control.textKey);
        case ColourControlKind::Radio: return GraphicsRule(control);
        case ColourControlKind::Button:
            return Caption(control.id, control.textKey)
                .ShownIf(ShownByDevice(control.id))
                .EnabledIf(EnabledByDevice(control.id));
        default:
            return DeviceDrawn(control.id, ControlType::DropDownList, control.feature)
                .With(control.label, control.labelTextKey);
    }
}

// The controls of the template, by the features that the rules speak of, and its headings.
Rows ColourRows(int templateId) {
    const ColourVariant& variant = *FindColourVariant(templateId, 0);
    Rows rows;
    for (const ColourHeading& heading : ColourHeadings()) {
        const auto under = [&](int id) {
            const ColourControl& control = *FindColourControl(id);
            return heading.object == ColourObject::None ? control.kind == ColourControlKind::Simulation
                                                        : control.object == heading.object;
        };
        if (std::ranges::any_of(variant.controls, under))
            rows.push_back(Caption(heading.id, heading.textKey).ShownIf(ShownByDevice(heading.id)));
    }
    for (const int id : variant.controls) {
        if (id != IDC_CS_GRAPH_AS_TEXT) rows.push_back(RowFor(*FindColourControl(id)));
    }
    return rows;
}

// By dialog type: the template on a page of the own block, and elsewhere.
struct Templates {
    int ownPage, otherPage;
};

const std::map<int, Templates> kTemplates = {
    {1, {IDD_COLOR_SETTINGS_T1_OWN, IDD_COLOR_SETTINGS_T1}}, {3, {IDD_COLOR_SETTINGS_T1_OWN, IDD_COLOR_SETTINGS_T3}},
    {4, {IDD_COLOR_SETTINGS_T4_OWN, IDD_COLOR_SETTINGS_T4}}, {5, {IDD_COLOR_SETTINGS_T5_OWN, IDD_COLOR_SETTINGS_T5}},
    {6, {IDD_COLOR_SETTINGS_T6_OWN, IDD_COLOR_SETTINGS_T6}}, {7, {IDD_COLOR_SETTINGS_T7_OWN, IDD_COLOR_SETTINGS_T7}},
};
constexpr Templates kOtherTypes = {IDD_COLOR_SETTINGS_OWN, IDD_COLOR_SETTINGS};

void StartDownloadManager(HWND popup) {
    if (!StartDLManager())
        ShowMessageBoxById(popup, kMessageJobCaption, kMessageDownloadManagerNotStarted, 0, MB_ICONWARNING);
}

void ManageProfiles(HWND popup, const PageContext* context) {
    if (OpenColorProfileDlg(popup, context) == IDOK) SendMessageW(popup, kProfilesChanged, 0, 0);
}

// What the device library leaves to the popup: the two buttons of the profiles.
bool AnswerProfileButtons(HWND window, int command) {
    const auto* context = reinterpret_cast<const PageContext*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!context) return false;
    switch (command) {
        case IDC_CS_DOWNLOAD: StartDownloadManager(window); return true;
        case IDC_CS_PROFILE_MANAGER: ManageProfiles(window, context); return true;
        default: return false;
    }
}

DialogDescriptor PopupOf(int templateId, bool ownPage) {
    return {.id = templateId,
            .texts = "Dlg_ColorSetting",
            .helpTopic = ownPage ? kColourOwnPageHelp : kColourSheetHelp,
            .rows = ColourRows(templateId),
            // The procedure gives the lists their keyboard interface before the device library sees a message.
            .extendedCombos = false};
}

const std::map<int, DialogDescriptor>& Popups() {
    static const std::map<int, DialogDescriptor> popups = [] {
        std::map<int, DialogDescriptor> all;
        const auto add = [&](const Templates& templates) {
            all.try_emplace(templates.ownPage, PopupOf(templates.ownPage, true));
            all.try_emplace(templates.otherPage, PopupOf(templates.otherPage, false));
        };
        for (const auto& [type, templates] : kTemplates) add(templates);
        add(kOtherTypes);
        return all;
    }();
    return popups;
}

// The one that was opened last: a popup of this kind is modal, and at most one is open.
int openedTemplate = 0;

const DialogDescriptor& OpenedPopup() {
    return Popups().at(openedTemplate);
}

// The device library opens, fills, checks and ends the popup, so the frame makes no dialog of it where the library
// is there: the lists' keyboard interface, before the library sees a message, and the profile buttons, which the
// library leaves alone, are answered here whichever of the two runs it.
INT_PTR CALLBACK DeviceColorSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guard(INT_PTR{FALSE}, [&] {
        ComboExtendedUiHook(window, message, wParam, lParam);
        const INT_PTR result = RunDialogMessage(OpenedPopup, window, message, wParam, lParam);
        if (message == WM_COMMAND && AnswerProfileButtons(window, LOWORD(wParam))) return INT_PTR{TRUE};
        return result;
    });
}

}  // namespace

int DeviceColorSettingTemplate(int dialogType, bool ownPage) {
    const auto found = kTemplates.find(dialogType);
    const Templates& templates = found == kTemplates.end() ? kOtherTypes : found->second;
    return ownPage ? templates.ownPage : templates.otherPage;
}

std::vector<const DialogDescriptor*> DeviceColorSettingPopups() {
    std::vector<const DialogDescriptor*> all;
    for (const auto& [id, popup] : Popups()) all.push_back(&popup);
    return all;
}

INT_PTR OpenDeviceColorSettingDlg(HWND parent, const PageContext* context) {
    openedTemplate =
        DeviceColorSettingTemplate(CurrentModel().pCapabilities->nColorSettingDlgType, IsKind0Page(context));
    return RunPopup(parent, openedTemplate, DeviceColorSettingDlgProc, context);
}

}  // namespace orbelis::ui
