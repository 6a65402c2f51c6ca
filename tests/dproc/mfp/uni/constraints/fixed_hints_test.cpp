// The stop icons and notices that explain a control whatever the rules say of it, one row of their table per case.
#include <functional>
#include <optional>

#include "base/encoding.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "platform/registry.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"
#include "tests/support/files.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;

constexpr int kUserAuthenticationOption = 1;

/// What a case may change before the page opens.
struct Scene {
    // References to the fixture's own objects, so that what a case writes is in place when the
    // page opens.
    ModelCapabilities& model;
    DocDMode& settings;
    DevOption& devOption;
    HostEnvironment& host;
    SheetState& sheet;
    // Belongs to the test and not to the page, which does not exist yet while a case is arranged.
    // The test copies it into the page afterwards.
    DialogFacts& facts;
    // Forwards to the fixture's method, which is protected and out of reach for the lambdas of the
    // table.
    std::function<void(std::string_view, std::string_view)> setDeviceOption;
};

struct HintCase {
    const char* name;
    // Must be an icon that the page has an entry for, since the test reads the entry even when it
    // expects the icon to be off.
    int iconId;
    // Runs before the page is opened, so it may change the model and the settings but must not ask
    // for the window.
    std::function<void(Scene&)> arrange;
    // Each text has to occur somewhere in the icon's text, in no particular order. They are
    // fragments, so the wording around them is free to change.
    std::vector<std::string> texts;  ///< none for an icon that stays off
    // In force from before arrange until the end of the test, so they cover the opening of the
    // page as well as the pass that follows.
    VariantSwitch::States variants = {};
    // Null stands for a pass that no device option has set off. A name is turned into its index by
    // IndexOf.
    const char* editedOption = nullptr;  ///< the device option that the pass runs for
    bool shown = true;                   ///< false for a text that only adds to what a rule says
};

// Lets a failure show the name of the case, since the struct has no other printed form.
std::ostream& operator<<(std::ostream& out, const HintCase& hint) {
    return out << hint.name;
}

// Builds a list from its counts alone, as the hints need no entries. List(20, 0) is a full list of
// own watermarks with nothing shared and nothing selected. The limits depend on the kind of list:
// the cases take watermarks and favourites as full at 20 own and 30 shared entries, but forms at
// 30 own and 20 shared ones.
EditedList List(size_t own, size_t shared, std::optional<EditedList::Selection> selection = {}) {
    return {.ownCount = own, .sharedCount = shared, .selection = selection};
}

constexpr EditedList::Selection kShared{.shared = true};
constexpr EditedList::Selection kSharedPredefined{.shared = true, .predefined = true};
// An entry of the user's own is selected, which is not the same as an empty optional, where
// nothing is selected at all.
constexpr EditedList::Selection kOwn{};

/// Where nothing else rules out a booklet.
void Booklet(Scene& s, int duplex) {
    s.model.bBookletPrint = true;
    s.host.ownBlock = true;
    // Booklets are refused without automatic zoom, as the fixed checks show, so a case that is
    // about something else has to set it.
    s.settings.bScaleAuto = 1;
    s.settings.nDuplex = duplex;
}

// Takes a Scene alone, so that it can stand in the table as a whole case as well as within a
// lambda.
void Gray(Scene& s) {
    s.settings.nColorMode = kColorModeGrayscale;
}

// Three things make a job one that is rendered on the server: the model can do it, the driver has
// its own block, and the device option is on. The cases about what hosting would cost set only the
// first two, because their notice comes before the option is switched on.
void Hosted(Scene& s) {
    s.model.bEMFSpool = true;
    s.host.ownBlock = true;
    s.devOption.EMFSpool = 1;
}

// Sets vista to false explicitly, so that the case does not depend on the system that runs the
// tests.
void OldConnection(Scene& s) {
    s.host.ownBlock = true;
    s.host.vista = false;
    s.host.connection = true;
}

// Adds the shell process to the old connection. The cases that name another process as the reason
// build on this, apart from those that set splwow or explorer by themselves.
void InShellOnOldConnection(Scene& s) {
    OldConnection(s);
    s.host.splwow = true;
}

// Two places have to agree: the host must be Excel, and the sheet must have its job control
// switched on.
void ExcelJob(Scene& s) {
    s.host.excel = true;
    s.sheet.excelJobCtrl = 1;
}

// Writes the administrator flag as well as the list, so that the outcome does not hang on the
// account that runs the tests. The same goes for the counterpart below.
void NotAdministrator(Scene& s, EditedList list) {
    s.host.administrator = false;
    s.facts.list = list;
}

void Administrator(Scene& s, EditedList list) {
    s.host.administrator = true;
    s.facts.list = list;
}

// Switches sharing on for both the model and the device, but names no folder. A case about a
// certain folder has to copy its path in as well.
void ShareOn(Scene& s) {
    s.model.bOverlay_Shared = true;
    s.devOption.Overlay_Shared = 1;
}

// The icons that belong to this tab are tested with its variant switched on. The last test of the
// file needs it too.
const VariantSwitch::States kOtherTab{{"OTHERTAB_ENABLE", true}};
const VariantSwitch::States kColorMfp{{"_PRP_QUALTY_MFP_C", true}, {"_PRP_QUALTY_PRN_C", false}};
// An empty list of texts is what makes the test expect an icon that stays off.
const std::vector<std::string> kOff;

// A row changes only what its hint depends on, and gtest builds a new fixture for each, so the
// order of the rows does not matter. Where a hint hangs on a limit, two rows stand on either side
// of it: the list of custom sizes is full at 9 and has room at 8, the shared forms are full at 20
// and have room at 19. Other pairs change a single setting to show what switches the icon off.
// Rows with the same icon and different texts cover the reasons that this icon can give.
const HintCase kHintCases[] = {
    // Paper and layout
    {"TrayOfItsOwnMedia",
     1108,
     [](Scene& s) { s.model.bPaperSourceTraySetting = true, s.settings.nDefaultSource = 1; },
     {"set for this tray"}},
    {"AutomaticTrayHasNoMediaOfItsOwn", 1108,
     [](Scene& s) { s.model.bPaperSourceTraySetting = true, s.settings.nDefaultSource = kTrayAuto; }, kOff},
    {"BookletWithBothCovers",
     1153,
     [](Scene& s) {
         Booklet(s, kDuplexBooklet);
         s.model.bFCoverPrint = s.model.bBCoverPrint = true;
         // With both covers on, the notice appears. The next case differs from this one only in
         // the back cover, which is enough to keep the icon off.
         s.settings.bFrontCover = s.settings.bBackCover = 1;
     },
     {"front and the back cover are one sheet"}},
    {"BookletWithOneCover", 1153,
     [](Scene& s) {
         Booklet(s, kDuplexBooklet);
         s.model.bFCoverPrint = s.model.bBCoverPrint = true;
         s.settings.bFrontCover = 1, s.settings.bBackCover = 0;
     },
     kOff},
    {"UncollatedTransparencies",
     1154,
     [](Scene& s) {
         s.model.bOHPPrint = true, s.host.ownBlock = false;
         // Takes the number of the automatic tray from the model, whereas the tray cases above use
         // a constant. The cast makes the narrowing to 16 bits explicit.
         s.settings.nDefaultSource = static_cast<int16_t>(s.model.inputTrays.AutoBin());
         s.settings.nMediaType = kTransparency;
         // Two copies, because the order of copies has no meaning for a single one. The next case
         // keeps the two copies and only turns collating on, which removes the notice.
         s.settings.bCollate = 0, s.settings.nCopies = 2;
     },
     {"only when they are collated"}},
    {"CollatedTransparencies", 1154,
     [](Scene& s) {
         s.model.bOHPPrint = true, s.host.ownBlock = false;
         s.settings.nDefaultSource = static_cast<int16_t>(s.model.inputTrays.AutoBin());
         s.settings.nMediaType = kTransparency;
         s.settings.bCollate = 1, s.settings.nCopies = 2;
     },
     kOff},
    {"OverlayDownloadsWithoutTheManager",
     1192,
     [](Scene& s) { s.model.bPrinterOverlay_DLMgr = true, s.model.nOverlay_DlgType = 0; },
     {"not installed"}},
    {"OneSidedHasNoBackMargin", 1399, [](Scene& s) { s.settings.nDuplex = kDuplexOneSided; }, {"no back"}},
    {"BackMarginAsTheFront",
     1399,
     [](Scene& s) { s.settings.nDuplex = 2, s.settings.bBindingSame = 1; },
     {"same margin"}},
    {"OneSidedHasNoBackShift", 1425, [](Scene& s) { s.settings.nDuplex = kDuplexOneSided; }, {"no back"}},
    {"BackShiftedAutomatically",
     1425,
     [](Scene& s) { s.settings.nDuplex = 2, s.settings.bImgShiftBackAuto = 1; },
     {"shifted to match"},
     {{"_DLG_IMGSHIFT_TYPE1", false}}},
    {"BookletIsBoundAtTheFold", 2223, [](Scene& s) { Booklet(s, kDuplexBooklet); }, {"bound at the fold"}},
    {"BookletMarginOnBothSides",
     2224,
     [](Scene& s) { Booklet(s, kDuplexBookletNoReduction); },
     {"on both sides of the fold"}},
    {"CustomPaperListFull", 1548, [](Scene& s) { s.facts.list = List(9, 0); }, {"custom sizes is full"}, kColorMfp},
    {"CustomPaperListWithRoom", 1548, [](Scene& s) { s.facts.list = List(8, 0); }, kOff, kColorMfp},
    {"StateThatFollowsFromOthers", 2563, [](Scene&) {}, {"selected pages only"}},

    // Watermarks, forms and favourites
    {"BothWatermarkListsFull", 2217, [](Scene& s) { Administrator(s, List(20, 30)); }, {"Both your own list"}},
    {"OwnWatermarkListFull", 2217, [](Scene& s) { NotAdministrator(s, List(20, 0)); }, {"Your own list is full"}},
    {"SharedWatermarkOfAnother",
     2218,
     [](Scene& s) { NotAdministrator(s, List(1, 1, kShared)); },
     {"delete a shared watermark"}},
    {"PredefinedWatermark",
     2218,
     [](Scene& s) { Administrator(s, List(1, 1, kSharedPredefined)); },
     {"cannot be deleted"}},
    {"SharingNeedsAnAdministrator", 2219, [](Scene& s) { NotAdministrator(s, List(0, 0)); }, {"Only an administrator"}},
    {"SharedWatermarksFull", 2219, [](Scene& s) { Administrator(s, List(0, 30, kOwn)); }, {"shared list is full"}},
    {"PredefinedWatermarkIsShared",
     2219,
     [](Scene& s) { Administrator(s, List(0, 1, kSharedPredefined)); },
     {"always shared"}},
    {"OwnWatermarksFullWithoutASharedSelection",
     2219,
     [](Scene& s) { Administrator(s, List(20, 0)); },
     {"can only be shared"}},
    {"OwnWatermarksFullForASharedOne",
     2219,
     [](Scene& s) { Administrator(s, List(20, 1, kShared)); },
     {"can only be shared"}},
    {"SharedWatermarkNotTheUsers",
     2547,
     [](Scene& s) { NotAdministrator(s, List(0, 1, kShared)); },
     {"change a shared watermark"}},
    {"SharedFormNeedsAnAdministrator",
     1927,
     [](Scene& s) { NotAdministrator(s, List(0, 1, kShared)); },
     {"Only an administrator"}},
    {"OwnFormsFullForASharedOne",
     1927,
     [](Scene& s) { Administrator(s, List(30, 1, kShared)); },
     {"shared list is full"}},
    {"SharedFormsFullForAnOwnOne", 1927, [](Scene& s) { Administrator(s, List(1, 20, kOwn)); }, {"can only be shared"}},
    {"SharedFormsFull", 1929, [](Scene& s) { s.facts.list = List(0, 20); }, {"list is full"}},
    {"SharedFormsWithRoom", 1929, [](Scene& s) { s.facts.list = List(0, 19); }, kOff},
    {"FavouriteSharingNeedsAnAdministrator",
     1995,
     [](Scene& s) { NotAdministrator(s, List(0, 0)); },
     {"Only an administrator"}},
    {"SharedFavouritesFull", 1995, [](Scene& s) { Administrator(s, List(0, 30)); }, {"shared list is full"}},
    {"OwnFavouritesFull", 1995, [](Scene& s) { Administrator(s, List(20, 0)); }, {"can only be shared"}},
    {"WatermarkTooLarge",
     2216,
     [](Scene& s) { s.facts.watermarkLimit = std::pair(600, 48); },
     {"At 600 dpi the watermark can be at most 48 points high"}},
    {"WatermarkInGray", 2216, Gray, {"so is the watermark"}, kColorMfp},

    // Overlays
    {"GrayForm", 1219, Gray, {"so is the form", "no form to print"}, kColorMfp},
    {"BookletWithoutForms",
     1219,
     [](Scene& s) { Gray(s), s.model.bBookletPrint = true, s.settings.nDuplex = kDuplexBooklet; },
     {"so is the form", "no form to print"},
     kColorMfp},
    {"UnreachableShare",
     3105,
     [](Scene& s) { ShareOn(s), wcscpy_s(s.devOption.OverlaySharedFolder, L"Z:\\none"); },
     {"The shared forms in Z:\\none cannot be reached"}},
    {"HostFormWithoutForms",
     3105,
     [](Scene& s) {
         // The dialog type has to offer forms of this computer before the mode can select them. No
         // form is added, and that is what the notice is about.
         s.model.nOverlay_DlgType = kSoftAndPrinter2Overlay, s.settings.nOverlay_Switch_op = kOverlayModePrint;
     },
     {"Create Form chosen"}},
    {"UnwritableShare",
     3286,
     [](Scene& s) { ShareOn(s), wcscpy_s(s.devOption.OverlaySharedFolder, L"Z:\\none"); },
     {"You cannot write to Z:\\none"}},
    {"SharedFormInAnUnwritableShare",
     3289,
     [](Scene& s) {
         // Three conditions meet here: sharing is on, the folder is one that cannot be written to,
         // and the selected form is a shared one. The later case with an own form selected shows
         // that the selection counts.
         ShareOn(s), wcscpy_s(s.devOption.OverlaySharedFolder, L"Z:\\none"), s.facts.list = List(0, 1, kShared);
     },
     {"This form is in Z:\\none"}},
    {"SharedFormInAWritableShare",
     3562,
     [](Scene& s) {
         ShareOn(s), wcscpy_s(s.devOption.OverlaySharedFolder, L"Z:\\forms"), s.facts.list = List(0, 1, kShared);
         // The writable folder has an icon of its own, 3562, while the unwritable one above is
         // explained by 3289. This state is what sets the two cases apart besides the path.
         s.devOption.OverlayFolderState = 0x11;
     },
     {"This form is in Z:\\forms"}},
    {"SharedFormManagedInItsOwnDialog", 3289,
     [](Scene& s) { ShareOn(s), s.model.bOverlayInfoDelButton = true, s.facts.list = List(0, 1, kShared); }, kOff},
    {"OwnFormInTheShare", 3289, [](Scene& s) { ShareOn(s), s.facts.list = List(1, 1, kOwn); }, kOff},
    {"DeviceOverlayInFront",
     3259,
     [](Scene& s) {
         s.model.nOverlay_DlgType = kSoftAndPrinter2Overlay, s.host.ownBlock = true;
         // The mode alone does not bring the notice. The overlay also has to be printed on the
         // front side and placed over the page, as the next two lines arrange.
         s.settings.nOverlay_Switch_op = kOverlayModeDevice;
         s.settings.DevOvlInfo.bDevOvlSurfacePrint = 1;
         s.settings.DevOvlInfo.DevOvlSurface.nDevOvlPlacement = kDeviceOverlayInFront;
     },
     {"Note:", "hides whatever lies under it"},
     kColorMfp},

    // Stamps
    {"CopyProtectionNotInPreview",
     2191,
     [](Scene& s) { s.model.nCopyProtect = 1, s.settings.bCopyProtect = 1; },
     {"preview does not show it"}},
    {"DateStampAtPrinting",
     2195,
     [](Scene& s) { s.model.bDateTimePage = true, s.settings.DateTimePageNo.bDateTime = 1; },
     {"those of printing"}},
    {"PageNumbersAtPrinting",
     2193,
     [](Scene& s) { s.model.bDateTimePage = true, s.settings.DateTimePageNo.bPageNo = 1; },
     {"numbered as they are printed"}},
    {"RegisteredHeaderAndFooter",
     2194,
     [](Scene& s) { s.model.bHeaderFooterNumber_HF = true, s.settings.bHeadFooter = 1; },
     {"registered in the device"}},
    {"PasswordOnlyForPasswordCopy",
     3179,
     [](Scene& s) { s.model.nCopyProtect = 2, s.settings.nCSE_CopyProtectOp = 1; },
     {"Not available:", "only for Password Copy"}},
    {"RepeatedStampHasNoPattern",
     3208,
     [](Scene& s) { s.model.nCopyProtect = 3, s.settings.nCSE_CopyProtectOp = kCopySecurityRepeatedStamp; },
     {"Note:", "no background pattern"}},

    // Colour and quality
    {"DetailsOnlyForIcmAndCustom",
     1119,
     [](Scene& s) { s.host.ownBlock = false, s.settings.nColorMatch = 0; },
     {"for ICM and for custom"}},
    {"IcmHasDetails", 1119, [](Scene& s) { s.host.ownBlock = false, s.settings.nColorMatch = kColorMatchIcm; }, kOff},
    {"DetailsOnlyForCustomOnTheOwnBlock",
     1119,
     [](Scene& s) { s.host.ownBlock = true, s.settings.nColorMatch = kColorMatchIcm; },
     {"for custom color settings"}},
    {"ProfilesWithoutTheManager", 1530, [](Scene&) {}, {"not installed"}, kColorMfp},
    {"ExcelJobHasOneResolution", 1297, ExcelJob, {"at one resolution"}, kOtherTab},
    {"TwoColorsNeedTwoColorMode",
     2220,
     [](Scene& s) { s.model.b2ColorSelectable = true, s.settings.nColorMode = 0; },
     {"2 Color"}},
    {"AdjustingText",
     2221,
     [](Scene& s) {
         // Adjusting by object comes first, because the type of object set below has a meaning
         // only in that mode. The notice then names the chosen type.
         s.settings.ColorAdjustMFP.nMatchSettings = kAdjustEachObject;
         s.settings.ColorAdjustMFP.nMatchType = kObjectText;
     },
     {"apply to text"},
     {{"_DLG_CLRADJ_TYPE1", false}}},
    {"ExcelJobHasOneColorMode",
     2280,
     [](Scene& s) { ExcelJob(s), s.model.nColorType = ColorType::Selectable; },
     {"in one color mode"},
     kOtherTab},
    {"PrintWithBlackNeedsGray",
     2354,
     [](Scene& s) { s.model.bPrintWithBlack = true, s.settings.nColorMode = 0; },
     {"Not available:", "needs Select Color to be set to Gray Scale"},
     kColorMfp,
     nullptr,
     false},
    {"CompressionInGray",
     2544,
     [](Scene& s) { Gray(s), s.host.ownBlock = true, s.model.nImageCompression = 1; },
     {"Note:", "no effect on a job in gray scale"},
     kColorMfp},
    {"TrappingInGray",
     3159,
     [](Scene& s) { Gray(s), s.host.ownBlock = false, s.model.bAutoTrapping = true; },
     {"no effect on a job in gray scale"},
     kColorMfp},
    {"OverprintInGray",
     3160,
     [](Scene& s) { Gray(s), s.host.ownBlock = false, s.model.bBlackOverPrint = true; },
     {"no effect on a job in gray scale"},
     kColorMfp},
    {"RoundingOnlyInFullColor",
     3349,
     [](Scene& s) { s.model.bRoundOffColorValue = true, Gray(s); },
     {"only to jobs in full color"}},

    // The program that prints
    {"ExcelJobKeepsTheFirstSheet", 2260, ExcelJob, {"first sheet apply"}, kOtherTab},
    {"ShellMissesTheSetting", 2262, [](Scene& s) { s.host.splwow = true; }, {"another process"}, kOtherTab},
    {"SettingForAllPrograms", 2264, [](Scene& s) { s.host.explorer = false; }, {"applies to all programs"}, kOtherTab},
    {"SettingForTheExplorer",
     2264,
     [](Scene& s) { s.host.explorer = true; },
     {"another process", "next time"},
     kOtherTab},
    {"NotifyingTakesEffectLater", 2501, [](Scene& s) { s.model.bEmailNotify = true; }, {"next time"}, kOtherTab},
    {"OldConnectionInTheShell", 2523, InShellOnOldConnection, {"another process"}},
    {"PerPageListsInTheShell",
     2532,
     [](Scene& s) { InShellOnOldConnection(s), s.model.bEMFSpool = s.model.bPerPageSetting = true; },
     {"another process"},
     {{"_PRP_COVER_TYPE1", false}}},
    {"SeparatorsInTheShell",
     1158,
     [](Scene& s) { InShellOnOldConnection(s), s.model.bSeparatePageByDriver = true; },
     {"another process"},
     {{"_PRP_COVER_TYPE1", true}}},
    {"PreviewNeedsTheFramework", 3434, [](Scene& s) { s.model.bPrintPreview = true; }, {".NET Framework"}},
    {"DeviceAddressUnknown",
     2222,
     [](Scene& s) { s.devOption.Lumeview = 0, s.sheet.deviceAddress[0] = 0; },
     {"address is not known"}},

    // Jobs that are rendered on the server
    {"HostedJobOnOldConnection",
     2214,
     [](Scene& s) { Hosted(s), InShellOnOldConnection(s); },
     {"Not available:", "nobody can be asked"}},
    {"HostedJobCannotVerify",
     2534,
     [](Scene& s) { Hosted(s), s.model.bVerifyAuthentic = true; },
     {"nobody can be asked"},
     {{"_PRP_CONFIG_TYPE1", false}}},
    {"HostedJobCannotAsk", 3318, Hosted, {"nobody can be asked"}, {{"_PRP_CONFIG_TYPE1", false}}},
    {"HostedJobInTheShell",
     2586,
     [](Scene& s) { Hosted(s), s.host.splwow = true; },
     {"nobody can be asked"},
     {{"_PRP_CONFIG_TYPE2", true}}},
    {"HostedJobWithAccounts",
     2504,
     [](Scene& s) { Hosted(s), s.setDeviceOption("DevUserAuthentication", "DevUserAuthentic_Engin"); },
     {"Note:", "only for jobs printed there"}},
    {"HostedOutputMethod",
     1140,
     [](Scene& s) { Hosted(s), OldConnection(s), s.devOption.OutputMethodPreserve = 1; },
     {"Keeping the output method:", "only for jobs printed there"}},
    {"WhatHostingLoses",
     2503,
     [](Scene& s) { s.model.bEMFSpool = true, s.host.ownBlock = true; },
     {"With spooling on the server", "Account tracking", "User authentication by a server"}},
    {"OutputMethodOnAnOldConnection",
     2503,
     [](Scene& s) { s.model.bEMFSpool = true, OldConnection(s), s.devOption.OutputMethodPreserve = 1; },
     {"On this shared printer:", "not kept from one job"}},
    {"HostingForAnAuthenticationOption",
     2502,
     [](Scene& s) { s.model.bEMFSpool = true, s.host.ownBlock = true; },
     {"Note:", "only for jobs printed there"},
     {},
     "DevUserAuthentication"},

    // Authentication
    {"PublicUsersWithoutAuthentication",
     2502,
     [](Scene& s) {
         // The model has to know user authentication before its option can be switched off. The
         // case also names DevPublicUser as the edited option, as icon 2502 explains a different
         // option in the row before.
         s.model.bUserAuthentication = true;
         s.setDeviceOption("DevUserAuthentication", "DevUserAuthentic_Dis");
     },
     {"Public users matter only"},
     {},
     "DevPublicUser"},
    {"SettingsAskedWhenPrinting",
     2587,
     [](Scene& s) { s.model.bPopupUserSettingDlg = true, s.devOption.PopupUserSettingDlg = 1; },
     {"each time you print"},
     {{"_PRP_CONFIG_TYPE2", true}}},
    {"FixedUserName",
     3321,
     [](Scene& s) {
         // The fixed name concerns a registered user, so the user type is set along with the
         // model's two abilities and the authentication option.
         s.settings.nUserType = kUserRegistered;
         s.model.bUserAuthentication = s.model.bFixUserNamePassword = true;
         s.setDeviceOption("DevUserAuthentication", "DevUserAuthentic_EngineandGSV");
         s.devOption.ChkFixUserName = 1;
     },
     {"fixed the user name"}},
    {"FixedPassword",
     3322,
     [](Scene& s) {
         s.settings.nUserType = kUserRegistered;
         s.model.bUserAuthentication = s.model.bFixUserNamePassword = true;
         s.setDeviceOption("DevUserAuthentication", "DevUserAuthentic_EngineandGSV");
         // The only difference from the case before, apart from the icon: there the name is fixed,
         // here the password.
         s.devOption.ChkFixPassword = 1;
     },
     {"fixed the password"}},
    {"NoPublicUsers",
     3324,
     [](Scene& s) {
         s.model.bUserAuthentication = true;
         // Authentication has to be on for this notice. With it off, public users get another one,
         // under icon 2502.
         s.setDeviceOption("DevUserAuthentication", "DevUserAuthentic_Engin");
         s.setDeviceOption("DevPublicUser", "DevPublicUserAccess_NG");
     },
     {"Note:", "does not accept public users"}},
    {"SignOnByTheServer",
     3431,
     [](Scene& s) { s.setDeviceOption("DevUserAuthentication", "DevUserAuthentic_GeneralSV"); },
     {"need no password"}},
    {"NoServerToSignOn",
     3431,
     [](Scene& s) { s.setDeviceOption("DevUserAuthentication", "DevUserAuthentic_Engin"); },
     {"Not available:", "User authentication by a server"}},
};

class FixedHints : public CheckedPage, public testing::WithParamInterface<HintCase> {
protected:
    // Finds the option in the list of the attached model, so the index fits whatever order that
    // model has. A null name gives nullopt, which tells the pass that no option was edited.
    std::optional<size_t> IndexOf(const char* option) const {
        if (!option) return std::nullopt;
        return static_cast<size_t>(FindDeviceOption(*model_->pDeviceOptions, option).value());
    }
};

TEST_P(FixedHints, ExplainTheirControl) {
    const HintCase& hint = GetParam();
    // Declared before anything reads a variant, and kept alive to the end of the test by its
    // scope.
    const VariantSwitch variants(hint.variants);
    HostEnvironment& host = GetHostEnvironment(sheet_.Context());
    DialogFacts facts;
    Scene scene{*model_->pCapabilities,
                settings_,
                devOption_,
                host,
                *GetSheetState(sheet_.Context()),
                facts,
                [this](std::string_view option, std::string_view value) { SetDeviceOption(option, value); }};
    // Has to come before the page opens, as the engine is installed and the settings are loaded at
    // that point.
    hint.arrange(scene);

    OpenHints();
    // Can only come after the opening, because the facts live in the page's own storage. Whatever
    // passes the opening has run did not see them, so the constraints are run once more below.
    Page().Local<DialogFacts>() = facts;
    RunConstraints(window_, 0, IndexOf(hint.editedOption));

    const StopIconEntry& icon = *FindStopIcon(window_, hint.iconId);
    // There are three outcomes. A case with texts expects the icon on, a case with kOff expects it
    // off, and a case with shown set to false expects it off but still has its texts checked
    // below. PrintWithBlackNeedsGray is of the last kind. The icon's text goes into the failure
    // message, since it tells which reason was given.
    EXPECT_EQ(icon.shown, hint.shown && !hint.texts.empty()) << ToAnsi(icon.text);
    for (const std::string& text : hint.texts) EXPECT_THAT(ToAnsi(icon.text), HasSubstr(text));
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores, and no two rows may share one.
INSTANTIATE_TEST_SUITE_P(Table, FixedHints, testing::ValuesIn(kHintCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// Installed while the sheet is open: each pass asks anew.
TEST_F(CheckedPage, InstalledProgramsCountFromTheNextPass) {
    ModelCapabilities& model = *model_->pCapabilities;
    model.bPrinterOverlay_DLMgr = model.bPrintPreview = true;
    model.nOverlay_DlgType = 0;
    OpenHints();
    RunConstraints(window_, 0, std::nullopt);
    // Makes sure that both icons are on to begin with. Without this the two checks at the end
    // would also pass if the hints never appeared at all.
    ASSERT_TRUE(FindStopIcon(window_, 1192)->shown && FindStopIcon(window_, 3434)->shown);

    const TemporaryFolder folder;
    // An empty file will do: the test expects the hint to go by the presence of the program, which
    // is never started.
    WriteFileText(folder / L"VLPROFDL.EXE", "");
    const std::wstring programs = LR"(Software\Microsoft\Windows\CurrentVersion\App Paths\VLPROFDL.EXE)";
    const std::wstring framework = LR"(SOFTWARE\Microsoft\NET Framework Setup\NDP\v3.5)";
    // Set up before the first key is written, so the keys are removed even if a later step throws.
    // It is also declared after the folder and therefore runs before the folder is deleted, so no
    // key is left pointing at a path that is gone.
    const ScopeExit uninstall([&] {
        for (const std::wstring& path : {programs, framework})
            RegistryKey::Open(HKEY_LOCAL_MACHINE, L"", KEY_ALL_ACCESS).DeleteSubkey(path);
    });
    // The key carries the program's name while its Path value gives the folder, so the check has
    // to put the two together to find the file.
    RegistryKey::Create(HKEY_LOCAL_MACHINE, programs).Write(L"Path", StoredValue::Text(folder.Path()));
    RegistryKey::Create(HKEY_LOCAL_MACHINE, framework).Write(L"Install", StoredValue::Dword(1));
    // The page stays open and nothing is installed on the model again. If the first pass had kept
    // its findings, both icons would still be on.
    RunConstraints(window_, 0, std::nullopt);
    EXPECT_FALSE(FindStopIcon(window_, 1192)->shown);
    EXPECT_FALSE(FindStopIcon(window_, 3434)->shown);
}

/// What a rule makes of the controls in this pass counts, and some icons say only what the check says.
TEST_F(CheckedPage, FixedHintsSeeTheStatesOfTheirOwnPass) {
    const VariantSwitch variants(kOtherTab);
    // With this flag and this tab the table expects icon 2501 to be on, in
    // NotifyingTakesEffectLater. Here the rule is the only thing that can keep it off.
    model_->pCapabilities->bEmailNotify = true;
    const RuleCondition always{{"Copies", "0"}, RuleComparison::Greater};
    // The condition holds from one copy on, so both actions run in each pass. The first sets the
    // state of the notification checkbox, and the second asks for a stop icon on the same control.
    model_->constraints.rules = {{RuleGroup::ForcedChange,
                                  {always},
                                  {0, kPostfixEnd},
                                  {"EmailNotify", ""},
                                  {"EmailNotify", ""},
                                  {{RuleActionCode::SetControlState}, {RuleActionCode::StopIcon, 4}}}};
    OpenHints();
    RunConstraints(window_, 0, std::nullopt);
    // The hint has to see the state that the rule has set within this very pass. If it looked at
    // the state from before, the icon would come on as it does in the table.
    EXPECT_FALSE(FindStopIcon(window_, 2501)->shown);
    // The row ties this icon to the checkbox, and the rule asks for one, yet it stays off: no form
    // is shared here, so the check has nothing to say for it.
    EXPECT_FALSE(FindStopIcon(window_, 3289)->shown);
}

}  // namespace
}  // namespace orbelis::test
