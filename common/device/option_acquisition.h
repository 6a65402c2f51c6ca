// Asks the device what is installed in it and what its trays hold, through the device library: by a status job on
// a USB queue, or over the network. The answers are keywords of the model's lists; they become the value indexes
// and tray records of a DevOption. The record changes only when the whole acquisition succeeded.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/exports/device_queries.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/capabilities/media_type_lists.h"
#include "common/records/dev_option.h"

namespace orbelis {

/// The answers of AcquireDeviceOptions.
enum AcquisitionCode : int {
    kAcquired = 0,
    kAcquisitionMissingArgument = 1,
    kAcquisitionNoProcedure = 2,  ///< also when the device library does not load
    kAcquisitionPrinterNotOpened = 3,
    kAcquisitionModelNotSupported = 10,
    kAcquisitionLibraryUnusable = 11,
    kAcquisitionUnreachable = 12,
    kAcquisitionOutOfMemory = 13,
    kAcquisitionUsbOptionsFailed = 14,
    kAcquisitionUsbTraysFailed = 15,
    kAcquisitionFailedWithError = 17,
};

/// The request bit that lets the device library ask for the papers registered on the device.
inline constexpr uint32_t kRequestEntryPapers = 0x8000;
/// The request bits of the device's identity, its installed options and its input trays' media.
inline constexpr uint32_t kRequestDeviceName = 0x4, kRequestOptions = 0x20, kRequestInputTrays = 0x40;

/// What the device library is handed as it is: the renewal slots, which of the web interface's answers to fetch,
/// whether to fill the four records, and those records.
struct DeviceLibraryOutputs {
    DWORD* renewalStates = nullptr;
    DWORD openApiRequest = 0;
    int withResults = 0;
    void* openApiConf = nullptr;
    void* authCapability = nullptr;
    void* encryptionSetting = nullptr;
    DeviceEntryPaper* entryPapers = nullptr;
};

struct AcquisitionRequest {
    uint32_t mibFlags = 0;
    uint32_t mibMode = 0;
    bool usb = false;
    const char* address = "";
    const wchar_t* printerName = nullptr;
    bool wantOptions = true;
    bool wantTrays = true;
    const ModelCapabilities* capabilities = nullptr;
    const DeviceOptionList* options = nullptr;
    const MediaTypeLists* media = nullptr;
    const char* community = "";
    DeviceLibraryOutputs library;
};

struct AcquisitionOutcome {
    bool optionsChanged = false;
    bool traysChanged = false;
};

int AcquireDeviceOptions(const AcquisitionRequest& request, DevOption& devOption, AcquisitionOutcome& outcome);

/// One question to the device library for a printer's installed options and its trays' media: a status job for a
/// printer on a USB port, else DDProc_GetPrinterInfo_MIB2. AcquireDeviceOptions and the Device Options tab both ask
/// through it.
struct DeviceQuestion {
    uint32_t mibFlags = 0;
    uint32_t mibMode = 0;  ///< non-zero: the model is taken as supported
    bool usb = false;
    const char* address = "";
    const char* community = "";
    HANDLE printer = nullptr;
    std::span<OptionQuery> options;  ///< the features asked, each answered in place
    std::span<TrayMediaStatus> trays;
    DeviceLibraryOutputs library;
    DWORD* entryPaperCount = nullptr;  ///< out: how many entry papers the device library wrote
    /// For a printer on a USB port: where the caller keeps the status, which it then releases; null, released here.
    UsbStatusList** keptStatus = nullptr;
    /// Whether a status job's options and trays must be answered, or are taken as far as they are.
    bool usbAnswersRequired = true;
};

/// The code of AcquireDeviceOptions: kAcquired, kAcquisitionNoProcedure, kAcquisitionUnreachable,
/// kAcquisitionLibraryUnusable, kAcquisitionModelNotSupported, kAcquisitionFailedWithError, or a status job's
/// kAcquisitionUsbOptionsFailed and kAcquisitionUsbTraysFailed.
int AskDeviceForOptions(const DeviceQuestion& question);

/// The value that `keyword` names in a media list, letter case ignored; nothing for an empty or unknown keyword.
std::optional<int> FindMediaItemValue(const std::vector<MediaTypeItem>& list, std::string_view keyword);

/// The model's paper sources that the device reports on: all but the automatic one, at most one for each tray
/// record.
std::vector<const NamedOption*> AcquiredPaperSources(const ModelCapabilities& capabilities);

/// Gives the custom media records the device's paper names, for the entries whose media type the model's custom
/// media list knows.
void ApplyEntryPaperNames(const ModelCapabilities& capabilities, std::span<const EntryPaperResult> papers,
                          DevOption& devOption);

}  // namespace orbelis
