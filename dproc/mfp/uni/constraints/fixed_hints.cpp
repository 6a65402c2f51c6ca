/*
 * Writes the built-in explanations into the stop icons of a window. ComposeFixedHints takes each
 * icon, first runs the entries of kFixedHints that name its number and then the matching functions
 * of kIconChecks, so one icon can gather several texts. The entries merely answer a text number,
 * while the functions may also clear an icon, pass their own arguments or change state.
 * CheckInterleave leaves its verdict in the model's InterleavePermission, which
 * IsInterleavePermitted reads later.
 */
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
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

using P = const Pass&;

// In these four sections the second value is the bit that belongs to the first, counted from 1:
// section 6 has 1 << 5, which is 0x20, and section 9 has 1 << 8, which is 0x100.
constexpr IconSection kNote{2, 0x2};
constexpr IconSection kLostByHosting{6, 0x20};
constexpr IconSection kOutputMethodNote{8, 0x80};
constexpr IconSection kOldConnectionNote{9, 0x100};

// Lists of watermarks, forms and favourites alike.
constexpr size_t kMaxShared = kMaxPublicWatermarks;
constexpr size_t kMaxOwn = kMaxPrivateWatermarks;

// Kept in the model's state so that it outlasts the pass. It is true until CheckInterleave has
// run, and afterwards it holds the result of the latest check.
struct InterleavePermission {
    bool granted = true;
};

bool IsColorVariant() {
    return IsColorMfpVariant() || IsUiVariantKey("_PRP_QUALTY_PRN_C");
}
bool HasOtherTab() {
    return IsUiVariantKey("OTHERTAB_ENABLE");
}

// Grayscale counts as a choice only where the host is not mono, so the hints about gray stay away
// from a device without that choice.
bool ChoseGray(P p) {
    return !p.host.mono && p.settings.nColorMode == kColorModeGrayscale;
}
bool IsBooklet(P p) {
    return IsBookletDuplex(p.settings.nDuplex);
}
bool IsOneSided(P p) {
    return p.settings.nDuplex == kDuplexOneSided;
}
// Stricter than IsBooklet: the driver must make the booklet itself, and the booklet option must
// not be marked in the table.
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
// False as well when no device option is being edited, so callers need not test deviceOption
// first.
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

// True in two cases: the list is empty, or an overlay is switched on while no form is selected.
// With forms in the list and overlays off it is false, even if nothing is selected.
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

// All of these must hold: a registered user, both roles, and authentication by engine and general
// server together. The entries for 3321 and 3322 then add the check box for the name or the
// password.
bool FixesCredentials(P p) {
    return p.settings.nUserType == kUserRegistered && p.roles.userAuthentication && p.roles.fixedCredentials &&
           IsEngineAndGeneralServerAuthOn(p.devOption, *p.model.pDeviceOptions);
}

bool OffersAuthenticator(P p, std::string_view kind) {
    return p.roles.choosesAuthenticator && HasDeviceAuthValue(*p.model.pDeviceOptions, kind);
}

// Returns a copy, or a default list when the pass has none. Do not keep a pointer or reference
// into the result, because it ends with the expression that made it.
EditedList ListOf(P p) {
    return p.facts.list.value_or(EditedList());
}
bool HasSharedSelection(P p) {
    return ListOf(p).selection && ListOf(p).selection->shared;
}
bool HasPredefinedSelection(P p) {
    return ListOf(p).selection && ListOf(p).selection->predefined;
}
// A predefined entry is excluded even though it may be shared, so that the delete icon can give it
// a reason of its own.
bool MayNotEditSelection(P p) {
    return !p.host.administrator && HasSharedSelection(p) && !HasPredefinedSelection(p);
}

// An ordinary function, so both texts are evaluated before the condition counts. A nested If
// cannot rely on the outer condition to guard it against a null pointer or an empty list.
constexpr int If(bool condition, int text, int otherwise = 0) {
    return condition ? text : otherwise;
}

int WhyNoMoreWatermarks(P p) {
    // Room in one's own list is enough for everybody. An administrator can still add to the shared
    // list, so for that user the hint waits until both are full.
    if (ListOf(p).ownCount < kMaxOwn) return 0;
    return p.host.administrator ? If(ListOf(p).sharedCount >= kMaxShared, kTipBothWatermarkListsFull)
                                : kTipOwnWatermarkListFull;
}

int WhyWatermarkSharingIsSet(P p) {
    if (!p.host.administrator) return kTipSharedNeedsAdministrator;
    // An entry that is already shared takes no new place, so a full shared list is no obstacle to
    // it.
    if (!HasSharedSelection(p) && ListOf(p).sharedCount >= kMaxShared) return kTipSharedListFull;
    if (HasPredefinedSelection(p)) return kTipBuiltInWatermarkShared;
    // A full list of one's own leaves only the shared one, whatever is selected.
    return If(ListOf(p).ownCount >= kMaxOwn, kTipOwnListFull);
}

int WhySelectionSharingIsSet(P p) {
    if (!ListOf(p).selection) return 0;
    if (!p.host.administrator) return If(HasSharedSelection(p), kTipSharedNeedsAdministrator);
    if (HasSharedSelection(p)) return If(ListOf(p).ownCount >= kMaxShared, kTipSharedListFull);
    return If(!HasPredefinedSelection(p) && ListOf(p).sharedCount >= kMaxOwn, kTipOwnListFull);
}

int WhyNewFavoriteSharingIsSet(P p) {
    if (!p.host.administrator) return kTipSharedNeedsAdministrator;
    // When both lists are full, the shared one is named.
    return ListOf(p).sharedCount >= kMaxShared ? kTipSharedListFull
                                               : If(ListOf(p).ownCount >= kMaxOwn, kTipOwnListFull);
}

int OfOverlayInGray(P p) {
    if (!IsColorVariant() || !ChoseGray(p)) return 0;
    // With a booklet made by the driver and a form at hand, this stays silent and the other entry
    // for icon 1219 gives the booklet text. Without a form both entries speak.
    return p.roles.driverBooklet ? If(!IsBooklet(p) || HasNoForm(p), kTipGrayFormBooklet) : kTipGrayForm;
}

int OfWatermarkInGray(P p) {
    // A known height limit takes precedence: TellWatermarkLimit writes to the same icon 2216 and
    // would otherwise share it with this text.
    if (p.facts.watermarkLimit || !IsColorVariant() || !ChoseGray(p)) return 0;
    return p.roles.driverBooklet ? If(p.host.ownBlock || !IsBooklet(p), kTipGrayWatermarkBooklet) : kTipGrayWatermark;
}

int OfSingleSignOn(P p) {
    const DeviceOptionList& options = *p.model.pDeviceOptions;
    // The 0 returned here has a second use: another entry for icon 3431 tests for it and then says
    // that server authentication is needed. One of the two texts thus appears in any case.
    if (!IsGeneralServerAuthOn(p.devOption, options)) return 0;
    const bool hasCredentials = p.settings.szUserName[0] && !p.settings.UserPassword.Stored().empty();
    // Signing on counts as done only with both a name and a stored password. If either is missing,
    // the text asks for it even though single sign-on is on.
    return IsSingleSignOnOn(p.devOption, options) && hasCredentials ? kTipSignedOn : kTipSignOn;
}

/// Switches its icons on with the text of ToolChipStr that it answers; 0 for none. A text may show the shared folder.
struct FixedHint {
    // An initializer_list does not own its numbers. They live as long as the table because they
    // are written in place there; an entry built from a temporary list would be left with a
    // dangling one.
    std::initializer_list<int> iconIds;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must take
    // all they need from the pass.
    int (*text)(P);
    IconSection section = kNoSection;
};

// Entries with the same icon number do not exclude each other; their texts are added in table
// order. For 3105 an unreachable share, a gray form and a missing form can all be named at once.
// The entry for 1548 adds a bool to a count, so an MFP variant reaches the limit one paper
// earlier. The entry for 2563 has a text for either outcome, so its icon is always given one.
const FixedHint kFixedHints[] = {
    // Paper and layout
    {{1108}, [](P p) { return If(p.roles.traySettings && p.settings.nDefaultSource != kTrayAuto, kTipTrayPaperType); }},
    {{1153},
     [](P p) {
         // Needs both covers; a booklet with a front cover alone gets no hint.
         return If(p.roles.bookletCovers && MakesBooklet(p) && p.settings.bFrontCover && p.settings.bBackCover,
                   kTipBookletCoversOneSheet);
     }},
    {{1399},
     [](P p) { return If(IsOneSided(p), kTipOneSidedNoBackMargin, If(p.settings.bBindingSame, kTipBackMarginSame)); }},
    {{1425},
     [](P p) {
         // One-sided printing is tested first, so an automatic back shift is not mentioned when
         // there is no back to shift.
         return If(IsOneSided(p), kTipOneSidedNoBackShift,
                   If(p.settings.bImgShiftBackAuto && !IsUiVariantKey("_DLG_IMGSHIFT_TYPE1"), kTipBackShiftMatches));
     }},
    {{2223}, [](P p) { return If(MakesBooklet(p), kTipBookletBindsAtFold); }},
    {{2224}, [](P p) { return If(MakesBooklet(p), kTipBookletMarginBothSides); }},
    {{1548}, [](P p) { return If(ListOf(p).ownCount + IsMfpVariant() >= kMaxCustomPapers, kTipCustomSizesFull); }},
    {{2563}, [](P p) { return If(p.table.IsRestricted(2555, 2551), kTipFollowsFromOthers, kTipSelectedPagesOnly); }},

    // Watermarks, favourites and forms in their lists
    {{2216}, OfWatermarkInGray},
    {{2217}, WhyNoMoreWatermarks},
    {{2218},
     [](P p) {
         // The two reasons cannot meet, because MayNotEditSelection leaves out predefined entries.
         // An administrator can still get the second one.
         return If(MayNotEditSelection(p), kTipSharedWatermarkDeleteAdministrator,
                   If(HasPredefinedSelection(p), kTipBuiltInWatermarkKept));
     }},
    {{2219}, WhyWatermarkSharingIsSet},
    {{2547}, [](P p) { return If(MayNotEditSelection(p), kTipSharedWatermarkAdministrator); }},
    {{1927}, WhySelectionSharingIsSet},
    {{1929}, [](P p) { return If(ListOf(p).sharedCount >= kMaxOwn, kTipListFull); }},
    {{1995}, WhyNewFavoriteSharingIsSet},

    // Overlays
    {{1192},
     [](P p) {
         // The manager is missed only by a model that downloads overlays and has no host overlays
         // to use instead.
         return If(p.roles.overlayDownloads && !p.roles.hostOverlays && !p.host.downloadManager,
                   kTipDownloadManagerMissing);
     }},
    {{1219}, OfOverlayInGray},
    {{1219},
     [](P p) { return If(HasNoForm(p), kTipNoFormYet, If(p.roles.driverBooklet && IsBooklet(p), kTipBookletForm)); }},
    {{3105, 3294}, [](P p) { return If(CannotReachShare(p), kTipShareUnreachable); }},
    {{3105}, [](P p) { return If(PrintsHostOverlay(p) && !p.roles.driverBooklet && ChoseGray(p), kTipGrayForm); }},
    {{3105}, [](P p) { return If(PrintsHostOverlay(p) && HasNoForm(p), kTipNoFormYetHosted); }},
    {{3286}, [](P p) { return If(CannotWriteShare(p), kTipShareNotWritable); }},
    {{3259},
     [](P p) {
         return If(PutsDeviceOverlayInFront(p, p.settings.DevOvlInfo.bDevOvlSurfacePrint,
                                            p.settings.DevOvlInfo.DevOvlSurface),
                   kTipOverlayHides);
     },
     kNote},
    {{3260},
     [](P p) {
         return If(
             PutsDeviceOverlayInFront(p, p.settings.DevOvlInfo.bDevOvlBackPrint, p.settings.DevOvlInfo.DevOvlBack),
             kTipOverlayHides);
     },
     kNote},

    // Stamps
    {{2191}, [](P p) { return If(p.roles.copyProtect && p.settings.bCopyProtect, kTipCopyProtectAtPrinting); }},
    {{2191}, [](P p) { return If(p.roles.driverCopyProtect && IsOldConnectionInShell(p), kTipNotForOtherProcesses); }},
    {{2192, 2195},
     [](P p) { return If(p.roles.dateAndPageStamps && p.settings.DateTimePageNo.bDateTime, kTipDateTimeAtPrinting); }},
    {{2193, 2196},
     [](P p) { return If(p.roles.dateAndPageStamps && p.settings.DateTimePageNo.bPageNo, kTipPageNumbersAtPrinting); }},
    {{2194}, [](P p) { return If(p.roles.headerFooter && p.settings.bHeadFooter, kTipDeviceHeaderFooter); }},
    {{3179},
     [](P p) {
         return If(p.roles.copySecurity && p.settings.nCSE_CopyProtectOp != kCopySecurityPasswordCopy,
                   kTipPasswordOnlyForCopy);
     },
     kNotAvailable},
    {{3205, 3208, 3221},
     [](P p) {
         return If(p.roles.copySecurity && p.settings.nCSE_CopyProtectOp == kCopySecurityRepeatedStamp,
                   kTipRepeatedStampNoPattern);
     },
     kNote},

    // Colour and quality
    {{1119},
     [](P p) {
         // With ownBlock set, every mode but custom gets a hint. Without it ICM has details too,
         // so the second text appears for the remaining modes and ICM gets none.
         return If(p.settings.nColorMatch != kColorMatchCustom,
                   If(p.host.ownBlock, kTipDetailsForCustom,
                      If(p.settings.nColorMatch != kColorMatchIcm, kTipDetailsForIcmOrCustom)));
     }},
    {{1297}, [](P p) { return If(IsExcelJob(p) && !p.table["Resolution"].IsRestricted(), kTipExcelSheetsTogether); }},
    {{2220},
     [](P p) { return If(p.roles.twoColors && p.settings.nColorMode != kColorModeTwoColors, kTipTwoColorsNeedMode); }},
    {{2221},
     [](P p) {
         return If(p.settings.ColorAdjustMFP.nMatchSettings == kAdjustEachObject &&
                       p.settings.ColorAdjustMFP.nMatchType == kObjectText && !IsUiVariantKey("_DLG_CLRADJ_TYPE1"),
                   kTipTextSettings);
     }},
    {{2280}, [](P p) { return If(p.roles.colorSelectable && IsExcelJob(p), kTipExcelSheetsTogetherColor); }},
    {{2544},
     [](P p) {
         return If(p.host.ownBlock && p.roles.imageCompression && IsColorMfpVariant() && ChoseGray(p),
                   kTipNoEffectInGray);
     },
     kNote},
    {{3159},
     [](P p) {
         return If(!p.host.ownBlock && p.roles.autoTrapping && IsColorMfpVariant() && ChoseGray(p), kTipNoEffectInGray);
     },
     kNote},
    {{3160},
     [](P p) {
         return If(!p.host.ownBlock && p.roles.blackOverPrint && IsColorMfpVariant() && ChoseGray(p),
                   kTipNoEffectInGray);
     },
     kNote},
    {{3349},
     [](P p) { return If(p.roles.roundOffColor && p.settings.nColorMode != kColorModeFull, kTipFullColorOnly); }},

    // The program that prints
    {{2260}, [](P p) { return If(IsExcelJob(p), kTipExcelFirstSheet); }},
    {{2262, 2264}, [](P p) { return If(HasOtherTab() && IsInShell(p), kTipNotForOtherProcesses); }},
    {{2264}, [](P p) { return If(HasOtherTab(), If(p.host.explorer, kTipNextTimeOpened, kTipKeptForYou)); }},
    {{2501},
     [](P p) {
         // As this pass leaves it: the frame enables the control only after the pass.
         return If(HasOtherTab() && p.roles.emailNotify && !p.table.IsRestricted(p.dialogId, control::kEmailNotify),
                   kTipNextTimeOpened);
     }},
    {{2523}, [](P p) { return If(IsOldConnectionInShell(p), kTipNotForOtherProcesses); }},
    {{2532},
     [](P p) {
         // The counterpart for icon 1158 requires the variant key that this one excludes, so a
         // given variant shows at most one of the two.
         return If(p.roles.hosting && p.capabilities.bPerPageSetting && !IsUiVariantKey("_PRP_COVER_TYPE1") &&
                       IsOldConnectionInShell(p),
                   kTipNotForOtherProcesses);
     }},
    {{1158},
     [](P p) {
         return If(p.roles.driverSeparator && IsUiVariantKey("_PRP_COVER_TYPE1") && IsOldConnectionInShell(p),
                   kTipNotForOtherProcesses);
     }},
    {{3434}, [](P p) { return If(p.roles.printPreview && !p.host.netFramework3, kTipPreviewNeedsNetFramework); }},
    {{2222}, [](P p) { return If(!p.devOption.Lumeview && !p.sheet.deviceAddress[0], kTipDeviceAddressUnknown); }},

    // Jobs that are rendered on the server
    {{2214},
     [](P p) { return If(p.IsHosted() && p.host.IsOldConnection() && p.host.splwow, kTipSpooledOnServer); },
     kNotAvailable},
    {{2534},
     [](P p) {
         return If(p.IsHosted() && p.roles.verifiesUsers && !IsUiVariantKey("_PRP_CONFIG_TYPE1"), kTipSpooledOnServer);
     },
     kNotAvailable},
    {{2535, 3318},
     [](P p) { return If(p.IsHosted() && !IsUiVariantKey("_PRP_CONFIG_TYPE1"), kTipSpooledOnServer); },
     kNotAvailable},
    {{2586},
     [](P p) { return If(p.IsHosted() && p.host.splwow && IsUiVariantKey("_PRP_CONFIG_TYPE2"), kTipSpooledOnServer); },
     kNotAvailable},
    {{2504}, [](P p) { return If(p.IsHosted() && NamesUsersOrAccounts(p), kTipSpooledOnServerLater); }, kNote},
    {{1140},
     [](P p) {
         // Speaks about a job that is hosted now. The entry for 2503 with the same setting tests
         // the hosting role instead and does not ask IsHosted.
         return If(p.IsHosted() && p.host.IsOldConnection() && p.devOption.OutputMethodPreserve,
                   kTipSpooledOnServerLater);
     },
     kOutputMethodNote},
    {{2502},
     [](P p) {
         // Depends on which device option is being edited, so the icon changes its text as the
         // user moves through the options.
         return If(ListsHostingLosses(p) &&
                       (IsEditingOption(p, "DevUserAuthentication") || IsEditingOption(p, "DevAccountTrack")),
                   kTipSpooledOnServerLater);
     },
     kNote},
    {{2503}, [](P p) { return If(ListsHostingLosses(p), kTipLostAccountTracking); }, kLostByHosting},
    {{2503}, [](P p) { return If(ListsHostingLosses(p), kTipServerAuthentication); }, kLostByHosting},
    {{2503},
     [](P p) { return If(ListsHostingLosses(p) && p.roles.userSettingPopup, kTipLostJobSettingsPopup); },
     kLostByHosting},
    {{2503}, [](P p) { return If(ListsHostingLosses(p) && p.roles.verifiesUsers, kTipLostVerifying); }, kLostByHosting},
    {{2503},
     [](P p) {
         return If(p.roles.hosting && p.host.IsOldConnection() && p.devOption.OutputMethodPreserve,
                   kTipOutputMethodNotKept);
     },
     kOldConnectionNote},
    {{2503},
     [](P p) {
         // Secure print can come from a setting or from a device option. Each has its own role and
         // its own entry, this one for the setting and the next for the option.
         return If(
             p.roles.hosting && p.host.IsOldConnection() && p.roles.securePrintBySetting && p.devOption.FixSecurePrint,
             kTipSecurePrintOnlyNoSpooling);
     },
     kNotAvailable},
    {{2503},
     [](P p) {
         return If(p.roles.hosting && p.host.IsOldConnection() && p.roles.securePrintByOption &&
                       p.HasDeviceOption("OpFixSecurePrint", "EnaOpFixSecurePrint"),
                   kTipDeviceSecureOnlyNoSpooling);
     },
     kNotAvailable},

    // Authentication
    {{2502},
     [](P p) {
         // The reverse of the entry for 3323 and 3324: here user authentication is off while
         // public users are being set up, there it is on and public users are shut out.
         return If(p.roles.userAuthentication && IsEditingOption(p, "DevPublicUser") && !AuthenticatesUsers(p),
                   kTipPublicUsersNeedAuthentication);
     },
     kAuthenticationNote},
    {{2587},
     [](P p) {
         return If(p.roles.userSettingPopup && p.devOption.PopupUserSettingDlg && IsUiVariantKey("_PRP_CONFIG_TYPE2"),
                   kTipAskedWhenPrinting);
     }},
    {{3321}, [](P p) { return If(FixesCredentials(p) && p.devOption.ChkFixUserName, kTipUserNameFixed); }},
    {{3322}, [](P p) { return If(FixesCredentials(p) && p.devOption.ChkFixPassword, kTipPasswordFixed); }},
    {{3323, 3324},
     [](P p) {
         return If(p.roles.userAuthentication && AuthenticatesUsers(p) &&
                       p.HasDeviceOption("DevPublicUser", "DevPublicUserAccess_NG"),
                   kTipNoPublicUsers);
     },
     kAuthenticationNote},
    {{3431}, OfSingleSignOn},
    {{3431}, [](P p) { return If(OfSingleSignOn(p) == 0, kTipServerAuthentication); }, kNotAvailable},
    {{3551},
     [](P p) {
         // The two entries for 3551 differ in the kind of server that the device can work with. A
         // device that offers both gets both texts.
         return If(OffersAuthenticator(p, "DevUserAuthentic_EngineandGSV"), kTipDeviceForServerNeedsAuthentication);
     },
     kNotAvailable},
    {{3551},
     [](P p) {
         return If(OffersAuthenticator(p, "DevUserAuthentic_EngineandISV"),
                   kTipDeviceForMiddleServerNeedsAuthentication);
     },
     kNotAvailable},
};

void Show(P pass, StopIconEntry& icon, int text, IconSection section = kNoSection,
          std::initializer_list<FormatArgument> arguments = {}) {
    // The |= keeps an icon on that a rule or an earlier hint has switched on. A hint can thus add
    // to an icon but not switch it off.
    icon.shown |= AddIconText(icon, pass.model.texts.ToolChipStr, text, section, arguments);
}

/// The driver can put a sheet between transparencies only when it sends each copy by itself.
void CheckInterleave(P pass, StopIconEntry& icon) {
    // Leaves the permission as it was, so without this role it keeps its initial true.
    if (!pass.roles.driverInterleave) return;
    bool& granted = pass.model.State<InterleavePermission>().granted;
    // Set anew from the table on each run, because a refusal from an earlier pass would otherwise
    // stay after its cause has gone. The returns below keep this value.
    granted = !pass.table.IsRestricted(0, control::kTransparencyInterleave);
    // Collated copies, or fewer than two, are in order. Three uncollated copies from a tray with
    // OHP media go on to the refusal below.
    if ((pass.host.ownBlock && !pass.roles.hosting) || pass.settings.bCollate || pass.settings.nCopies < 2) return;
    const int type = GetTrayMediaType(pass.capabilities, pass.settings.nDefaultSource, pass.settings);
    const OptionRecord* media = FindOptionByValue(pass.capabilities.pMediaTypeList, type);
    if (!media || (media->szKeyword != "OHP" && media->szKeyword != "OHP2")) return;
    granted = false;
    // Changes the settings as well as the icon, so that no interleave sheet stays selected while
    // the permission is withdrawn.
    pass.settings.bOHP = 0;
    Show(pass, icon, kTipInterleaveNeedsCollate);
}

void CheckProfileDownloads(P pass, StopIconEntry& icon) {
    const bool colorPrinter = IsUiVariantKey("_PRP_QUALTY_PRN_C");
    if ((colorPrinter && !pass.roles.profileDownloads) || pass.host.downloadManager) return;
    // Replaces whatever text the icon had; on the colour printer variant the hint is added to it
    // instead.
    if (!colorPrinter) icon.text.clear();
    Show(pass, icon, kTipDownloadManagerMissing);
}

void TellWatermarkLimit(P pass, StopIconEntry& icon) {
    // Passes the two numbers of the limit as arguments for the text, in that order.
    if (const auto limit = pass.facts.watermarkLimit)
        Show(pass, icon, kTipWatermarkHeightLimit, kNoSection, {limit->first, limit->second});
}

/// Only adds to what a rule says.
void ExplainPrintWithBlack(P pass, StopIconEntry& icon) {
    if (IsColorVariant() && pass.roles.printWithBlack && pass.settings.nColorMode != kColorModeGrayscale) {
        // Calls AddIconText directly and ignores its result. Show would switch the icon on,
        // whereas here it stays off unless something else has done so.
        AddIconText(icon, pass.model.texts.ToolChipStr, kTipNeedsGrayScale, kNotAvailable);
    }
}

/// Whatever a rule said of it: the icon is on exactly while the selected form lies in the shared folder. A model that
/// has the form information dialog with its delete button lets the user manage such a form there, so it needs none.
void TellFormIsShared(P pass, StopIconEntry& icon) {
    // Cleared before the tests, because the return below must leave the icon off and empty even
    // when a rule has already written to it.
    icon.shown = false;
    icon.headers = 0;
    icon.text.clear();
    if (!IsOverlayShareOn(pass.devOption) || pass.capabilities.bOverlayInfoDelButton || !HasSharedSelection(pass))
        return;
    Show(pass, icon, kTipFormInReadOnlyShare, kNoSection, {TextOf(pass.devOption.OverlaySharedFolder)});
}

void ListMachinesWithDriverUser(P pass, StopIconEntry& icon) {
    const DeviceOptionList& options = *pass.model.pDeviceOptions;
    // Where the device in use has the new version there is nothing to explain, and the list of
    // other machines is not built.
    if (!pass.roles.driverUserPassword ||
        IsNewOAPIVersion(GetDeviceOAPIVersion(pass.capabilities, pass.devOption, options)))
        return;
    for (const OAPIVersionEntry& entry : ListOAPIVersions(pass.capabilities, options)) {
        if (!IsNewOAPIVersion(entry.version)) continue;
        // Adds one text for each entry with a new version. Of three entries, one old, one new and
        // one new with a phase, the last two are listed, the third with its phase. Without a phase
        // an empty string fills the second argument, so no null pointer is read.
        Show(pass, icon, entry.phase ? kTipOnlyOnPhase : kTipOnlyOn, kNotAvailable,
             {entry.machine->szText.c_str(), entry.phase ? entry.phase->szText.c_str() : L""});
    }
}

// For what a FixedHint cannot do. TellFormIsShared appears twice because two icons tell the same
// thing, and 2216 has an entry in kFixedHints as well.
constexpr std::pair<int, void (*)(P, StopIconEntry&)> kIconChecks[] = {
    {1154, CheckInterleave},       {1530, CheckProfileDownloads},      {2216, TellWatermarkLimit},
    {2354, ExplainPrintWithBlack}, {3283, ListMachinesWithDriverUser}, {3289, TellFormIsShared},
    {3562, TellFormIsShared},
};

}  // namespace

void ComposeFixedHints(const Pass& pass) {
    // An icon that the window does not have is not visited. CheckInterleave therefore updates the
    // permission only in a window with icon 1154.
    for (StopIconEntry& icon : GetStopIcons(pass.window)) {
        for (const FixedHint& hint : kFixedHints) {
            if (std::ranges::count(hint.iconIds, icon.controlId) == 0) continue;
            // Every text gets the shared folder as its argument, whether or not it shows it, so
            // the entries need not supply any.
            if (const int text = hint.text(pass))
                Show(pass, icon, text, hint.section, {TextOf(pass.devOption.OverlaySharedFolder)});
        }
        // Runs after the table, so a function that clears the icon also removes what the entries
        // above have added to it.
        for (const auto& [iconId, check] : kIconChecks) {
            if (iconId == icon.controlId) check(pass, icon);
        }
    }
}

// Answers from the state that the last CheckInterleave left and computes nothing itself, so it is
// as recent as the last composed window with that icon.
bool IsInterleavePermitted(ModelContext& model) {
    return model.State<InterleavePermission>().granted;
}

}  // namespace orbelis::ui
