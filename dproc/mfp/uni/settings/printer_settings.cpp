#include "dproc/mfp/uni/settings/printer_settings.h"

#include "common/model/model_context.h"
#include "common/records/devmode.h"
#include "common/records/user_setting_info.h"
#include "common/stores/dev_option_store.h"

namespace orbelis::ui {

using enum SettingsResult;

PrinterSettings::PrinterSettings(const std::wstring& printerName, Access access) : name_(printerName) {
    if (access != Access::User) printer_ = OpenPrinterByName(name_, PRINTER_ALL_ACCESS);
    administrator_ = static_cast<bool>(printer_);
    if (!printer_ && access != Access::Administrator) printer_ = OpenPrinterByName(name_);
    Require(static_cast<bool>(printer_), CannotOpenPrinter);

    devMode_ = QueryDocumentDevMode(Handle(), name_);
    Require(!devMode_.empty(), CannotReadDevMode);
    settings_ = FindSizedDocDModeInDevMode(&DevMode());
    // Without its model, a record of ours would be written back with nothing to check it against.
    Require(settings_ && CurrentModel().bBuilt, CannotReadDevMode);
}

PrinterSettings::~PrinterSettings() {
    SecureZeroMemory(devMode_.data(), devMode_.size());
}

DevOption PrinterSettings::ReadDevOptionOrDefault() const {
    const auto stored = ReadDevOptionRecord(Handle());
    Require(stored || GetLastError() == ERROR_FILE_NOT_FOUND, CannotReadDevOption);
    return stored.value_or(CurrentModel().DevOptionDefault);
}

void PrinterSettings::WriteDevOptionData(const DevOption& options) const {
    Require(WriteDevOptionRecord(Handle(), options), CannotWriteDevOption);
}

void PrinterSettings::WriteBackDevMode() {
    Store(DefaultDevModeOwner::User);
    if (!administrator_) return;
    ClearPersonalFields(*settings_);
    Store(DefaultDevModeOwner::Everyone);
}

void PrinterSettings::Store(DefaultDevModeOwner owner) {
    SetDocDModeChecksum(*settings_);
    Require(WriteDefaultDevMode(Handle(), owner, DevMode()), CannotWriteSettings);
}

}  // namespace orbelis::ui
