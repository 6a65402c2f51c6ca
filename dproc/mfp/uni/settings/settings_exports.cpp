// The exports that set a printer up and move its settings, without any user interface.

#include <type_traits>

#include "base/encoding.h"
#include "base/guard.h"
#include "common/cipher/text_cipher.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/records/devmode.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/settings/fixed_settings.h"
#include "dproc/mfp/uni/settings/personal_info.h"
#include "dproc/mfp/uni/settings/settings_result.h"
#include "dproc/mfp/uni/settings/settings_transfer.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

std::wstring Widen(const char* text) {
    return text ? FromAnsi(text) : L"";
}

/// `transfer` (printer name, path) throws its failure, and returns nothing or the result of a success.
template <class Transfer>
int Run(const Transfer& transfer, const char* printerName, const char* path) {
    return static_cast<int>(Guard(SettingsResult::OutOfMemory, [&] {
        try {
            const std::wstring name = Widen(printerName);
            Require(!name.empty(), SettingsResult::CannotOpenPrinter);
            AttachModelByPrinterName(name.c_str());
            if constexpr (std::is_same_v<decltype(transfer(name, name)), SettingsResult>) {
                return transfer(name, Widen(path));
            } else {
                transfer(name, Widen(path));
                return SettingsResult::Success;
            }
        } catch (const SettingsResult failure) {
            return failure;
        }
    }));
}

// The answer is whether the printer now holds the model's watermarks: a list that could not be written is no success,
// however well the printer closes.
bool RegisterDefaultWatermarks(const wchar_t* printerName) {
    if (!printerName || !AttachModelByPrinterName(printerName)) return false;
    const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
    return printer && WriteDefaultWatermarks(printer.Get());
}

}  // namespace
}  // namespace orbelis::ui

using namespace orbelis;

extern "C" {

int WINAPI SPRINST_SettingExport(const char* printerName, const char* path) {
    return ui::Run(ui::ExportSettings, printerName, path);
}

int WINAPI SPRINST_SettingImport(const char* printerName, const char* path) {
    return ui::Run(ui::ImportSettings, printerName, path);
}

int WINAPI SPRINST_DefaultSetting(const char* printerName, const char* path) {
    return ui::Run(ui::ImportDefaultSettings, printerName, path);
}

int WINAPI SPRINST_PersonalInfoImport(const char* printerName, const char* path) {
    return ui::Run(ui::ImportPersonalInfo, printerName, path);
}

int WINAPI SPRINST_FixSetting(const char* printerName, const char* path) {
    return ui::Run(ui::ImportFixedSettings, printerName, path);
}

const char* WINAPI SPRINST_GetErrorMsg(int number) {
    return Guard("", [&] {
        AttachModelContext();
        return ui::GetErrorMessage(number);
    });
}

DocDMode* WINAPI FindOEMDevPtr(DEVMODEW* devMode) {
    constexpr WORD kHeaderSize = offsetof(DocDMode, dwRecordSize);
    DocDMode* settings = FindSizedDocDModeInDevMode(devMode);
    if (!devMode) {
        SetLastError(ERROR_INVALID_PARAMETER);
    } else if (!settings && devMode->dmDriverExtra >= kHeaderSize) {
        SetLastError(ERROR_INVALID_DATA);
    }
    return settings;
}

int WINAPI Prc_RegDefWMarkW(const wchar_t* printerName) {
    return Guard(false, [&] { return ui::RegisterDefaultWatermarks(printerName); });
}

int WINAPI Prc_RegDefWMarkA(const char* printerName) {
    return Guard(false, [&] { return printerName && ui::RegisterDefaultWatermarks(FromAnsi(printerName).c_str()); });
}

// Has no result: a printer whose key material cannot be made keeps the built-in key, and its texts stay readable.
void WINAPI SetUIAesKeyInfo(HANDLE printer) {
    Guard([&] { CreateUIKeyMaterial(printer); });
}

BOOL WINAPI Prc_ResetDevOption(DevOption* options, HANDLE printer) {
    return Guard(FALSE, [&] {
        if (!AttachModelByPrinterHandle(printer)) return FALSE;
        if (options) *options = CurrentModel().DevOptionDefault;
        return TRUE;
    });
}
}
