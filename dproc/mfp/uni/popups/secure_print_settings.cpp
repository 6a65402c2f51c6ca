/*
 * Describes the printer's secure print options as a table of rows and leaves the running of the
 * popup to the frame. The open function starts the popup with a dialog procedure, and that
 * procedure hands each message on together with the function that gives the descriptor.
 * Capabilities of the model decide which rows are shown, and settings that are fixed decide which
 * of them can be edited. On opening, the band of a missing mode choice is folded away, and on OK
 * the three device options are stored from the controls.
 */
#include "dproc/mfp/uni/popups/secure_print_settings.h"

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/printer_option_rules.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/secure_print_settings.h"

namespace orbelis::ui {
namespace {

// The name is both the key of the row and what IsFixedSetting is asked about, so the two uses have
// to stay the same text.
constexpr std::string_view kFixSecurePrint = "FixSecurePrint";
constexpr std::string_view kModeChoice = "SecurePrintModeChoice";

// The condition keeps a view of the name, not a copy, and the descriptor keeps the condition until
// the program ends. Pass only text that lives as long, such as the literals above.
Condition Unless(std::string_view fixedName) {
    return [fixedName](Dialog& dialog) { return !IsFixedSetting(dialog, fixedName); };
}

// A job that a 32-bit program prints on a 64-bit system spools metafiles, and cannot ask the user.
bool MayAskUser(Dialog& dialog) {
    // Either fact alone leaves the check box enabled: a job that spools metafiles without splwow
    // may still ask.
    return !(SpoolsMetafiles(dialog) && GetHostEnvironment(dialog.Context()).splwow);
}

// Shared by the row's ShownIf and by FoldModeChoice, so the band is removed exactly when the row
// is hidden.
bool OffersModeChoice(Dialog& dialog) {
    return dialog.Capabilities().bSecurePrintModeChoice;
}

// Without the choice of the mode its band goes, so that no empty room stays over the buttons.
void FoldModeChoice(Dialog& dialog) {
    if (!OffersModeChoice(dialog)) RemoveDialogBand(dialog.Window(), IDC_SECURE_PRINT_MODE_LABEL, IDC_HINT_ICON);
}

}  // namespace

const DialogDescriptor& SecurePrintSettingPopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_SECURE_PRINT,
        .texts = "Dlg_SecurePrintSetting",
        .helpTopic = 8210,
        .rows =
            {
                Check(IDC_FIX_SECURE_PRINT, kFixSecurePrint, DEV_OPTION_FIELD(FixSecurePrint))
                    .StopIcon(IDC_FIX_SECURE_PRINT_STOP)
                    .Help(8087)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().nFixSecurePrint != 0; })
                    .EnabledIf(Unless(kFixSecurePrint))
                    .DefaultsIf(Unless(kFixSecurePrint)),
                Check(IDC_ASK_USER_SETTINGS, "PopupUserSettingDlg", DEV_OPTION_FIELD(PopupUserSettingDlg))
                    .StopIcon(IDC_ASK_USER_SETTINGS_STOP)
                    .Help(8088)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPopupUserSettingDlg; })
                    .EnabledIf(MayAskUser),
                Radios(kModeChoice, DEV_OPTION_FIELD(SecurePrintModeChoice),
                       {{IDC_SECURE_PRINT_MODE_ID, 0, "SecurePrintModeID", 8212},
                        {.id = IDC_SECURE_PRINT_MODE_PASSWORD,
                         .value = 1,
                         .option = "SecurePrintModeFull",
                         .helpTopic = 8213,
                         .showsOthers = true}})
                    .Label(IDC_SECURE_PRINT_MODE_LABEL)
                    .Help(8211)
                    .Commits(Commit::AtEnd)
                    .ShownIf(OffersModeChoice)
                    .EnabledIf(Unless(kModeChoice))
                    .DefaultsIf(Unless(kModeChoice)),
            },
        .extendedCombos = false,
        .onOpen = FoldModeChoice,
        .onAccept =
            [](Dialog& dialog) {
                // Any mode but the first is that of the password, hidden or fixed as well.
                StoreAsChecked(dialog, {&DevOption::FixSecurePrint, &DevOption::PopupUserSettingDlg,
                                        &DevOption::SecurePrintModeChoice});
                // Nothing is refused here, so OK goes through once the options are stored.
                return true;
            },
    };
    return popup;
}

INT_PTR CALLBACK SecurePrintSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(SecurePrintSettingPopup, window, message, wParam, lParam);
}

INT_PTR OpenSecurePrintSettingDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_SECURE_PRINT, SecurePrintSettingDlgProc, context);
}

}  // namespace orbelis::ui
