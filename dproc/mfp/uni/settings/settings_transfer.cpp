#include "dproc/mfp/uni/settings/settings_transfer.h"

#include "base/text.h"
#include "common/devmode/public_devmode.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/settings/default_settings.h"
#include "common/stores/custom_paper_store.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_key.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/settings/my_tab_sections.h"
#include "dproc/mfp/uni/settings/printer_settings.h"
#include "dproc/mfp/uni/settings/settings_bundle.h"

namespace orbelis::ui {
namespace {

using enum SettingsResult;
using Access = PrinterSettings::Access;

constexpr std::wstring_view kExportName = L"DD-SETTING";

bool HasUserSwitches() {
    return IsUiVariantKey("OTHERTAB_ENABLE");
}

// Without the header, the lists and the secrets.
SettingsBundle PresentSettings(PrinterSettings& printer) {
    const HANDLE handle = printer.Handle();
    return {.settings = printer.Settings(),
            .devOption = printer.ReadDevOptionOrDefault(),
            .customPapers = ReadCustomPaperData(handle).value_or(CustomPaperData()),
            .excelJobCtrl = static_cast<int32_t>(GetExcelJobCtrl(handle)),
            .authUseEngine = static_cast<int32_t>(
                ReadAuthUseEngine(handle).value_or(CurrentModel().pCapabilities->nAuthUseEngineDefault))};
}

/// False when the model has no cipher of its own and a secret is stored: the two secrets are then left out of the
/// file, since the key that they are stored under is the same in every copy of the driver, and a file travels. One that
/// is empty tells nothing and goes as on any model, so that the printer that takes the file has none either.
bool AddSecrets(HANDLE printer, SettingsBundle& bundle) {
    bundle.macAddress = GetPrinterMacAddress(printer);
    const bool travels = CurrentModel().cipher.dwEncryption != CipherMethod::None;
    bool allSecrets = true;
    const auto add = [&](ByteView secret, std::optional<Bytes>& value) {
        if (travels || secret.empty()) {
            value.emplace(secret.begin(), secret.end());
        } else {
            allSecrets = false;
        }
    };
    add(GetSNMPReadCommunityName(printer), bundle.community);
    const DrvUserPassRecord password = GetOpenAPIDrvUserPass(printer).value_or(DrvUserPassRecord());
    if (const auto passwordCipher = password.Stored()) add(*passwordCipher, bundle.driverPassword);
    return allSecrets;
}

bool StoreSecrets(HANDLE printer, const SettingsBundle& bundle) {
    return (!bundle.driverPassword || SetOpenAPIDrvUserPass(printer, *bundle.driverPassword)) &&
           (!bundle.community || SetSNMPReadCommunityName(printer, *bundle.community)) &&
           (!bundle.macAddress || SetPrinterMacAddress(printer, *bundle.macAddress));
}

SettingsTextStore ReadCheckedFile(HANDLE printer, const std::wstring& path, SettingsBundle& bundle) {
    auto store = SettingsTextStore::ReadSettingsTextFile(path);
    Require(store && SerializeSettingsFile(SectionMapper::Reader(*store), bundle), CannotReadFile);

    // Compared with what an export would say, since a header cuts a long driver name.
    const SettingsFileHeader own = MakeSettingsHeader(printer, kExportName);
    Require(bundle.header.versionnum == own.versionnum, OtherVersion);
    Require(TextOf(bundle.header.model) == TextOf(own.model), OtherModel);
    Require(EqualsNoCase(TextOf(bundle.header.language), TextOf(own.language)), OtherLanguage);
    return std::move(*store);
}

bool StoreUserSwitches(HANDLE printer, const SettingsBundle& bundle) {
    return !HasUserSwitches() ||
           (OpenPrinterUserKey(printer, KeyMode::Create) && SetExcelJobCtrl(printer, bundle.excelJobCtrl) &&
            SetAuthUseEngine(printer, bundle.authUseEngine));
}

// Only those that the file carried.
bool StoreLists(const PrinterSettings& printer, const PrinterLists& lists, const CarriedLists& carried) {
    const HANDLE handle = printer.Handle();
    for (int i = 0; i < kInterSheetListCount; ++i) {
        if (carried.interSheetLists[i] && !SaveInterSheetList(handle, i + 1, lists.interSheetLists[i])) return false;
    }
    return (!carried.forms || lists.SaveForms(handle)) &&
           (!carried.publicWatermarks || WritePrinterWatermarks(printer.Name(), lists.publicWatermarks)) &&
           (!carried.privateWatermarks || WriteUserWatermarks(handle, lists.privateWatermarks)) &&
           (!carried.watermarkOrder || WriteWatermarkOrder(handle, lists.watermarkOrder));
}

void ImportLists(const PrinterSettings& printer, SettingsBundle& bundle) {
    if (!printer.IsAdministrator()) bundle.lists.publicWatermarks.reset();
    PrinterLists lists = PrinterLists::Load(printer.Handle(), bundle.devOption);
    lists.Replace(bundle.lists, bundle.devOption);
    lists.RefreshSharedForms(bundle.devOption);
    Require(StoreLists(printer, lists, bundle.lists), CannotWriteSettings);
    lists.FixListSelections(bundle.settings);
}

void ImportPrinterData(const PrinterSettings& printer, const SettingsBundle& bundle) {
    const HANDLE handle = printer.Handle();
    printer.WriteDevOptionData(bundle.devOption);
    Require(WriteCustomPaperData(handle, bundle.customPapers) && UpdateDeviceCollates(handle, bundle.devOption) &&
                StoreSecrets(handle, bundle),
            CannotWriteDevOption);
}

}  // namespace

SettingsResult ExportSettings(const std::wstring& printerName, const std::wstring& path) {
    PrinterSettings printer(printerName, Access::User);
    const HANDLE handle = printer.Handle();
    SettingsBundle bundle = PresentSettings(printer);
    bundle.header = MakeSettingsHeader(handle, kExportName);
    if (const auto method = kOutputMethodValue.Read(handle)) bundle.settings.nOutputMethod = *method;
    bundle.lists = PrinterLists::Load(handle, bundle.devOption).Carried();
    const bool allSecrets = AddSecrets(handle, bundle);

    SettingsTextStore store;
    Require(SerializeSettingsFile(SectionMapper::Writer(store), bundle), CannotWriteFile);
    ExportMyTabSettings(handle, bundle.devOption, store);
    Require(store.WriteSettingsTextFile(path), CannotWriteFile);
    return allSecrets ? Success : SecretsLeftOut;
}

void ImportSettings(const std::wstring& printerName, const std::wstring& path) {
    PrinterSettings printer(printerName, Access::AdministratorIfAllowed);
    const HANDLE handle = printer.Handle();
    SettingsBundle bundle = PresentSettings(printer);
    const SettingsTextStore store = ReadCheckedFile(handle, path, bundle);

    Require(StoreUserSwitches(handle, bundle), CannotWriteSettings);
    // The colour profile lists are neither exported nor imported: a settings file never carries them, and writing
    // them back from it would empty the user's lists.
    ImportLists(printer, bundle);
    Require(ImportMyTabSettings(handle, bundle.devOption, store), CannotWriteSettings);
    if (printer.IsAdministrator()) ImportPrinterData(printer, bundle);

    DocDMode& settings = printer.Settings() = bundle.settings;
    Require(kOutputMethodValue.Write(handle, settings.nOutputMethod) && kAuthUserType.Write(handle, settings.nUserType),
            CannotWriteSettings);
    settings.dwApplyRequest1 = 1;
    UpdateCmnDModeArea(handle, settings, printer.DevMode());
    printer.WriteBackDevMode();
}

void ImportDefaultSettings(const std::wstring& printerName, const std::wstring& path) {
    PrinterSettings printer(printerName, Access::Administrator);
    const HANDLE handle = printer.Handle();
    SettingsBundle bundle{.settings = printer.Settings(), .devOption = CurrentModel().DevOptionDefault};
    const SettingsTextStore store = ReadCheckedFile(handle, path, bundle);

    DocDMode& settings = bundle.settings;
    settings.nFavoriteKind = kFavoriteOfModel;
    CopyText(settings.szFavoriteName, L"");
    ClearPersonalFields(settings);
    SetDocDModeChecksum(settings);

    const auto write = [&](const wchar_t* name, const StoredValue& value) {
        Require(WritePrinterData(handle, name, value), CannotWriteDefaults);
    };
    if (HasUserSwitches()) {
        write(kDefaultExcelJobCtrl, StoredValue::Dword(bundle.excelJobCtrl));
        write(kDefaultAuthUseEngine, StoredValue::Dword(bundle.authUseEngine));
    }
    write(kDefaultOemDev, StoredValue::Binary(BytesOfRecord(settings)));
    write(kDefaultDevOption, StoredValue::Binary(BytesOfRecord(bundle.devOption)));
    write(kDefaultEasySet, StoredValue::Binary(BytesOfText(store.BuildSettingsText())));
    Require(StoreSecrets(handle, bundle), CannotWriteDefaults);
}

}  // namespace orbelis::ui
