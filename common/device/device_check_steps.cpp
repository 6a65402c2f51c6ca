#include "common/device/device_check_steps.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "common/device/option_acquisition.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"

namespace orbelis {

std::vector<DWORD> RenewalSlots() {
    const auto groupCount = SIBLING_EXPORT(Sibling::Device, DDProc_BdcGroupTableCnt);
    std::vector<DWORD> slots(groupCount ? std::max(groupCount(), 0) : 0);
    MarkAllForRenewal(std::span(reinterpret_cast<uint32_t*>(slots.data()), slots.size()));
    return slots;
}

uint32_t PrinterRequestBits(uint32_t request) {
    const ModelContext& model = CurrentModel();
    // Asked of every model that offers simple authentication, so that a device that allows it is learned of.
    return request | (OffersSimpleAuth(*model.pCapabilities) ? kSimpleAuthRequest : 0);
}

int AcquireFromDevice(HANDLE printer, const wchar_t* printerName, const char* address, bool usb, uint32_t mibFlags,
                      bool wantTrays, std::vector<DWORD>& slots, DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    const PlainText<char> community = GetSnmpReadCommunity(printer);
    if (!usb) WarmUpOpenApi();
    const double version = GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
    const AcquisitionRequest request{.mibFlags = mibFlags,
                                     .usb = usb,
                                     .address = address,
                                     .printerName = printerName,
                                     .wantOptions = true,
                                     .wantTrays = wantTrays,
                                     .capabilities = model.pCapabilities.get(),
                                     .options = model.pDeviceOptions.get(),
                                     .media = model.pMediaTypes.get(),
                                     .community = community.c_str(),
                                     .library = {.renewalStates = slots.empty() ? nullptr : slots.data(),
                                                 .openApiRequest = static_cast<DWORD>(GetOAPIVersionLevel(version))}};
    AcquisitionOutcome outcome;
    return AcquireDeviceOptions(request, devOption, outcome);
}

bool StoredUseEngine(HANDLE printer) {
    return IsUiVariantKey("OTHERTAB_ENABLE") && GetAuthUseEngine(printer) != 0;
}

bool StoreSingleSignOnHost(HANDLE printer, const OAPISession& session) {
    return kSSOHostName.Write(printer, std::string(session.singleSignOnHost,
                                                   strnlen(session.singleSignOnHost, sizeof session.singleSignOnHost)));
}

bool IsDriverUserInForce(const OAPISession& session) {
    return CurrentModel().pCapabilities->bOAPIDriverUserPassword && session.configuration.driverOperations != 0;
}

std::string DriverAccessText(const SheetState& sheet) {
    constexpr UINT kWesternCodePage = 1252;
    char text[73] = {};
    WideCharToMultiByte(kWesternCodePage, 0, sheet.drvUserPassText,
                        static_cast<int>(wcsnlen(sheet.drvUserPassText, std::size(sheet.drvUserPassText))), text,
                        sizeof text - 1, nullptr, nullptr);
    std::string result(text);
    SecureZeroMemory(text, sizeof text);
    return result;
}

void LoadCheckedUserSettingInfo(HANDLE printer, DocDMode& settings, const DevOption& devOption, bool external) {
    const UserSettingsLoad load = LoadUserSettingInfo(printer, settings, devOption, external);
    if (!load.userNameDefaulted || !IsMfpVariant()) return;
    const auto check = SIBLING_EXPORT(Sibling::Ui, Prc_TBLimit_CheckString);
    if (check && !check("RecipientUserName", settings.szUserName, std::size(settings.szUserName) - 1, printer))
        std::fill(std::begin(settings.szUserName), std::end(settings.szUserName), L'\0');
}

SheetInterimFollower::SheetInterimFollower(HANDLE printer, SheetState* sheet)
    : printer_(printer), sheet_(CurrentModel().pCapabilities->bInterimAuthenticSetting ? sheet : nullptr) {
    if (sheet_) resetBefore_ = kResetFlag.Read(printer_).value_or(0);
}

void SheetInterimFollower::Follow() {
    if (!sheet_) return;
    const uint32_t count = kUpdateCount.Read(printer_).value_or(0);
    const uint32_t reset = kResetFlag.Read(printer_).value_or(0);
    if (count == sheet_->lastUpdateCount && !(resetBefore_ == 0 && reset == 1)) return;
    sheet_->lastUpdateCount = count;
    sheet_->interimUI = kInterimUI.Read(printer_).value_or(InterimUIRecord{});
}

void PrepareSheetUserSettings(HANDLE printer, SheetState& sheet, DocDMode& settings, const DevOption& devOption,
                              bool external) {
    if (!sheet.userSettingsLoaded) {
        LoadCheckedUserSettingInfo(printer, settings, devOption, external);
        sheet.userSettingsLoaded = true;
    }
    if (!sheet.interimCopied && CurrentModel().pCapabilities->bInterimAuthenticSetting) {
        sheet.interimUI = kInterimUI.Read(printer).value_or(InterimUIRecord{});
        kInterimUITmp.Write(printer, sheet.interimUI);
        sheet.interimCopied = true;
    }
}

}  // namespace orbelis
