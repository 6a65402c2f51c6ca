#include "dproc/mfp/uni/tabs/basic_page.h"

#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/media_list.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/ui_variants.h"
#include "common/paper/paper_geometry.h"
#include "common/paper/tray_media.h"
#include "common/stores/fix_setting_list.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/media_type.h"
#include "dproc/mfp/uni/popups/middle_server_authentication.h"
#include "dproc/mfp/uni/popups/user_authentication.h"
#include "dproc/mfp/uni/popups/user_settings.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/tabs/core_choices.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/paper_rows.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/tab_bitmap_ids.h"

namespace orbelis::ui {
namespace {

Picture::Chooser PictureByFlag(uint8_t DocDMode::*flag, BitmapPair on, BitmapPair off) {
    return [=](const DocDMode& settings) { return settings.*flag ? on : off; };
}

BitmapPair OrientationPicture(const DocDMode& settings) {
    return settings.nOrientation == kOrientationPortrait ? bitmaps::kPortrait : bitmaps::kLandscape;
}

void OnOrientationStored(Dialog& page) {
    PublishOrientation(page);
    FitToOrientation(page);
}

std::wstring ZoomLabel(Dialog& page) {
    return FormatOrKeep(page.Text("Zoom"), {GetZoomRange().min, GetZoomRange().max});
}

bool ZoomsByHand(Dialog& page) {
    return !page.Settings().bScaleAuto;
}

void OnZoomModeStored(Dialog& page) {
    FitZoom(page);
    int16_t& zoom = page.Settings().nScale;
    if (ZoomsByHand(page) && (zoom < GetZoomRange().min || zoom > GetZoomRange().max)) zoom = kActualSize;
}

bool EndBookletForManualZoom(Dialog& page) {
    DocDMode& settings = page.Settings();
    const bool isBooklet = IsBookletDuplex(settings.nDuplex) && page.Capabilities().bBookletPrint;
    if (!ZoomsByHand(page) || !isBooklet || IsKind0Page(page.Context())) return true;
    if (page.DeviceOptions().DisplayConstMsg && !ConfirmChange(page.Window(), kChangeMessageBookletEnds)) return false;
    settings.nDuplex = kDuplexOneSided;
    return true;
}

// The entry that decides the media type of the chosen tray; null where nMediaType alone does.
PaperTypeInfo* ChosenTrayEntry(Dialog& page) {
    const ModelCapabilities& capabilities = page.Capabilities();
    if (!capabilities.bPaperSourceTraySetting || capabilities.bMediaTypeDetail) return nullptr;
    const size_t slot = FindCustomPaperSlot(capabilities, page.Settings().nDefaultSource, page.Settings());
    return slot < kTrayCount ? &page.Settings().PTInfoEach[slot] : nullptr;
}

bool CopyMediaIntoTray(Dialog& page) {
    if (PaperTypeInfo* tray = ChosenTrayEntry(page)) tray->nPaperType2 = page.Settings().nMediaType;
    return false;  // nothing that is printed has changed
}

void OnMediaTypeStored(Dialog& page) {
    CopyMediaIntoTray(page);
    PublishMediaType(page);
}

// What the tray popups set is shown as the page shows it when it comes to the front; the chosen tray's media type is
// its entry's first, or that fit would put the old type back into the entry.
void RefreshAfterTrayMedia(Dialog& page) {
    if (const PaperTypeInfo* tray = ChosenTrayEntry(page)) page.Settings().nMediaType = tray->nPaperType2;
    page.Load();
}

bool ChoosesMediaType(Dialog& page) {
    return !page.Capabilities().bPaperSourceTraySetting || page.Settings().nDefaultSource == kTrayAuto;
}

bool DropUnusableMediaType(Dialog& page) {
    if (!page.Capabilities().bCustomMediaType || ValidateCustomMediaTypes(page.Settings(), page.DeviceOptions()))
        return false;
    page.Check(0);
    return true;
}

void OnTrayChosen(Dialog& page) {
    const OptionRecord* chosen = GetSelectedOption(page.Window(), IDC_TRAY);
    if (!chosen) return;
    page.Change(IDC_TRAY, [&](Dialog&) {
        page.Settings().nDefaultSource = static_cast<int16_t>(chosen->nValue);
        if (const PaperTypeInfo* tray = ChosenTrayEntry(page)) page.Settings().nMediaType = tray->nPaperType2;
        return true;
    });
    EndCarbonCopyWithoutTrays(page);
}

// A job is collated when either field says so, and an application sets only the public one.
void TakePublicCollate(Dialog& page) {
    const DEVMODEW* devMode = GetPagePublicDevMode(page.Context());
    if (devMode && (devMode->dmFields & DM_COLLATE) && devMode->dmCollate) page.Settings().bCollate = 1;
}

// Interleaves need each copy in one piece.
bool EndInterleaveUnlessCollated(Dialog& page) {
    DocDMode& settings = page.Settings();
    const ModelCapabilities& capabilities = page.Capabilities();
    if (IsKind0Page(page.Context()) || !capabilities.bOHP_Interleave || !settings.bOHP) return true;
    if (settings.bCollate || settings.nCopies <= 1) return true;
    const OptionRecord* media =
        FindOptionByValue(capabilities.pMediaTypeList, GetTrayMediaType(capabilities, kTraySameAsBody, settings));
    if (!media || (media->szKeyword != "OHP" && media->szKeyword != "OHP2")) return true;
    if (!ConfirmChange(page.Window(), kChangeMessageInterleaveEnds)) return false;
    settings.bOHP = 0;
    return true;
}

bool IsOutputMethodFree(Dialog& page) {
    return !IsUiVariantKey("_PRP_CONFIG_TYPE2") ||
           !IsFixSecurePrintWithFreeOutput(page.Capabilities(), page.DeviceOptions(), *page.Model().pDeviceOptions,
                                           LoadSheetLists(page.Context()).fixed);
}

bool HasOutputMethodDefault(Dialog& page) {
    return IsUiVariantKey("_PRP_CONFIG_TYPE2") && IsOutputMethodFree(page) &&
           !IsInFixSettingList(LoadSheetLists(page.Context()).fixed, "OutputMethod");
}

bool HasUserSettings(Dialog&) {
    return (IsUiVariantKey("_DLG_USRSET_TYPE1") || IsUiVariantKey("_DLG_USRSET_TYPE2")) &&
           !IsUiVariantKey("_DLG_USRSET_DISABLE");
}

// The job name serves every job; the other user settings are those of the output method: a secure print's ID and
// password, or the box of a saved job.
bool NeedsUserSettings(Dialog& page) {
    const int method = page.Settings().nOutputMethod;
    return IsUiVariantKey("_DLG_USRSET_TYPE1") || method == kOutputSecurePrint ||
           (IsBoxOutput(method) && page.Capabilities().nBoxSave != 0);
}

// The settings of the second kind follow what the device asks of its users, which it is asked first.
INT_PTR OpenUserSettings(HWND parent, const PageContext* context) {
    if (IsUiVariantKey("_DLG_USRSET_TYPE1")) return OpenUserSettingJobNameDlg(parent, context);
    if (Dialog* page = Dialog::Of(parent)) FetchDeviceUserInfo(*page);
    return OpenUserSettingDlgT2(parent, context);
}

INT_PTR OpenLackingUserSettings(HWND parent, const PageContext* context) {
    if (IsUiVariantKey("_DLG_USRSET_TYPE1")) return OpenUserSettingJobNameDlg(parent, context);
    return OpenUserSettingDlgT2(parent, context);
}

// What the output method cannot do without: a secure print's ID, and its password where the job needs one; the box
// of a saved job.
bool LacksUserData(Dialog& page) {
    const DocDMode& settings = page.Settings();
    const auto hasNoPassword = [&] {
        return TextCipher(page.Printer()).GetPassword(settings.SecPassword).View().empty();
    };
    if (settings.nOutputMethod == kOutputSecurePrint) {
        if (IsUiVariantKey("_DLG_USRSET_TYPE1")) return hasNoPassword();
        return settings.SecurePrintId[0] == 0 || (page.DeviceOptions().SecurePrintModeChoice == 1 && hasNoPassword());
    }
    return IsBoxOutput(settings.nOutputMethod) && page.Capabilities().nBoxSave != 0 &&
           IsUiVariantKey("_DLG_USRSET_TYPE2") && settings.BoxNum[0] == 0;
}

// A list that Enter closes reports its choice twice, and the popup opens for one of them.
bool IsEchoOfEnter(Dialog& page) {
    struct EnterToggle {
        bool on = false;
    };
    bool& on = page.Local<EnterToggle>().on;
    if (!IsKeyDown(VK_RETURN)) return false;
    return !(on = !on);
}

enum class UserData { Complete, Given, Refused };

// A method without the data that it needs asks for them at once; without them it is not taken.
UserData AskForLackingUserData(Dialog& page) {
    if (!LacksUserData(page) || IsUiVariantKey("_DLG_USRSET_DISABLE") || IsEchoOfEnter(page)) return UserData::Complete;
    SheetState& sheet = page.Sheet();
    sheet.userSettingReason = page.Settings().nOutputMethod == kOutputSecurePrint
                                  ? UserSettingReason::SecurePrintIncomplete
                                  : UserSettingReason::BoxIncomplete;
    const bool given = page.OpenPopup(OpenLackingUserSettings);
    sheet.userSettingReason = UserSettingReason::Requested;
    if (!given) return UserData::Refused;
    // What the popup gave may matter to the rules.
    page.Recheck();
    return UserData::Given;
}

bool TakesOutputMethod(Dialog& page) {
    return AskForLackingUserData(page) != UserData::Refused;
}

// A new method asks for what it lacks once the rules let it stand, so that a Cancel leaves the settings as they
// were; the method in force, chosen again, asks here.
void OnOutputMethodChosen(Dialog& page) {
    const uint8_t before = page.Settings().nOutputMethod;
    if (!page.Change(IDC_OUTPUT_METHOD) || page.Settings().nOutputMethod != before) return;
    if (AskForLackingUserData(page) != UserData::Given) return;
    page.MarkChanged();
    page.Update();
}

// A job spooled as a metafile to a printer that names its users or their accounts takes them from the printer's
// own settings.
bool MayAuthenticate(Dialog& page) {
    if (!IsKind0Page(page.Context()) || !page.Capabilities().bUserAuthentication || !page.DeviceOptions().EMFSpool)
        return true;
    const DeviceOptionList& options = *page.Model().pDeviceOptions;
    for (const std::string_view authenticator :
         {"DevUserAuthentic_Engin", "DevUserAuthentic_GeneralSV", "DevUserAuthentic_EngineandGSV",
          "DevUserAuthentic_InterSV", "DevUserAuthentic_EngineandISV"}) {
        if (IsDeviceOptionValue(page.DeviceOptions(), options, "DevUserAuthentication", authenticator)) return false;
    }
    return !IsDeviceOptionValue(page.DeviceOptions(), options, "DevAccountTrack", "DevAccountTrack_Ena");
}

// Who prints is asked as the device authenticates now: by the middle server, or by the device or its servers.
INT_PTR OpenAuthentication(HWND parent, const PageContext* context) {
    Dialog* page = Dialog::Of(parent);
    if (!page) return IDCANCEL;
    FetchDeviceUserInfo(*page);
    const bool external = IsExtServerAuthOn(page->Capabilities(), page->DeviceOptions(), *page->Model().pDeviceOptions,
                                            GetSheetState(context)->authUseEngine != 0);
    if (!external) return OpenUserAuthenticDlg(parent, context);
    return RunMiddleServerAuthentic(context, parent, page->Settings(), page->DeviceOptions(), page->Printer(), nullptr);
}

BitmapPair OutputMethodBitmap(int method) {
    switch (method) {
        case kOutputSecurePrint: return bitmaps::kMethodSecurePrint;
        case kOutputSaveInBox: return bitmaps::kMethodSaveInBox;
        case kOutputSaveInBoxAndPrint: return bitmaps::kMethodSaveInBoxAndPrint;
        case kOutputWait: return bitmaps::kMethodHold;
        case kOutputProofAndPrint: return bitmaps::kMethodProof;
        case kOutputTouchAndPrint: return bitmaps::kMethodSignIn;
        default: return bitmaps::kMethodPrint;
    }
}

Combo OutputMethodList() {
    if (IsUiVariantKey("_DLG_USRSET_TYPE1")) {
        return Combo(IDC_OUTPUT_METHOD, "JobRetention", DOC_FIELD(nOutputMethod),
                     CapabilityList(&ModelCapabilities::pJobRetentionList))
            .IconItems();
    }
    return Combo(IDC_OUTPUT_METHOD, "OutputMethod", DOC_FIELD(nOutputMethod),
                 CapabilityList(&ModelCapabilities::pOutputMethodList))
        .PictureItems([](Dialog&, const OptionRecord& method) {
            return ItemPicture{OutputMethodBitmap(method.nValue), 0,
                               method.bMarked ? bitmaps::kMarkedEntry : BitmapPair{}};
        });
}

Rows ImageRows() {
    return {
        Readout(IDC_ZOOM_LABEL, ZoomLabel).Help(1060),
        Radios("Zoom", DOC_FIELD(bScaleAuto), {{IDC_ZOOM_AUTO, 1, "ZoomAuto"}, {IDC_ZOOM_MANUAL, 0, "ZoomManual"}})
            .StopIcon(IDC_ZOOM_STOP)
            .OnStored(OnZoomModeStored)
            .Confirm(EndBookletForManualZoom)
            .OnChanged(PublishDuplex)
            .Help(1060),
        Number(IDC_ZOOM, "ZoomValue", DOC_FIELD(nScale), GetZoomRange)
            .Spinner(IDC_ZOOM_SPINNER)
            .With(IDC_ZOOM_PERCENT)
            .RangeMessage(kMessageZoomRange)
            .Commits(Commit::CheckedOnLeave)
            .EnabledIf(ZoomsByHand)
            .DefaultsIf(ZoomsByHand)
            .Help(1060),
        Radios("Orientation", DOC_FIELD(nOrientation),
               {{IDC_PORTRAIT, kOrientationPortrait, "Portrait", 1020},
                {IDC_LANDSCAPE, kOrientationLandscape, "Landscape", 1030}})
            .Label(IDC_ORIENTATION_LABEL)
            .OnStored(OnOrientationStored)
            .OnChanged(FitToOrientation)
            .Help(1010),
        Picture(IDC_ORIENTATION_PICTURE, OrientationPicture, Placement::TopCentre).Help(1010),
    };
}

Rows SourceRows() {
    return {
        Combo(IDC_TRAY, "InTray", DOC_FIELD(nDefaultSource), CapabilityList(&ModelCapabilities::pInTrayList))
            .IconItems()
            .Label(IDC_TRAY_LABEL)
            .StopIcon(IDC_TRAY_STOP)
            .OnEdit(OnTrayChosen)
            .OnStored(PublishTray)
            .Help(1070),
        Combo(IDC_MEDIA, "MediaType", DOC_FIELD(nMediaType), CapabilityList(&ModelCapabilities::pMediaTypeList))
            .Only(IsMediaTypeOffered)
            .IconItems()
            .Label(IDC_MEDIA_LABEL)
            .StopIcon(IDC_MEDIA_NOTICE)
            .EnabledIf(ChoosesMediaType)
            .OnStored(OnMediaTypeStored)
            .Confirm(EndInterleaveUnlessCollated)
            .Help(1080),
        PopupButton(IDC_TRAY_MEDIA_TYPE, "PaperSourceTraySetting", OpenTrayMediaTypeDlg)
            .OnChanged(RefreshAfterTrayMedia)
            .Help(1150),
        // Where the media type is set through this popup, it is what the media list is elsewhere.
        PopupButton(IDC_AUTO_TRAY_MEDIA_TYPE, "PaperSettingAuto", OpenAutoTrayMediaTypeDlg)
            .EnabledIf(ChoosesMediaType)
            .OnChanged(RefreshAfterTrayMedia)
            .Help(1160),
    };
}

Rows OutputRows() {
    return {
        Number(IDC_COPIES, "Copies", DOC_FIELD(nCopies), GetCopiesRange)
            .Label(IDC_COPIES_LABEL)
            .Spinner(IDC_COPIES_SPINNER)
            .StopIcon(IDC_COPIES_STOP)
            .RangeLabel(IDC_COPIES_RANGE, "CopiesRange")
            .RangeMessage(kMessageCopiesRange)
            .OnStored(PublishCopies)
            .Confirm(EndInterleaveUnlessCollated)
            .Help(1090),
        Check(IDC_COLLATE, "Collate", DOC_FIELD(bCollate))
            .StopIcon(IDC_COLLATE_STOP)
            .OnStored(PublishCollate)
            .Confirm(EndInterleaveUnlessCollated)
            .Help(1100),
        Picture(IDC_COLLATE_PICTURE, PictureByFlag(&DocDMode::bCollate, bitmaps::kCollated, bitmaps::kUncollated),
                Placement::TopCentre)
            .Help(1100),
        Check(IDC_OFFSET, "JobOffset", DOC_FIELD(bJobOffset)).StopIcon(IDC_OFFSET_STOP).Help(1140),
        Picture(IDC_OFFSET_PICTURE, PictureByFlag(&DocDMode::bJobOffset, bitmaps::kOffsetOn, bitmaps::kOffsetOff),
                Placement::TopCentre)
            .Help(1140),
        OutputMethodList()
            .Label(IDC_OUTPUT_METHOD_LABEL, "OutputMethod")
            .StopIcon(IDC_OUTPUT_METHOD_STOP)
            .EnabledIf(IsOutputMethodFree)
            .DefaultsIf(HasOutputMethodDefault)
            .ConfirmAfterCheck(TakesOutputMethod)
            .OnEdit(OnOutputMethodChosen)
            .Help(1110),
        PopupButton(IDC_USER_SETTINGS, "UserSetting", OpenUserSettings)
            .ShownIf(HasUserSettings)
            .EnabledIf(NeedsUserSettings)
            .Help(1130),
        // Who prints is the user's, and no preset's.
        PopupButton(IDC_AUTHENTICATION, "AuthenticationSetting", OpenAuthentication)
            .StopIcon(IDC_AUTHENTICATION_STOP)
            .LeavesPresets()
            .EnabledIf(MayAuthenticate)
            .Help(1132),
        Check(IDC_PAPER_OPTION1, "PaperOption1", DOC_FIELD(bPaperOption1)).StopIcon(IDC_PAPER_OPTION1_STOP).Help(1135),
        Check(IDC_PAPER_OPTION2, "PaperOption2", DOC_FIELD(bPaperOption2)).StopIcon(IDC_PAPER_OPTION2_STOP).Help(1136),
        Unshown(DOC_FIELD(bFullBleed)),
    };
}

// The constraints switch the notice with the tray, while availability is asked only once.
bool IsAvailable(Dialog& page, int controlId) {
    return controlId == IDC_MEDIA_NOTICE || IsTabControlAvailable(page, controlId);
}

// The boxes that the user settings listed are the user's until the device is asked again.
void ApplyPage(Dialog& page) {
    StorePaperGeometry(page);
    StoreUserBoxes(page);
}

}  // namespace

const DialogDescriptor& BasicPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_BASIC,
        .texts = "Property_1",
        .caption = "Prop_Basic",
        .helpTopic = 1000,
        .logo = 1,
        .rows = PaperRows() + ImageRows() + SourceRows() + OutputRows(),
        .panes = BasicPanes(),
        .opening = {.fits = {DropUnusableMediaType, CopyMediaIntoTray, FitOpeningSettings}},
        // A number in a disabled edit, such as the zoom while it fits the paper, never keeps the user on the page.
        .page = {.leaveChecks = std::vector<int>{IDC_PAPER, IDC_OUT_PAPER, IDC_ZOOM_AUTO, IDC_ZOOM, IDC_PORTRAIT,
                                                 IDC_MEDIA, IDC_TRAY, IDC_COPIES, IDC_COLLATE, IDC_OUTPUT_METHOD,
                                                 IDC_PAPER_OPTION1, IDC_PAPER_OPTION2}},
        .checkAfterDefaults = false,
        .isAvailable = IsAvailable,
        .onOpen = TakePublicCollate,
        .onDefaults = SettleDefaults,
        .onApply = ApplyPage,
        .onDestroy = ForgetUserBoxes,
        // The buttons of the user settings, the login and the trays' media open popups that lock their own controls.
        .locked = LockedWithPanes({IDC_PAPER_LABEL,
                                   IDC_PAPER,
                                   IDC_OUT_PAPER_LABEL,
                                   IDC_OUT_PAPER,
                                   IDC_ORIENTATION_LABEL,
                                   IDC_PORTRAIT,
                                   IDC_LANDSCAPE,
                                   IDC_MEDIA_LABEL,
                                   IDC_MEDIA,
                                   IDC_TRAY_LABEL,
                                   IDC_TRAY,
                                   IDC_COPIES_LABEL,
                                   IDC_COPIES,
                                   IDC_COPIES_SPINNER,
                                   IDC_COPIES_RANGE,
                                   IDC_COLLATE,
                                   IDC_OFFSET,
                                   IDC_ZOOM_LABEL,
                                   IDC_ZOOM_AUTO,
                                   IDC_ZOOM_MANUAL,
                                   IDC_ZOOM,
                                   IDC_ZOOM_SPINNER,
                                   IDC_ZOOM_PERCENT,
                                   IDC_OUTPUT_METHOD_LABEL,
                                   IDC_OUTPUT_METHOD,
                                   IDC_DEFAULTS}),
    };
    return page;
}

}  // namespace orbelis::ui

extern "C" INT_PTR CALLBACK Prc_DocPaper1Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(orbelis::ui::BasicPage, window, message, wParam, lParam);
}
