#include "dproc/mfp/uni/frame/special_hints.h"

#include <commctrl.h>

#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "common/stores/custom_paper_store.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/easy_set.h"

namespace orbelis::ui {
namespace {

using Lines = std::vector<int>;

constexpr int kPaperNameEdit = 1553;
constexpr int kInterimPublicUserCheck = 999;
constexpr int kPublicUserCheck = 1871;
constexpr int kSingleSignOnCheck = 3430;
constexpr int kFoldInHalf = 19;  // the two folding modes that fold several sheets together
constexpr int kFoldInThree = 21;
constexpr int kShortFileNames = 2;

struct HintSource {
    HWND dialog;
    const PageContext* context;
    const ModelContext& model;
    const ModelCapabilities& capabilities;
    const DocDMode& settings;
    const DevOption& devOption;
    const SheetState* sheet;
};

Lines If(bool condition, Lines lines) {
    return condition ? lines : Lines();
}

// One of three lines, by why the user-settings popup is open.
int ByReason(const HintSource& source, int securePrint, int box, int requested) {
    switch (source.sheet ? source.sheet->userSettingReason : UserSettingReason::BoxIncomplete) {
        case UserSettingReason::SecurePrintIncomplete: return securePrint;
        case UserSettingReason::BoxIncomplete: return box;
        default: return requested;
    }
}

size_t CustomPaperCount(const HintSource& source) {
    const auto papers = ReadCustomPaperData(GetPagePrinterHandle(source.context));
    return papers ? papers->Used().size() : 0;
}

Lines EntryNameLines(HWND dialog, const NamedEntryControls& controls, int fileNameKind) {
    const std::wstring name = DlgItemText(dialog, controls.fileNameEdit);
    if (name.empty()) return {202};
    if (fileNameKind == kShortFileNames && !IsValid83FileName(name)) return {203};
    return If(!IsEntryNameUnique(dialog, controls), {204});
}

bool HasEntries(HWND dialog, int listId) {
    return ListView_GetItemCount(GetDlgItem(dialog, listId)) > 0;
}

bool HasResidentProfiles(const PageContext* context) {
    const auto isFilled = [](const auto& profiles) { return !profiles.empty(); };
    return context && std::ranges::any_of(SheetLocal<SheetLists>(context).profiles, isFilled);
}

// Why the selected favourite cannot be changed, or what may be done with its name; and that a name is needed.
Lines FavouriteLines(const HintSource& source) {
    const std::optional<EditedList>& list = WindowLocal<DialogFacts>(source.dialog).list;
    const bool unnamed = DlgItemText(source.dialog, IDC_EASYSET_NAME).empty();
    Lines lines;
    if (list && list->selection) {
        const EditedList::Selection& selected = *list->selection;
        const bool administers = GetHostEnvironment(source.context).administrator;
        if (administers && selected.factory) {
            lines.push_back(33);
        } else if (!administers && (selected.factory || selected.shared)) {
            lines.push_back(34);
        } else if (source.capabilities.nDlg_EasySet == kEasySetTypeWithOptions && !unnamed) {
            lines.push_back(36);
        }
    }
    if (unnamed) lines.push_back(35);
    return lines;
}

bool AuthenticatesUsers(const HintSource& source) {
    return source.capabilities.bUserAuthentication &&
           !IsDeviceOptionValue(source.devOption, *source.model.pDeviceOptions, "DevUserAuthentication",
                                "DevUserAuthentic_Dis");
}

Lines LinesOfPage(const HintSource& source, int pageId) {
    const DocDMode& settings = source.settings;
    const bool userSettingsT1 = IsUiVariantKey("_DLG_USRSET_TYPE1");
    const bool configT2 = IsUiVariantKey("_PRP_CONFIG_TYPE2");
    const auto isClear = [&](int checkId) { return !IsDlgChecked(source.dialog, checkId); };
    switch (pageId) {
        case IDD_LAYOUT: return If(settings.nDuplex == kDuplexBooklet, {kHintBookletReorder});
        case IDD_FINISHING:
            return If(
                settings.bFolding && (settings.nFoldingMode == kFoldInHalf || settings.nFoldingMode == kFoldInThree),
                {kHintFoldSheetsTogether});
        case IDD_COVER_T1: return If(settings.bNup && (settings.bFrontCover || settings.bBackCover), {130});
        case IDD_WATERMARKS:
            return If(!IsUiVariantKey("CATEGORY_Printer") && source.sheet && !source.sheet->overlayHintSuppressed,
                      {150});
        case IDD_DEVICE_OPTIONS_T1:
        case IDD_DEVICE_OPTIONS:
        case IDD_DEVICE_OPTIONS_T3:
        case IDD_DEVICE_OPTIONS_POD: return {304};
        case IDD_CUSTOM_SIZE: return If(!IsKind0Page(source.context), {kHintWidthFirst, kHintSizeOnPanel});
        case IDD_CUSTOM_PAPER: {
            const std::wstring name = DlgItemText(source.dialog, kPaperNameEdit);
            return If((name.empty() || IsAllBlanks(name)) && CustomPaperCount(source) > 0, {291});
        }
        case IDH_CUSTOM_PAPER_LIST:
            return If(CustomPaperCount(source) < kMaxCustomPapers - size_t{IsMfpVariant()}, {290});
        case IDD_EDIT_EASY_SET: return FavouriteLines(source);
        case IDD_USER_SETTING: return If(!userSettingsT1, {ByReason(source, 56, 57, 58)});
        case IDD_USER_SETTING_T1: return If(userSettingsT1, {ByReason(source, 51, 12, 50)});
        case IDD_USER_SECURITY: return If(!userSettingsT1 && configT2, {54, 55});
        case IDH_PROFILE_ENTRY:
            return EntryNameLines(source.dialog, kProfileEntryControls, source.capabilities.nColorProfile_FileName);
        case IDH_FORM_ENTRY:
            return EntryNameLines(source.dialog, kOverlayEntryControls, source.capabilities.nPrinterOverlay_FileName);
        case IDH_PROFILE_LIST: return {HasResidentProfiles(source.context) ? 262 : 261};
        case IDH_FORM_LIST: return {HasEntries(source.dialog, kOverlayEntryControls.otherList) ? 201 : 200};
        case IDD_INTERIM_AUTHENTICATION:
            return If(configT2 && AuthenticatesUsers(source) && isClear(kInterimPublicUserCheck), {310});
        case IDD_AUTHENTICATION:
            return If(
                configT2 && AuthenticatesUsers(source) && isClear(kPublicUserCheck) && isClear(kSingleSignOnCheck),
                {309});
        case IDD_SECURE_PRINT:
            return If(configT2 && source.capabilities.nFixSecurePrint == 1 && source.devOption.FixSecurePrint == 1 &&
                          source.devOption.PopupUserSettingDlg == 0,
                      {kHintSecurePrintHeld});
        case IDD_FIXED_AUTHENTICATION: return If(configT2, {kHintAllUsers});
        case IDD_OVERLAY_SHARED_FOLDER: return {307};
        case IDD_WAKE_ON_LAN: return If(source.capabilities.nWakeOnCall == kWakeFromSleep2AndErp, {kHintWakeByMac});
        default: return {};
    }
}

}  // namespace

std::vector<int> SpecialHintLines(HWND dialog, const PageContext* context, int pageId) {
    const ModelContext& model = CurrentModel();
    const DocDMode* settings = GetSettingsRecord(context);
    const DevOption* devOption = GetDevOptionRecord(context);
    return LinesOfPage({dialog, context, model, *model.pCapabilities, settings ? *settings : model.DocDModeDefault,
                        devOption ? *devOption : model.DevOptionDefault, GetSheetState(context)},
                       pageId);
}

}  // namespace orbelis::ui
