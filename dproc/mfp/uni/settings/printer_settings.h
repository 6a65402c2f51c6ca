// An open printer with the calling user's present DEVMODE, as the SPRINST_ exports work on it. Whatever fails throws
// its SettingsResult.
#pragma once

#include <string>

#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "dproc/mfp/uni/settings/settings_result.h"
#include "platform/spooler.h"

namespace orbelis::ui {

class PrinterSettings {
public:
    enum class Access { User, Administrator, AdministratorIfAllowed };

    PrinterSettings(const std::wstring& printerName, Access access);
    ~PrinterSettings();

    const std::wstring& Name() const { return name_; }
    HANDLE Handle() const { return printer_.Get(); }
    bool IsAdministrator() const { return administrator_; }
    DEVMODEW& DevMode() { return *reinterpret_cast<DEVMODEW*>(devMode_.data()); }
    DocDMode& Settings() { return *settings_; }

    /// The model's default for a printer that has none.
    DevOption ReadDevOptionOrDefault() const;
    void WriteDevOptionData(const DevOption& options) const;

    /// Makes the DEVMODE the user's default and, for an administrator, everyone's: theirs without his name and
    /// passwords.
    void WriteBackDevMode();

private:
    void Store(DefaultDevModeOwner owner);

    std::wstring name_;
    UniquePrinter printer_;
    bool administrator_ = false;
    Bytes devMode_;
    DocDMode* settings_ = nullptr;
};

}  // namespace orbelis::ui
