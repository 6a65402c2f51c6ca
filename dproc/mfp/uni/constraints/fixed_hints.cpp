#include "dproc/mfp/uni/constraints/fixed_hints.h"

#include <algorithm>

#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/ui_variants.h"
#include "common/paper/tray_media.h"
#include "common/records/option_values.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/icon_text.h"
#include "dproc/mfp/uni/frame/folders.h"

namespace orbelis::ui {
namespace {

using P = const Pass&;

constexpr IconSection kNote{2, 0x2};
constexpr IconSection kAuthenticationNote{2, 0x4};
constexpr IconSection kLostByHosting{6, 0x20};
constexpr IconSection kOutputMethodNote{8, 0x80};
constexpr IconSection kOldConnectionNote{9, 0x100};

// Lists of watermarks, forms and favourites alike.
constexpr size_t kMaxShared = kMaxPublicWatermarks;
constexpr size_t kMaxOwn = kMaxPrivateWatermarks;

struct InterleavePermission {
    bool granted = true;
};

bool IsColorMfp() {
    return IsUiVariantKey("_PRP_QUALTY_MFP_C");
}
bool IsColorVariant() {
    return IsColorMfp() || IsUiVariantKey("_PRP_QUALTY_PRN_C");
}
bool HasOtherTab() {
    return IsUiVariantKey("OTHERTAB_ENABLE");
}

bool ChoseGray(P p) {
    return !p.host.mono && p.settings.nColorMode == kColorModeGrayscale;
}
bool IsBooklet(P p) {
    return IsBookletDuplex(p.settings.nDuplex);
}
bool IsOneSided(P p) {
    return p.settings.nDuplex == kDuplexOneSided;
}
bool MakesBooklet(P p) {
    return p.roles.driverBooklet && IsBooklet(p) && !p.table["DoubleSides"].IsMarked(kDuplexBooklet);
}
bool IsExcelJob(P p) {
    return HasOtherTab() && p.host.excel && p.sheet.excelJobCtrl == 1;
}
bool IsInShell(P p) {
    return p.host.splwow || p.host.explorer;
}
bool IsOldConnectionInShell(P p) {
    return p.host.IsOldConnection() && IsInShell(p);
}
bool IsEditingOption(P p, std::string_view option) {
    return p.deviceOption && p.deviceOption->feature == option;
}
bool AuthenticatesUsers(P p) {
    return !IsDeviceUserAuthDisabled(p.devOption, *p.model.pDeviceOptions);
}
bool ListsHostingLosses(P p) {
    return p.roles.hosting && p.host.ownBlock;
}
bool CannotReachShare(P p) {
    return IsOverlayShareOn(p.devOption) && !IsOverlayShareFolderAccessible(p.devOption);
}
bool CannotWriteShare(P p) {
    return IsOverlayShareOn(p.devOption) && !IsOverlayShareFolderWritable(p.devOption);
}
bool PrintsHostOverlay(P p) {
    return p.roles.overlaySwitch && p.settings.nOverlay_Switch_op == kOverlayModePrint;
}

bool HasNoForm(P p) {
    return p.lists.FormCount() == 0 ||
           ((p.settings.bOverlay || PrintsHostOverlay(p)) && p.settings.nFormListPos == kNoForm);
}

bool PutsDeviceOverlayInFront(P p, bool printed, const DeviceOverlaySide& side) {
    return IsMfpVariant() && p.roles.overlaySwitch && p.host.ownBlock &&
           p.settings.nOverlay_Switch_op == kOverlayModeDevice && printed &&
           side.nDevOvlPlacement == kDeviceOverlayInFront;
}

bool NamesUsersOrAccounts(P p) {
    const DeviceOptionList& options = *p.model.pDeviceOptions;
    return p.HasDeviceOption("DevUserAuthentication", "DevUserAuthentic_Engin") ||
           IsGeneralServerAuthOn(p.devOption, options) || IsAccountTrackOn(p.capabilities, p.devOption, options);
}

bool FixesCredentials(P p) {
    return p.settings.nUserType == kUserRegistered && p.roles.userAuthentication && p.roles.fixedCredentials &&
           IsEngineAndGeneralServerAuthOn(p.devOption, *p.model.pDeviceOptions);
}

bool OffersAuthenticator(P p, std::string_view kind) {
    return p.roles.choosesAuthenticator && HasDeviceAuthValue(*p.model.pDeviceOptions, kind);
}

EditedList ListOf(P p) {
    return p.facts.list.value_or(EditedList());
}
bool HasSharedSelection(P p) {
    return ListOf(p).selection && ListOf(p).selection->shared;
}
bool HasPredefinedSelection(P p) {
    return ListOf(p).selection && ListOf(p).selection->predefined;
}
bool MayNotEditSelection(P p) {
    return !p.host.administrator && HasSharedSelection(p) && !HasPredefinedSelection(p);
}

constexpr int If(bool condition, int text, int otherwise = 0) {
    return condition ? text : otherwise;
}

int WhyNoMoreWatermarks(P p) {
    if (ListOf(p).ownCount < kMaxOwn) return 0;
    return p.host.administrator ? If(ListOf(p).sharedCount >= kMaxShared, 182) : 183;
}

int WhyWatermarkSharingIsSet(P p) {
    if (!p.host.administrator) return 20;
    if (!HasSharedSelection(p) && ListOf(p).sharedCount >= kMaxShared) return 22;
    if (HasPredefinedSelection(p)) return 186;
    // A full list of one's own leaves only the shared one, whatever is selected.
    return If(ListOf(p).ownCount >= kMaxOwn, 21);
}

int WhySelectionSharingIsSet(P p) {
    if (!ListOf(p).selection) return 0;
    if (!p.host.administrator) return If(HasSharedSelection(p), 20);
    if (HasSharedSelection(p)) return If(ListOf(p).ownCount >= kMaxShared, 22);
    return If(!HasPredefinedSelection(p) && ListOf(p).sharedCount >= kMaxOwn, 21);
}

int WhyNewFavoriteSharingIsSet(P p) {
    if (!p.host.administrator) return 20;
    return ListOf(p).sharedCount >= kMaxShared ? 22 : If(ListOf(p).ownCount >= kMaxOwn, 21);
}

int OfOverlayInGray(P p) {
    if (!IsColorVariant() || !ChoseGray(p)) return 0;
    return p.roles.driverBooklet ? If(!IsBooklet(p) || HasNoForm(p), 156) : 155;
}

int OfWatermarkInGray(P p) {
    if (p.facts.watermarkLimit || !IsColorVariant() || !ChoseGray(p)) return 0;
    return p.roles.driverBooklet ? If(p.host.ownBlock || !IsBooklet(p), 153) : 152;
}

int OfSingleSignOn(P p) {
    const DeviceOptionList& options = *p.model.pDeviceOptions;
    if (!IsGeneralServerAuthOn(p.devOption, options)) return 0;
    const bool hasCredentials = p.settings.szUserName[0] && !p.settings.UserPassword.Stored().empty();
    return IsSingleSignOnOn(p.devOption, options) && hasCredentials ? 298 : 333;
}

/// Switches its icons on with the text of ToolChipStr that it answers; 0 for none. A text may show the shared folder.
struct FixedHint {
    std::initializer_list<int> iconIds;
    int (*text)(P);
    IconSection section = kNoSection;
};

const FixedHint kFixedHints[] = {
    // Paper and layout
    {{1108}, [](P p) { return If(p.roles.traySettings && p.settings.nDefaultSource != kTrayAuto, 40); }},
    {{1153},
     [](P p) {
         return If(p.roles.bookletCovers && MakesBooklet(p) && p.settings.bFrontCover && p.settings.bBackCover, 131);
     }},
    {{1399}, [](P p) { return If(IsOneSided(p), 91, If(p.settings.bBindingSame, 90)); }},
    {{1425},
     [](P p) {
         return If(IsOneSided(p), 101, If(p.settings.bImgShiftBackAuto && !IsUiVariantKey("_DLG_IMGSHIFT_TYPE1"), 100));
     }},
    {{2223}, [](P p) { return If(MakesBooklet(p), 73); }},
    {{2224}, [](P p) { return If(MakesBooklet(p), 74); }},
    {{1548}, [](P p) { return If(ListOf(p).ownCount + IsMfpVariant() >= kMaxCustomPapers, 292); }},
    {{2563}, [](P p) { return If(p.table.IsRestricted(2555, 2551), 170, 171); }},

    // Watermarks, favourites and forms in their lists
    {{2216}, OfWatermarkInGray},
    {{2217}, WhyNoMoreWatermarks},
    {{2218}, [](P p) { return If(MayNotEditSelection(p), 184, If(HasPredefinedSelection(p), 185)); }},
    {{2219}, WhyWatermarkSharingIsSet},
    {{2547}, [](P p) { return If(MayNotEditSelection(p), 151); }},
    {{1927}, WhySelectionSharingIsSet},
    {{1929}, [](P p) { return If(ListOf(p).sharedCount >= kMaxOwn, 4); }},
    {{1995}, WhyNewFavoriteSharingIsSet},

    // Overlays
    {{1192}, [](P p) { return If(p.roles.overlayDownloads && !p.roles.hostOverlays && !p.host.downloadManager, 205); }},
    {{1219}, OfOverlayInGray},
    {{1219}, [](P p) { return If(HasNoForm(p), 158, If(p.roles.driverBooklet && IsBooklet(p), 157)); }},
    {{3105, 3294}, [](P p) { return If(CannotReachShare(p), 336); }},
    {{3105}, [](P p) { return If(PrintsHostOverlay(p) && !p.roles.driverBooklet && ChoseGray(p), 155); }},
    {{3105}, [](P p) { return If(PrintsHostOverlay(p) && HasNoForm(p), 323); }},
    {{3286}, [](P p) { return If(CannotWriteShare(p), 334); }},
    {{3259},
     [](P p) {
         return If(PutsDeviceOverlayInFront(p, p.settings.DevOvlInfo.bDevOvlSurfacePrint,
                                            p.settings.DevOvlInfo.DevOvlSurface),
                   328);
     },
     kNote},
    {{3260},
     [](P p) {
         return If(
             PutsDeviceOverlayInFront(p, p.settings.DevOvlInfo.bDevOvlBackPrint, p.settings.DevOvlInfo.DevOvlBack),
             328);
     },
     kNote},

    // Stamps
    {{2191}, [](P p) { return If(p.roles.copyProtect && p.settings.bCopyProtect, 160); }},
    {{2191}, [](P p) { return If(p.roles.driverCopyProtect && IsOldConnectionInShell(p), 311); }},
    {{2192, 2195}, [](P p) { return If(p.roles.dateAndPageStamps && p.settings.DateTimePageNo.bDateTime, 161); }},
    {{2193, 2196}, [](P p) { return If(p.roles.dateAndPageStamps && p.settings.DateTimePageNo.bPageNo, 162); }},
    {{2194}, [](P p) { return If(p.roles.headerFooter && p.settings.bHeadFooter, 163); }},
    {{3179},
     [](P p) { return If(p.roles.copySecurity && p.settings.nCSE_CopyProtectOp != kCopySecurityPasswordCopy, 230); },
     kNotAvailable},
    {{3205, 3208, 3221},
     [](P p) { return If(p.roles.copySecurity && p.settings.nCSE_CopyProtectOp == kCopySecurityRepeatedStamp, 231); },
     kNote},

    // Colour and quality
    {{1119},
     [](P p) {
         return If(p.settings.nColorMatch != kColorMatchCustom,
                   If(p.host.ownBlock, 252, If(p.settings.nColorMatch != kColorMatchIcm, 251)));
     }},
    {{1297}, [](P p) { return If(IsExcelJob(p) && !p.table["Resolution"].IsRestricted(), 253); }},
    {{2220}, [](P p) { return If(p.roles.twoColors && p.settings.nColorMode != kColorModeTwoColors, 250); }},
    {{2221},
     [](P p) {
         return If(p.settings.ColorAdjustMFP.nMatchSettings == kAdjustEachObject &&
                       p.settings.ColorAdjustMFP.nMatchType == kObjectText && !IsUiVariantKey("_DLG_CLRADJ_TYPE1"),
                   270);
     }},
    {{2280}, [](P p) { return If(p.roles.colorSelectable && IsExcelJob(p), 255); }},
    {{2544},
     [](P p) { return If(p.host.ownBlock && p.roles.imageCompression && IsColorMfp() && ChoseGray(p), 254); },
     kNote},
    {{3159},
     [](P p) { return If(!p.host.ownBlock && p.roles.autoTrapping && IsColorMfp() && ChoseGray(p), 254); },
     kNote},
    {{3160},
     [](P p) { return If(!p.host.ownBlock && p.roles.blackOverPrint && IsColorMfp() && ChoseGray(p), 254); },
     kNote},
    {{3349}, [](P p) { return If(p.roles.roundOffColor && p.settings.nColorMode != kColorModeFull, 350); }},

    // The program that prints
    {{2260}, [](P p) { return If(IsExcelJob(p), 41); }},
    {{2262, 2264}, [](P p) { return If(HasOtherTab() && IsInShell(p), 311); }},
    {{2264}, [](P p) { return If(HasOtherTab(), If(p.host.explorer, 301, 300)); }},
    {{2501},
     [](P p) {
         // As this pass leaves it: the frame enables the control only after the pass.
         return If(HasOtherTab() && p.roles.emailNotify && !p.table.IsRestricted(p.dialogId, control::kEmailNotify),
                   301);
     }},
    {{2523}, [](P p) { return If(IsOldConnectionInShell(p), 311); }},
    {{2532},
     [](P p) {
         return If(p.roles.hosting && p.capabilities.bPerPageSetting && !IsUiVariantKey("_PRP_COVER_TYPE1") &&
                       IsOldConnectionInShell(p),
                   311);
     }},
    {{1158},
     [](P p) {
         return If(p.roles.driverSeparator && IsUiVariantKey("_PRP_COVER_TYPE1") && IsOldConnectionInShell(p), 311);
     }},
    {{3434}, [](P p) { return If(p.roles.printPreview && !p.host.netFramework3, 348); }},
    {{2222}, [](P p) { return If(!p.devOption.Lumeview && !p.sheet.deviceAddress[0], 282); }},

    // Jobs that are rendered on the server
    {{2214}, [](P p) { return If(p.IsHosted() && p.host.IsOldConnection() && p.host.splwow, 304); }, kNotAvailable},
    {{2534},
     [](P p) { return If(p.IsHosted() && p.roles.verifiesUsers && !IsUiVariantKey("_PRP_CONFIG_TYPE1"), 304); },
     kNotAvailable},
    {{2535, 3318}, [](P p) { return If(p.IsHosted() && !IsUiVariantKey("_PRP_CONFIG_TYPE1"), 304); }, kNotAvailable},
    {{2586},
     [](P p) { return If(p.IsHosted() && p.host.splwow && IsUiVariantKey("_PRP_CONFIG_TYPE2"), 304); },
     kNotAvailable},
    {{2504}, [](P p) { return If(p.IsHosted() && NamesUsersOrAccounts(p), 315); }, kNote},
    {{1140},
     [](P p) { return If(p.IsHosted() && p.host.IsOldConnection() && p.devOption.OutputMethodPreserve, 315); },
     kOutputMethodNote},
    {{2502},
     [](P p) {
         return If(ListsHostingLosses(p) &&
                       (IsEditingOption(p, "DevUserAuthentication") || IsEditingOption(p, "DevAccountTrack")),
                   315);
     },
     kNote},
    {{2503}, [](P p) { return If(ListsHostingLosses(p), 316); }, kLostByHosting},
    {{2503}, [](P p) { return If(ListsHostingLosses(p), 317); }, kLostByHosting},
    {{2503}, [](P p) { return If(ListsHostingLosses(p) && p.roles.userSettingPopup, 318); }, kLostByHosting},
    {{2503}, [](P p) { return If(ListsHostingLosses(p) && p.roles.verifiesUsers, 319); }, kLostByHosting},
    {{2503},
     [](P p) { return If(p.roles.hosting && p.host.IsOldConnection() && p.devOption.OutputMethodPreserve, 329); },
     kOldConnectionNote},
    {{2503},
     [](P p) {
         return If(
             p.roles.hosting && p.host.IsOldConnection() && p.roles.securePrintBySetting && p.devOption.FixSecurePrint,
             326);
     },
     kNotAvailable},
    {{2503},
     [](P p) {
         return If(p.roles.hosting && p.host.IsOldConnection() && p.roles.securePrintByOption &&
                       p.HasDeviceOption("OpFixSecurePrint", "EnaOpFixSecurePrint"),
                   327);
     },
     kNotAvailable},

    // Authentication
    {{2502},
     [](P p) {
         return If(p.roles.userAuthentication && IsEditingOption(p, "DevPublicUser") && !AuthenticatesUsers(p), 305);
     },
     kAuthenticationNote},
    {{2587},
     [](P p) {
         return If(p.roles.userSettingPopup && p.devOption.PopupUserSettingDlg && IsUiVariantKey("_PRP_CONFIG_TYPE2"),
                   55);
     }},
    {{3321}, [](P p) { return If(FixesCredentials(p) && p.devOption.ChkFixUserName, 349); }},
    {{3322}, [](P p) { return If(FixesCredentials(p) && p.devOption.ChkFixPassword, 338); }},
    {{3323, 3324},
     [](P p) {
         return If(p.roles.userAuthentication && AuthenticatesUsers(p) &&
                       p.HasDeviceOption("DevPublicUser", "DevPublicUserAccess_NG"),
                   339);
     },
     kAuthenticationNote},
    {{3431}, OfSingleSignOn},
    {{3431}, [](P p) { return If(OfSingleSignOn(p) == 0, 317); }, kNotAvailable},
    {{3551}, [](P p) { return If(OffersAuthenticator(p, "DevUserAuthentic_EngineandGSV"), 283); }, kNotAvailable},
    {{3551}, [](P p) { return If(OffersAuthenticator(p, "DevUserAuthentic_EngineandISV"), 284); }, kNotAvailable},
};

void Show(P pass, StopIconEntry& icon, int text, IconSection section = kNoSection,
          std::initializer_list<FormatArgument> arguments = {}) {
    icon.shown |= AddIconText(icon, pass.model.texts.ToolChipStr, text, section, arguments);
}

/// The driver can put a sheet between transparencies only when it sends each copy by itself.
void CheckInterleave(P pass, StopIconEntry& icon) {
    if (!pass.roles.driverInterleave) return;
    bool& granted = pass.model.State<InterleavePermission>().granted;
    granted = !pass.table.IsRestricted(0, control::kTransparencyInterleave);
    if ((pass.host.ownBlock && !pass.roles.hosting) || pass.settings.bCollate || pass.settings.nCopies < 2) return;
    const int type = GetTrayMediaType(pass.capabilities, pass.settings.nDefaultSource, pass.settings);
    const OptionRecord* media = FindOptionByValue(pass.capabilities.pMediaTypeList, type);
    if (!media || (media->szKeyword != "OHP" && media->szKeyword != "OHP2")) return;
    granted = false;
    pass.settings.bOHP = 0;
    Show(pass, icon, 132);
}

void CheckProfileDownloads(P pass, StopIconEntry& icon) {
    const bool colorPrinter = IsUiVariantKey("_PRP_QUALTY_PRN_C");
    if ((colorPrinter && !pass.roles.profileDownloads) || pass.host.downloadManager) return;
    if (!colorPrinter) icon.text.clear();
    Show(pass, icon, 205);
}

void TellWatermarkLimit(P pass, StopIconEntry& icon) {
    if (const auto limit = pass.facts.watermarkLimit) Show(pass, icon, 164, kNoSection, {limit->first, limit->second});
}

/// Only adds to what a rule says.
void ExplainPrintWithBlack(P pass, StopIconEntry& icon) {
    if (IsColorVariant() && pass.roles.printWithBlack && pass.settings.nColorMode != kColorModeGrayscale) {
        AddIconText(icon, pass.model.texts.ToolChipStr, 271, kNotAvailable);
    }
}

/// Whatever a rule said of it: the icon is on exactly while the selected form lies in the shared folder. A model that
/// has the form information dialog with its delete button lets the user manage such a form there, so it needs none.
void TellFormIsShared(P pass, StopIconEntry& icon) {
    icon.shown = false;
    icon.headers = 0;
    icon.text.clear();
    if (!IsOverlayShareOn(pass.devOption) || pass.capabilities.bOverlayInfoDelButton || !HasSharedSelection(pass))
        return;
    Show(pass, icon, 335, kNoSection, {TextOf(pass.devOption.OverlaySharedFolder)});
}

void ListMachinesWithDriverUser(P pass, StopIconEntry& icon) {
    const DeviceOptionList& options = *pass.model.pDeviceOptions;
    if (!pass.roles.driverUserPassword ||
        IsNewOAPIVersion(GetDeviceOAPIVersion(pass.capabilities, pass.devOption, options)))
        return;
    for (const OAPIVersionEntry& entry : ListOAPIVersions(pass.capabilities, options)) {
        if (!IsNewOAPIVersion(entry.version)) continue;
        Show(pass, icon, entry.phase ? 331 : 330, kNotAvailable,
             {entry.machine->szText.c_str(), entry.phase ? entry.phase->szText.c_str() : L""});
    }
}

constexpr std::pair<int, void (*)(P, StopIconEntry&)> kIconChecks[] = {
    {1154, CheckInterleave},       {1530, CheckProfileDownloads},      {2216, TellWatermarkLimit},
    {2354, ExplainPrintWithBlack}, {3283, ListMachinesWithDriverUser}, {3289, TellFormIsShared},
    {3562, TellFormIsShared},
};

}  // namespace

void ComposeFixedHints(const Pass& pass) {
    for (StopIconEntry& icon : GetStopIcons(pass.window)) {
        for (const FixedHint& hint : kFixedHints) {
            if (std::ranges::count(hint.iconIds, icon.controlId) == 0) continue;
            if (const int text = hint.text(pass))
                Show(pass, icon, text, hint.section, {TextOf(pass.devOption.OverlaySharedFolder)});
        }
        for (const auto& [iconId, check] : kIconChecks) {
            if (iconId == icon.controlId) check(pass, icon);
        }
    }
}

bool IsInterleavePermitted(ModelContext& model) {
    return model.State<InterleavePermission>().granted;
}

}  // namespace orbelis::ui
