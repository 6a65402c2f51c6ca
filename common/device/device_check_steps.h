// Steps that the device checks of the events, the sheets and the pages share. The model of the printer must be bound
// to the calling thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/device/oapi_session.h"
#include "common/model/model_context.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"

namespace orbelis {

/// The model bound to the calling thread, and the two parts of it that every check reads.
struct CheckModel {
    ModelContext& context = CurrentModel();
    const ModelCapabilities& capabilities = *context.pCapabilities;
    const DeviceOptionList& options = *context.pDeviceOptions;
};

/// "UpdateFlag" while a check refreshes the device's authentication capability, and after it.
inline constexpr uint32_t kRefreshRunning = 2, kRefreshDone = 1;

/// One slot for each group of the device library's answers, all marked for renewal; none without the library.
std::vector<DWORD> RenewalSlots();

/// The request bits with which a check asks for the installed options; for a model that offers simple authentication
/// also whether the device allows it (takes the Windows user's name without a password), whatever the options say of
/// it so far.
inline constexpr uint32_t kPrinterRequest = 0x1C377;
inline constexpr uint32_t kSimpleAuthRequest = 0x20000;
uint32_t PrinterRequestBits(uint32_t request = kPrinterRequest);

/// Installed options, and trays when asked, from the device at `address` into `devOption`: the code of
/// AcquireDeviceOptions.
int AcquireFromDevice(HANDLE printer, const wchar_t* printerName, const char* address, bool usb, uint32_t mibFlags,
                      bool wantTrays, std::vector<DWORD>& slots, DevOption& devOption);

/// The stored "AuthUseEngine" where the model lets the user choose it.
bool StoredUseEngine(HANDLE printer);

/// Keeps the device's single sign-on host as "SSOHostName".
bool StoreSingleSignOnHost(HANDLE printer, const OAPISession& session);

/// Whether the driver reads the device as a user of its own: the model offers it and the device allows it.
bool IsDriverUserInForce(const OAPISession& session);

/// The sheet's copy of the driver user's access text as the device takes it: code page 1252, at most 72 bytes.
std::string DriverAccessText(const SheetState& sheet);

/// The same for one check, wiped when it goes; empty without a sheet.
class SheetAccessText {
public:
    explicit SheetAccessText(const SheetState* sheet) : text_(sheet ? DriverAccessText(*sheet) : std::string()) {}
    SheetAccessText(const SheetAccessText&) = delete;
    SheetAccessText& operator=(const SheetAccessText&) = delete;
    ~SheetAccessText() { SecureZeroMemory(text_.data(), text_.size()); }

    const std::string& Get() const { return text_; }

private:
    std::string text_;
};

/// The user's stored values into `settings`; a user name that only the logon gave and that the recipient's rule
/// refuses is cleared on the lines of multifunction machines.
void LoadCheckedUserSettingInfo(HANDLE printer, DocDMode& settings, const DevOption& devOption, bool external);

/// The middle server's state of an open sheet. `Begin` reads "ResetFlag"; `Follow` reloads "InterimUI" into the sheet
/// when "UpdateCount" moved since the sheet last read it or "ResetFlag" has been raised since `Begin`. Nothing for a
/// model without a middle server or without a sheet.
class SheetInterimFollower {
public:
    SheetInterimFollower(HANDLE printer, SheetState* sheet);
    void Follow();

private:
    HANDLE printer_;
    SheetState* sheet_;
    uint32_t resetBefore_ = 0;
};

/// Once a sheet: the user's stored values, then, with a middle server, "InterimUI" copied into the sheet and kept as
/// "InterimUITmp" for the logins of this sheet.
void PrepareSheetUserSettings(HANDLE printer, SheetState& sheet, DocDMode& settings, const DevOption& devOption,
                              bool external);

}  // namespace orbelis
