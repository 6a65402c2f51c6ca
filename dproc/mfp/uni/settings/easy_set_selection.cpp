#include "dproc/mfp/uni/settings/easy_set_selection.h"

#include "base/text.h"
#include "common/devmode/public_devmode.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/records/doc_keys.h"
#include "common/settings/default_settings.h"
#include "common/stores/fix_setting_list.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

// No preset carries these; the default one takes them from the printer's default settings.
void ResetUserChoices(const PageContext* page, DocDMode& settings) {
    const ModelContext& model = CurrentModel();
    const DevOption& options = *GetDevOptionRecord(page);
    const DocDMode defaults = ReadDefaultSettings(GetPagePrinterHandle(page));
    const bool secure = IsUiVariantKey("_PRP_CONFIG_TYPE2") &&
                        IsFixSecurePrintWithFreeOutput(*model.pCapabilities, options, *model.pDeviceOptions,
                                                       LoadSheetLists(page).fixed);
    const bool publicAllowed = IsPublicUserAccessAllowed(options, *model.pDeviceOptions);
    settings.nOutputMethod = secure ? kOutputSecurePrint : defaults.nOutputMethod;
    settings.nUserType = publicAllowed ? defaults.nUserType : kUserRegistered;
    settings.nMiddleServerUserType = publicAllowed ? defaults.nMiddleServerUserType : kUserRegistered;
    if (model.pCapabilities->bCustomMediaType) ValidateCustomMediaTypes(settings, options);
}

// The default preset's own choices are made after its settings are read, whether it is applied or only compared:
// compared the other way round, settings that it gave would not match it again.
std::optional<SettingsBundle> LayOver(const PageContext* page, const EasySetPreset& preset) {
    if (!GetSettingsRecord(page) || !GetDevOptionRecord(page)) return std::nullopt;
    const FixSettingRecord& fixed = LoadSheetLists(page).fixed;
    auto bundle = LoadSettingsBundleFromPreset(GetPagePrinterHandle(page), preset, *GetSettingsRecord(page), fixed);
    if (bundle && preset.isDefault) ResetUserChoices(page, bundle->settings);
    return bundle;
}

void FitToSheet(const PageContext* page, DocDMode& settings) {
    ApplyPageFixups(page, settings);
    SyncWatermarkSelection(page, settings);
    ValidateListSelections(page, settings);
}

void FixSharedOverlayKind(const DevOption& options, DocDMode& settings) {
    const bool shareUsable = options.Overlay_Shared && (options.OverlayFolderState & kOverlayFolderReachable);
    if (settings.nOverlay_Switch_op == kOverlayModeCreateShared && !shareUsable)
        settings.nOverlay_Switch_op = kOverlayModeCreate;
}

EasySetPreset* FindNamedPreset(EasySetList& list, const DocDMode& settings) {
    switch (settings.nFavoriteKind) {
        case kFavoriteOfModel: return list.FindEasySet(CurrentModel().texts.szDefaultName, false);
        case kFavoriteOfPrinter:
        case kFavoriteOfUser: {
            const std::wstring_view name = TextOf(settings.szFavoriteName);
            return name.empty() ? nullptr : list.FindEasySet(name, settings.nFavoriteKind == kFavoriteOfUser);
        }
        default: return nullptr;
    }
}

}  // namespace

EasySetList LoadEasySetList(const PageContext* page) {
    EasySetList list = EasySetList::Load(GetPagePrinterHandle(page));
    SelectCurrentEasySet(list, page, true);
    return list;
}

EasySetPreset* SelectCurrentEasySet(EasySetList& list, const PageContext* page, bool apply) {
    const DocDMode* settings = GetSettingsRecord(page);
    list.current = settings ? FindNamedPreset(list, *settings) : nullptr;
    if (list.current && apply && !(EasySetMatchesSettings(page, *list.current) && ApplyEasySet(*list.current, page))) {
        list.current = nullptr;
    }
    return list.current;
}

bool EasySetMatchesSettings(const PageContext* page, const EasySetPreset& preset) {
    auto applied = LayOver(page, preset);
    if (!applied) return false;
    DocDMode present = *GetSettingsRecord(page);
    for (DocDMode* settings : {&present, &applied->settings}) {
        FitToSheet(page, *settings);
        for (const DocKey& key : DocKeys()) key.field.TidyText(*settings);
    }
    return std::ranges::equal(BytesOfRecord(present), BytesOfRecord(applied->settings));
}

bool ApplyEasySet(const EasySetPreset& preset, const PageContext* page) {
    auto bundle = LayOver(page, preset);
    if (!bundle) return false;
    const HANDLE printer = GetPagePrinterHandle(page);
    if (bundle->lists.publicWatermarks && !HasPrinterAdminAccess(PrinterNameOf(printer)))
        bundle->lists.publicWatermarks.reset();
    ReplaceSheetLists(page, bundle->lists);

    DocDMode& settings = *GetSettingsRecord(page) = bundle->settings;
    settings.nFavoriteKind = preset.isDefault ? kFavoriteOfModel
                             : preset.perUser ? kFavoriteOfUser
                                              : kFavoriteOfPrinter;
    CopyText(settings.szFavoriteName, preset.isDefault ? L"" : preset.Name());
    FixSharedOverlayKind(*GetDevOptionRecord(page), settings);
    FitToSheet(page, settings);
    if (DEVMODEW* devMode = GetPagePublicDevMode(page))
        UpdateCmnDModeArea(printer, settings, *devMode, GetDevOptionRecord(page)->UseServerForm);
    return true;
}

}  // namespace orbelis::ui
