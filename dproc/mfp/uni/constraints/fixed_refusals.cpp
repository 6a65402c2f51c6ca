/*
 * Refuses choices on conditions written in code: a reason goes into the message, and a mark in
 * pass.table flags an option that cannot be had now. FixedRefusalChecks runs the checks in turn
 * over one pass. The checks defined here give reasons for what was just chosen, but set marks
 * whatever was changed. Some of them only ever set a mark and never lift it, so ResetFixedMarks
 * has to come before them, not after. The predicates at the end hold conditions that the checks
 * share, and they judge the settings as they stand, without asking what changed.
 */
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/finishing_checks.h"
#include "dproc/mfp/uni/constraints/fixed_checks.h"
#include "dproc/mfp/uni/constraints/user_papers.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

using Header = ConstraintMessage::Header;

constexpr double kFirstSignOnVersion = 5;

constexpr std::string_view kPosterOptions[] = {"2x2", "3x3", "4x4"};
constexpr std::string_view kOverlayPageOptions[] = {"Ovl_FirstPage", "Ovl_EvenPage", "Ovl_OddPage",
                                                    "Ovl_FirstPageOnly"};

constexpr std::pair<std::string_view, std::string_view> kNotAtRasterResolution[] = {
    {"DevOvlSurfaceSelColor", "DevOvlSurfaceFull"},
    {"DevOvlSurfaceSelPlacement", "DevOvlSurfaceFront"},
    {"DevOvlBackSelColor", "DevOvlBackFull"},
    {"DevOvlBackSelPlacement", "DevOvlBackFront"},
};

// Both fields count: a poster value left in nNup means nothing while bNup is off.
bool IsPoster(const DocDMode& settings) {
    return settings.bNup && IsPosterNup(settings.nNup);
}

// A reason of 0 marks the options without telling the user anything. The marks are only set here,
// so a caller whose condition no longer holds does not lift them; that is left to ResetFixedMarks.
void ForbidPosters(const Pass& pass, ConstraintMessage& refusal, int reason) {
    if (reason != 0 && pass.IsChangeOf("Nup_op") && IsPoster(pass.settings)) refusal.Add(reason);
    for (const std::string_view poster : kPosterOptions) pass.table["Nup_op"].MarkOption(poster, true);
}

void ForbidDriverBooklet(const Pass& pass, ConstraintMessage& refusal, int reason) {
    if (!pass.roles.driverBooklet) return;
    if (pass.IsChangeOf("DoubleSides") && IsBookletDuplex(pass.settings.nDuplex)) refusal.Add(reason);
    pass.table["DoubleSides"].MarkOption("Booklet", true);
}

void CheckBookletAndPosters(const Pass& pass, ConstraintMessage& refusal) {
    // Example: on a raw-only printer with metafile spooling on and manual zoom, choosing the
    // driver's booklet gives two reasons, raw-only first and then the zoom. With spooling off the
    // zoom is not mentioned for the booklet, since the first reason already stands in the way.
    const bool manualZoom = !pass.settings.bScaleAuto;
    if (!pass.host.ownBlock) {
        const bool spoolsMetafiles = IsMetafileSpoolingOn(pass.context);
        // Raw-only is tested first and so wins over the spooling state. The 0 for a spooler that
        // takes metafiles makes the whole condition false, so nothing is forbidden in this branch.
        if (const int reason = pass.host.rawOnly ? kRefusalMessagePrinterIsRawOnly
                               : spoolsMetafiles ? 0
                                                 : kRefusalMessageNeedsMetafile) {
            ForbidPosters(pass, refusal, reason);
            ForbidDriverBooklet(pass, refusal, reason);
        }
        // A printer that takes raw data only is told of the zoom as well.
        if (spoolsMetafiles && manualZoom) ForbidDriverBooklet(pass, refusal, kRefusalMessageNeedsAutoZoom);
    }
    // Manual zoom rules posters out on any host, also with ownBlock set. Without the posters role
    // the options are still marked, but 0 keeps the message silent.
    if (manualZoom) ForbidPosters(pass, refusal, pass.roles.posters ? kRefusalMessageNeedsAutoZoom : 0);
}

void CheckPerPageEntry(const Pass& pass, ConstraintMessage& refusal) {
    if (pass.changedId != control::kPerPageColumn || !pass.facts.perPage) return;
    const ISPerPage& entry = pass.facts.perPage->workingCopy;
    // The page text must be exactly "1" for this print type: "1,3" is refused, and so is an empty
    // text.
    if (entry.nPrintType == kPageBlankFirst && TextOf(entry.szPageNumber) != L"1")
        refusal.Add(kRefusalMessageOnlyForFirstPage);
}

void CheckOverlayMode(const Pass& pass, ConstraintMessage& refusal) {
    const ConstraintFeature& modes = pass.table["Overlay_Switch"];
    // Only these two modes get a mark. The shared create mode is judged below, once it has been
    // chosen. Marks are only added here; ResetFixedMarks takes them off.
    for (const int mode : {kOverlayModeCreate, kOverlayModePrint}) {
        if (GetOverlayModeRefusal(pass, mode) != 0) modes.SetMark(mode, true);
    }
    if (pass.changed != &modes) return;

    const int mode = pass.settings.nOverlay_Switch_op;
    // The switch is asked before the folder, so at most one of these two reasons is given. The
    // general reasons for the mode follow in either case.
    if (mode == kOverlayModeCreateShared && !pass.devOption.Overlay_Shared) {
        refusal.Add(kRefusalMessageSharingIsOff);
    } else if (mode == kOverlayModeCreateShared && !IsOverlayShareFolderWritable(pass.devOption)) {
        refusal.Add(kRefusalMessageShareIsReadOnly, Header::Conflict);
    }
    for (const int reason : ListOverlayModeRefusals(pass, mode)) refusal.Add(reason);
}

void CheckOverlayPages(const Pass& pass, ConstraintMessage& refusal) {
    if (!pass.roles.twoForms) return;
    // The mark is written as true or false in each pass, so it goes away by itself when bEnable2p
    // is turned off and needs no reset.
    for (const std::string_view pages : kOverlayPageOptions)
        pass.table["Ovl_Pages"].MarkOption(pages, pass.settings.bEnable2p);
    if (pass.IsChangeOf("Ovl_Pages") && HasSecondFormOnSomePages(pass))
        refusal.Add(kRefusalMessageSecondFormNeedsAllPages);
}

void CheckCopyProtection(const Pass& pass, ConstraintMessage& refusal) {
    // All four conditions must hold before password copy is ruled out. The mark also needs copy
    // protection to be on, while the refusal looks only at the chosen operation.
    if (pass.roles.copySecurity && pass.host.IsOldConnection() && pass.IsHosted() && pass.host.splwow) {
        if (pass.settings.bCopyProtect) pass.table["CopyProtect_op"].MarkOption("CP_PasswordCopy", true);
        if (pass.IsChangeOf("CopyProtect_op") && pass.settings.nCSE_CopyProtectOp == kCopySecurityPasswordCopy) {
            refusal.Add(kRefusalMessageNotWhileHosted);
        }
    }
    // Stands apart from the host conditions above: the colour of the pattern is checked on any
    // host.
    if (pass.IsChangeOf("CPE_CP_Color") && HasColorPatternWithoutColor(pass))
        refusal.Add(kRefusalMessagePatternNeedsColor);
}

void CheckLargePaper(const Pass& pass, ConstraintMessage& refusal) {
    if (!pass.roles.largePaper) return;
    for (const std::string_view size : {"UsePaperSize", "PaperSizeTwice"}) {
        pass.table["OutPaperSize"].MarkOption(size, IsLargeInputPaper(pass.capabilities, pass.settings));
    }
    if (pass.IsChangeOf("OutPaperSize") && IsOutPaperTooLarge(pass))
        refusal.Add(kRefusalMessageOriginalTooLarge, Header::Conflict);
}

void ListMachinesThatSignOn(const Pass& pass, ConstraintMessage& refusal) {
    // Names the machines that would do, not those that fail: an entry of version 4 is passed over,
    // one of version 5 is listed. When none reaches it, nothing is added, which the caller detects
    // by the count.
    for (const OAPIVersionEntry& entry : ListOAPIVersions(pass.capabilities, *pass.model.pDeviceOptions)) {
        if (entry.version < kFirstSignOnVersion) continue;
        refusal.AddFormatted(
            entry.phase ? kRefusalMessageMachineAndPhaseFormat : kRefusalMessageMachineFormat,
            {std::wstring_view(entry.machine->szText), entry.phase ? entry.phase->szText.c_str() : L""});
    }
}

bool HasSignOnVersion(const Pass& pass) {
    return GetDeviceOAPIVersion(pass.capabilities, pass.devOption, *pass.model.pDeviceOptions) >= kFirstSignOnVersion;
}

void CheckSingleSignOn(const Pass& pass, ConstraintMessage& refusal) {
    if (!pass.deviceOption || pass.deviceOption->feature != "DevSingleSignOn") return;
    pass.deviceOption->MarkOption("DevSSO_Ena", !CanSignOnOnce(pass));
    if (!pass.HasDeviceOption("DevSingleSignOn", "DevSSO_Ena")) return;
    // The count taken here shows whether machines were listed. If they were, the missing server is
    // not mentioned as well; with a device that has the version, the list is skipped and the
    // server is the only thing left to check.
    const std::size_t given = refusal.Given();
    if (!HasSignOnVersion(pass)) ListMachinesThatSignOn(pass, refusal);
    if (refusal.Given() == given && !IsGeneralServerAuthOn(pass.devOption, *pass.model.pDeviceOptions))
        refusal.Add(kRefusalMessageSignOnNeedsServer);
}

void CheckAuthServer(const Pass& pass, ConstraintMessage& refusal) {
    if (!pass.roles.authServers) return;
    const bool byDeviceToo = IsEngineAndGeneralServerAuthOn(pass.devOption, *pass.model.pDeviceOptions);
    pass.table["ServerSetting"].MarkOption("Server101", !byDeviceToo);
    // The option is marked whenever byDeviceToo is false, but the reason is given only while
    // general server authentication is on.
    if (pass.IsChangeOf("ServerSetting") && pass.settings.nAuthServer == kAuthServerDevice && !byDeviceToo &&
        IsGeneralServerAuthOn(pass.devOption, *pass.model.pDeviceOptions)) {
        refusal.Add(kRefusalMessageDeviceIsNoServer);
    }
}

void ListResolutions(const std::vector<const ResolutionEntry*>& resolutions, ConstraintMessage& refusal) {
    for (const ResolutionEntry* resolution : resolutions)
        refusal.AddFormatted(kRefusalMessageResolutionFormat, {resolution->szText.c_str()});
}

// Only for a form that its list offers without having listed it: the form lists list every form that they show, so a
// form chosen from them never refuses here, whatever its class; a dialog that offers a form it cannot print names
// the form's class in its facts.
void CheckFormResolution(const Pass& pass, ConstraintMessage& refusal) {
    const bool formChosen = pass.changedId == control::kOverlayForms || pass.changedId == control::kOverlayFormsOfPopup;
    if (!pass.roles.hostOverlays || !formChosen || !pass.facts.unusableFormClass) return;
    const auto resolutions = ListResolutionsOfClass(pass.capabilities, *pass.facts.unusableFormClass);
    // With an empty list the user gets this one sentence without a header, and the call below adds
    // nothing. Otherwise the message consists of the resolutions that the form's class can use.
    if (resolutions.empty()) refusal.Add(kRefusalMessageFormHasNoResolution, Header::None);
    ListResolutions(resolutions, refusal);
}

void CheckRasterResolution(const Pass& pass, ConstraintMessage& refusal) {
    const bool raster = IsRasterResolution(pass);
    bool changed = false;
    bool chosen = false;
    // The loop has no early exit, because each of the four features must get its mark in each
    // pass, set or lifted, even when the refusal is already certain.
    for (const auto& [name, keyword] : kNotAtRasterResolution) {
        const ConstraintFeature& feature = pass.table[name];
        feature.MarkOption(keyword, raster);
        const OptionRecord* option = feature.FindOption(keyword);
        changed |= pass.changed == &feature;
        chosen |= option && option->nValue == feature.field.Read();
    }
    // The marks do not depend on the overlay mode, but the refusal does: it is given only in
    // kOverlayModeDevice. It lists the resolutions of the other classes, which are the ones the
    // user can change to.
    if (raster && changed && chosen && pass.settings.nOverlay_Switch_op == kOverlayModeDevice) {
        ListResolutions(ListResolutionsOfOtherClasses(pass.capabilities, kRasterResolution), refusal);
    }
}

}  // namespace

void FixedRefusalChecks(const Pass& pass, ConstraintMessage& refusal) {
    // The order here is the order in which reasons reach the message. A new check must have the
    // same signature, or the type of the list cannot be deduced.
    for (const auto check : {RefuseFinishingPosition, CheckBookletAndPosters, CheckPerPageEntry, CheckOverlayMode,
                             CheckOverlayPages, CheckLargePaper, CheckCopyProtection, CheckSingleSignOn,
                             CheckAuthServer, CheckFormResolution, CheckRasterResolution}) {
        check(pass, refusal);
    }
}

void ResetFixedMarks(const Pass& pass) {
    if (pass.roles.overlaySwitch) {
        for (const std::string_view mode : {"Ovl_Host_Create", "Ovl_Host_Print"})
            pass.table["Overlay_Switch"].MarkOption(mode, false);
    }
    if (pass.roles.copySecurity) pass.table["CopyProtect_op"].MarkOption("CP_PasswordCopy", false);
    // In a pass for a change, the booklet and poster marks stay as they were. If the zoom goes
    // from manual to automatic, for example, poster marks set earlier remain until a pass without
    // a change comes through here.
    if (pass.IsChange()) return;
    pass.table["DoubleSides"].MarkOption("Booklet", false);
    for (const std::string_view poster : kPosterOptions) pass.table["Nup_op"].MarkOption(poster, false);
}

bool IsPosterWithManualZoom(const Pass& pass) {
    return pass.roles.posters && IsPoster(pass.settings) && !pass.settings.bScaleAuto;
}

bool IsOutPaperTooLarge(const Pass& pass) {
    const int outPaper = pass.settings.nOutPaperSize;
    // Only the two sizes that depend on the original can be too large; with any other output size
    // the input paper does not matter.
    return pass.roles.largePaper && (outPaper == kOutPaperSameAsOriginal || outPaper == kOutPaperTwice) &&
           IsLargeInputPaper(pass.capabilities, pass.settings);
}

bool HasColorPatternWithoutColor(const Pass& pass) {
    const int mode = pass.settings.nColorMode;
    return pass.roles.driverCopyProtect && (mode == kColorModeGrayscale || mode == kColorModeTwoColors) &&
           pass.settings.nCPE_CP_Color != kStampColorBlack;
}

bool HasSecondFormOnSomePages(const Pass& pass) {
    return pass.roles.twoForms && pass.settings.bEnable2p && pass.settings.nOverlay != kOverlayOnAllPages;
}

bool IsRasterResolution(const Pass& pass) {
    const ResolutionEntry* resolution = FindSelectedResolution(pass.capabilities, pass.settings);
    // When no resolution is found the answer is false, and CheckRasterResolution then lifts its
    // marks.
    return resolution && EqualsNoCase(resolution->szKeyword, kRasterResolution);
}

bool CanSignOnOnce(const Pass& pass) {
    return HasSignOnVersion(pass) && IsGeneralServerAuthOn(pass.devOption, *pass.model.pDeviceOptions);
}

std::vector<int> ListOverlayModeRefusals(const Pass& pass, int overlayMode) {
    const HostEnvironment& host = pass.host;
    // An empty list means that the mode is allowed. Unless the role and all three host conditions
    // are there, nothing is held against any mode.
    if (!pass.roles.overlaySwitch || !host.ownBlock || !host.connection || !host.splwow) return {};
    if (overlayMode == kOverlayModeCreate || overlayMode == kOverlayModeCreateShared) {
        return !host.vista && pass.IsHosted() ? std::vector{kRefusalMessageNotWhileHosted} : std::vector<int>();
    }
    if (overlayMode != kOverlayModePrint) return {};
    // The user is told of everything that stands in the way, not only of the first.
    std::vector<int> reasons;
    if (pass.IsHosted()) reasons.push_back(kRefusalMessageNotWhileHosted);
    // Before Vista, being hosted is the only obstacle to printing. From Vista on the settings
    // count too: a hosted dialog with a watermark yields two reasons, hosting first.
    if (!host.vista) return reasons;
    if (pass.settings.bWmk) reasons.push_back(kRefusalMessageOverlayWithWatermark);
    // The separator and the tab pages are alternatives chosen by the UI variant, so a variant with
    // this key never has its per-page list examined.
    if (IsUiVariantKey("_PRP_COVER_TYPE1")) {
        if (pass.settings.CoverPrinter.bSeparator) reasons.push_back(kRefusalMessageOverlayWithSeparator);
    } else if (const InterSheetList* list = pass.PerPageListInUse(); list && HasMarkedInterSheetPage(*list, false)) {
        reasons.push_back(kRefusalMessageOverlayWithTabs);
    }
    return reasons;
}

int GetOverlayModeRefusal(const Pass& pass, int overlayMode) {
    const std::vector<int> reasons = ListOverlayModeRefusals(pass, overlayMode);
    // 0 stands for "allowed", so no reason may have the number 0.
    return reasons.empty() ? 0 : reasons.front();
}

}  // namespace orbelis::ui
