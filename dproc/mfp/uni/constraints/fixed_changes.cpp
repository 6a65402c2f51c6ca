/*
 * Holds the built-in changes that follow from a change of one control, in two forms.
 * FixedChangeQuestions collects reasons and new values for the user to confirm, and it writes
 * nothing to the settings itself. SilentFixedChanges runs last, gathers its values in a list of
 * its own and applies them without asking. Some conditions, such as output paper that is too
 * large, are tested in both, so a conflict that no question covered is still settled at the end.
 */
#include <algorithm>

#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/finishing_checks.h"
#include "dproc/mfp/uni/constraints/fixed_checks.h"
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

/// A change of any other control raises none of the built-in questions.
constexpr int kQuestionControls[] = {1000, 1013, 1060, 1061, 1078, 1081, 1138, 1149, 1164, 1208, 1227, 1228,
                                     1230, 1610, 1779, 1833, 1871, 1872, 2189, 2190, 2266, 2583, 2585, 3168};

/// What the questions of one pass are collected in.
struct Proposal {
    // Adds the reason and the new value together, so that a question of this kind does not appear
    // without the change it announces.
    void Add(int reason, std::string_view feature, int value) const {
        question.Add(reason);
        pending.Set(pass.table[feature], value);
    }

    // References to the caller's objects, so a Proposal must not outlive the pass.
    // FixedChangeQuestions fills them by position, which ties the order of these members to its
    // braces.
    const Pass& pass;
    PendingValues& pending;
    ConstraintMessage& question;
};

bool IsChangeOfColorMode(const Pass& pass) {
    return pass.IsChangeOf("SelectColor") || pass.IsChangeOf("SelectColor_RB");
}

// Adds reasons but no pending value. Where secure print rules out hosting, it is
// SilentFixedChanges that sets EMFSpool to 0.
void WarnOfOldConnection(const Pass& pass, ConstraintMessage& question) {
    if (!pass.host.IsOldConnection() || !pass.devOption.EMFSpool) return;
    if (pass.IsChangeOf("EMFSpool") && pass.roles.hosting && pass.roles.copySecurity && pass.settings.bCopyProtect &&
        pass.settings.nCSE_CopyProtectOp == kCopySecurityPasswordCopy) {
        question.Add(kChangeMessageHostingEndsPasswordCopy);
    }
    const bool switchedOn =
        pass.IsChangeOf("FixSecurePrint") && pass.devOption.FixSecurePrint && pass.capabilities.nFixSecurePrint != 0;
    const bool installed =
        pass.roles.securePrintByOption && pass.HasDeviceOption("OpFixSecurePrint", "EnaOpFixSecurePrint");
    // Speaks only while no other reason has been collected, be it the one above or one from an
    // earlier step. Moving this call within FixedChangeQuestions would therefore change when the
    // text appears.
    if (!question.HasReason() && (switchedOn || installed)) question.Add(kChangeMessageSecurePrintEndsHosting);
}

/// A job that is rendered on the server cannot open a popup.
void EndPopupsOfHostedJobs(const Pass& pass, const Proposal& proposal) {
    if (!pass.IsHosted()) return;
    // This popup is given up when the user switches it on in a job that is already hosted. The two
    // further down are given up at the moment EMFSpool itself changes.
    if (pass.IsChangeOf("PopupUserSettingDlg") && pass.devOption.PopupUserSettingDlg && pass.host.splwow &&
        IsUiVariantKey("_PRP_CONFIG_TYPE2")) {
        proposal.Add(kChangeMessageHostingEndsSettingPopup, "PopupUserSettingDlg", 0);
    }
    if (!pass.IsChangeOf("EMFSpool")) return;
    if (pass.roles.verifiesUsers && pass.devOption.VerifyAuthentic)
        proposal.Add(kChangeMessageHostingEndsVerifying, "VerifyAuthentic", 0);
    if (pass.devOption.PopupAuthenticDlg) proposal.Add(kChangeMessageHostingEndsLogonPopup, "PopupAuthenticDlg", 0);
}

void FitLayoutAndPaper(const Pass& pass, const Proposal& proposal) {
    // A poster and a manual zoom exclude each other, and the control changed last wins. A new zoom
    // sets Nup to 0, whereas a new poster is turned into two-up and the zoom stays.
    if (pass.IsChangeOf("Zoom") && IsPosterWithManualZoom(pass)) proposal.Add(kChangeMessageZoomEndsPoster, "Nup", 0);
    if (pass.IsChangeOf("Nup") && IsPosterWithManualZoom(pass))
        proposal.Add(kChangeMessagePosterBecomesTwoUp, "Nup_op", kNup2);
    if (pass.IsChangeOf("Ovl_OtherPages") && HasSecondFormOnSomePages(pass)) {
        proposal.Add(kChangeMessageOverlayOnAllPagesNow, "Ovl_Pages", kOverlayOnAllPages);
    }
    if (pass.IsChangeOf("PaperSize") && IsOutPaperTooLarge(pass)) {
        // Gives a reason without a value; the call below adds the second reason and the one change
        // that goes with both.
        proposal.question.Add(pass.settings.nOutPaperSize == kOutPaperTwice ? kChangeMessageNotTwiceTheOriginal
                                                                            : kChangeMessageNotSameAsOriginal);
        proposal.Add(kChangeMessageOutPaperBecomesDefault, "OutPaperSize", pass.model.DocDModeDefault.nPaperSize);
    }
}

void FitDeviceOverlaysToResolution(const Pass& pass, const Proposal& proposal) {
    if (!pass.IsChangeOf("Resolution") || !IsRasterResolution(pass) ||
        pass.settings.nOverlay_Switch_op != kOverlayModeDevice)
        return;
    const DeviceOverlaySettings& overlays = pass.settings.DevOvlInfo;
    const bool front = overlays.bDevOvlSurfacePrint;
    // A back side that shares the front's overlay is left out here, since the questions about the
    // front already cover it.
    const bool back = overlays.bDevOvlBackPrint && !overlays.bDevOvlSameSurface;
    // The four tests are independent. A front overlay that is in full colour and lies in front
    // gives two reasons and two pending values, one for the colour and one for the placement.
    if (front && overlays.DevOvlSurface.nDevOvlColor == kDeviceOverlayFullColor) {
        proposal.Add(kChangeMessageFrontOverlayLosesColor, "DevOvlSurfaceSelColor", kDeviceOverlayAsRegistered);
    }
    if (back && overlays.DevOvlBack.nDevOvlColor == kDeviceOverlayFullColor) {
        proposal.Add(kChangeMessageBackOverlayLosesColor, "DevOvlBackSelColor", kDeviceOverlayAsRegistered);
    }
    if (front && overlays.DevOvlSurface.nDevOvlPlacement == kDeviceOverlayInFront) {
        proposal.Add(kChangeMessageFrontOverlayBlends, "DevOvlSurfaceSelPlacement", kDeviceOverlayBlended);
    }
    if (back && overlays.DevOvlBack.nDevOvlPlacement == kDeviceOverlayInFront) {
        proposal.Add(kChangeMessageBackOverlayBlends, "DevOvlBackSelPlacement", kDeviceOverlayBlended);
    }
}

}  // namespace

void FixedChangeQuestions(const Pass& pass, PendingValues& pending, ConstraintMessage& question) {
    // Nothing below runs for a control that is in neither list. A new question therefore also
    // needs the number of its control in kQuestionControls.
    if (std::ranges::count(kQuestionControls, pass.changedId) == 0 && !MovesBindingPosition(pass)) return;
    const Proposal proposal{pass, pending, question};
    // Comes first among the built-in questions, so a reason it adds also holds back the secure
    // print warning of the next call.
    FollowBindingPosition(pass, pending, question);
    WarnOfOldConnection(pass, question);
    EndPopupsOfHostedJobs(pass, proposal);
    FitLayoutAndPaper(pass, proposal);
    if (IsChangeOfColorMode(pass) && HasColorPatternWithoutColor(pass))
        proposal.Add(kChangeMessagePatternBecomesBlack, "CPE_CP_Color", kStampColorBlack);
    if (pass.changedId == control::kDeviceOptionValue && pass.HasDeviceOption("DevSingleSignOn", "DevSSO_Ena") &&
        !CanSignOnOnce(pass)) {
        proposal.Add(kChangeMessageSignOnEnds, "DevSingleSignOn", 0);
    }
    FitDeviceOverlaysToResolution(pass, proposal);
}

void SilentFixedChanges(const Pass& pass) {
    PendingValues pending;
    // Only collects. The tests below read the settings as they were before any of these changes,
    // whatever their order, until Apply writes the values at the end.
    const auto change = [&](std::string_view feature, int value) { pending.Set(pass.table[feature], value); };
    if (pass.host.IsOldConnection()) {
        if (pass.host.splwow && pass.IsHosted()) change("PerPageSetting", 0);
        if (IsFixSecurePrint(pass.capabilities, pass.devOption, *pass.model.pDeviceOptions)) change("EMFSpool", 0);
    }
    if (GetOverlayModeRefusal(pass, pass.settings.nOverlay_Switch_op) != 0) change("Overlay_Switch", kOverlayModeNone);
    // Unlike the question, this does not ask which control changed, so paper that became too large
    // in some other way is replaced as well.
    if (IsOutPaperTooLarge(pass)) change("OutPaperSize", pass.model.DocDModeDefault.nPaperSize);
    if (IsChangeOfColorMode(pass) && HasColorPatternWithoutColor(pass)) change("CPE_CP_Color", kStampColorBlack);
    pending.Apply(pass);
}

}  // namespace orbelis::ui
