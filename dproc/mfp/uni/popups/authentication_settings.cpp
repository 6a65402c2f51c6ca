/*
 * Describes the popup of the authentication checkboxes and opens it on the sheet's context. Its
 * rows edit fields of DevOption and are enabled through one test, MayAskUser, which the two boxes
 * for fixed credentials narrow further by the list of fixed settings. The same list keeps those
 * two boxes out of a reset to defaults. On opening, their group is folded away where the model
 * lacks it; on OK, the options are stored together.
 */
#include "dproc/mfp/uni/popups/authentication_settings.h"

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/printer_option_rules.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/authentication_settings.h"

namespace orbelis::ui {
namespace {

// Each name is used twice, as the row's name and as the key asked of IsFixedSetting, so both uses
// have to stay the same word.
constexpr std::string_view kFixUserName = "ChkFixUserName";
constexpr std::string_view kFixPassword = "ChkFixPassword";

// A job that spools metafiles cannot ask the user, so none of this applies to it.
bool MayAskUser(Dialog& dialog) {
    return !SpoolsMetafiles(dialog);
}

// Only where the job may ask the user does the list of fixed settings count.
Condition MayAskUnless(std::string_view fixedName) {
    // The closure keeps only a view of the name, so the characters must last as long as the
    // descriptor does; the constants above do.
    return [fixedName](Dialog& dialog) { return MayAskUser(dialog) && !IsFixedSetting(dialog, fixedName); };
}

bool FixesCredentials(Dialog& dialog) {
    return dialog.Capabilities().bFixUserNamePassword;
}

// Without the fixed user name and password their group goes, so that no empty room stays over the hint and buttons.
void FoldFixedCredentials(Dialog& dialog) {
    // ShownIf hides the group's controls; this takes out the space that they held, from the
    // caption down to the hint.
    if (!FixesCredentials(dialog)) RemoveDialogBand(dialog.Window(), IDC_FIXED_USER_LABEL, IDC_HINT_ICON);
}

}  // namespace

const DialogDescriptor& AuthenticSettingPopup() {
    // Two conditions guard each fixed box: EnabledIf stops the user, DefaultsIf stops a reset. The
    // second asks only the list of fixed settings, so a job that spools metafiles disables the
    // boxes without keeping them from their defaults.
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_FIXED_AUTHENTICATION,
        .texts = "Dlg_AuthenticSetting",
        .helpTopic = 8301,
        .rows =
            {
                Caption(IDC_AUTHENTICATION_LABEL, "AuthenticAtPrint").Help(8304),
                Check(IDC_VERIFY_AUTHENTICATION, "VerifyAuthentic", DEV_OPTION_FIELD(VerifyAuthentic))
                    .StopIcon(IDC_VERIFY_AUTHENTICATION_STOP)
                    .Help(8082)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bVerifyAuthentic; })
                    .EnabledIf(MayAskUser),
                Check(IDC_ASK_AUTHENTICATION, "PopupAuthenticDlg", DEV_OPTION_FIELD(PopupAuthenticDlg))
                    .StopIcon(IDC_ASK_AUTHENTICATION_STOP)
                    .Help(8084)
                    .EnabledIf(MayAskUser),
                Caption(IDC_FIXED_USER_LABEL, "AuthenticPermission")
                    .Help(8305)
                    .ShownIf(FixesCredentials)
                    .EnabledIf(MayAskUser),
                Check(IDC_FIXED_USER_NAME, kFixUserName, DEV_OPTION_FIELD(ChkFixUserName))
                    .StopIcon(IDC_FIXED_USER_NAME_STOP)
                    .Help(8302)
                    .ShownIf(FixesCredentials)
                    .EnabledIf(MayAskUnless(kFixUserName))
                    .DefaultsIf([](Dialog& dialog) { return !IsFixedSetting(dialog, kFixUserName); }),
                Check(IDC_FIXED_PASSWORD, kFixPassword, DEV_OPTION_FIELD(ChkFixPassword))
                    .Help(8303)
                    .ShownIf(FixesCredentials)
                    .EnabledIf(MayAskUnless(kFixPassword))
                    .DefaultsIf([](Dialog& dialog) { return !IsFixedSetting(dialog, kFixPassword); }),
            },
        .extendedCombos = false,
        .onOpen = FoldFixedCredentials,
        .onAccept =
            [](Dialog& dialog) {
                // All four options are named here, also the last two, whose rows are hidden on a
                // model without fixed credentials. A checkbox added above needs its field in this
                // list too.
                StoreAsChecked(dialog, {&DevOption::VerifyAuthentic, &DevOption::PopupAuthenticDlg,
                                        &DevOption::ChkFixUserName, &DevOption::ChkFixPassword});
                return true;
            },
    };
    return popup;
}

INT_PTR CALLBACK AuthenticSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(AuthenticSettingPopup, window, message, wParam, lParam);
}

INT_PTR OpenAuthenticSettingDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_FIXED_AUTHENTICATION, AuthenticSettingDlgProc, context);
}

}  // namespace orbelis::ui
