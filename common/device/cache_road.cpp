// The cache road: the device library asks the printer first, and the web interface's records come from the user's
// cache while their groups stand (road.h).
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/device/auth_options.h"
#include "common/device/cache_mode_checks.h"
#include "common/device/device_check_steps.h"
#include "common/device/device_records.h"
#include "common/device/option_acquisition.h"
#include "common/device/road.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/user_key.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

/// The whole device options as the capability check with automatic acquisition last found them, for the user.
constexpr wchar_t kUserDevOptionValue[] = L"QA521149_HKCU";

// The capability check asks for the options, the web interface's configuration and the capability with automatic
// acquisition, else for the configuration and the capability alone; where the device authenticates, for what it asks
// of its users too (only for its capability without automatic acquisition 1).
constexpr uint32_t kAcquisitionRequest = 0x4C27, kCapabilityRequest = 0xC03;
constexpr uint32_t kAuthenticationRequest = 0x3000, kCapabilityOnlyAuthentication = 0x1000;
// A preview job: the options, the network and the optional functions.
constexpr uint32_t kPreviewRequest = 0x14627;
// The communication check: the capability, and while the device verifies with automatic acquisition, the users.
constexpr uint32_t kCommunicationRequest = 0x1C03, kVerifyingRequest = 0x3C03;
// A page's fetch: the groups' stamps; without automatic acquisition the web interface's configuration too.
constexpr uint32_t kRenewalRequest = 0x403, kRenewalAndConfigurationRequest = 0x1403;
// The printer event and the document sheets: the options, trays, stamps and the web interface's records.
constexpr uint32_t kPrinterEventRequest = 0x1FB77, kSheetRequest = 0x1DF77;
// The Basic tab's authentication refresh: the stamps, the configuration and the capability.
constexpr uint32_t kAuthRefreshRequest = 0x1C03;

double ApiVersion(const DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    return GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
}

const RenewalStates* StatesOf(std::span<const DWORD> slots) {
    static_assert(sizeof(DWORD) == sizeof(uint32_t));
    return slots.size() < kRenewalGroupCount ? nullptr : reinterpret_cast<const RenewalStates*>(slots.data());
}

class CacheRoad final : public DeviceRoad {
public:
    CacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption);
    CacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption, const DeviceLibraryRecords& records,
              std::span<const DWORD> slots);

    OAPICom* Com() const override { return com_.Get(); }
    bool AcquireForJob(const std::string& address, const wchar_t* printerName, DevOption& inUse, int code) override;
    int AcquireForPreview(const std::string& address, const wchar_t* printerName, DevOption& devOption) override;
    int Acquire(RoadAcquisition what, const char* address, const wchar_t* printerName, bool usb,
                DevOption& devOption) override;
    bool AsksForSheets(const DocDMode&) const override { return !RenewalSlots().empty(); }
    bool WantsCapabilitySession(const DevOption& inUse, int code) const override;
    RoadSession Open(RoadPurpose purpose, const char* address, DevOption& devOption, uint32_t requestBits) override;
    RoadSession OpenAcquired(double apiVersion, const char* address, const DevOption& devOption) override;
    bool AcquisitionRefreshesMiddleServer(double apiVersion) const override { return !IsNewOAPIVersion(apiVersion); }
    std::unique_ptr<CheckSession> KeySession(const char* address, const DevOption& devOption,
                                             bool singleSignOn) override;
    bool RefreshCapability(OAPISession& session, bool refreshWanted, bool useEngine) override;
    bool SheetRefreshesCapability() const override { return false; }
    bool NeedsAuthRefresh(OAPISession& session, DevOption& devOption) override;
    bool ReadsAsDriver(const OAPISession&) const override { return true; }
    bool ReadForDriver(OAPISession& session, const CachedItem& item, uint8_t* data, const char* accessText,
                       int (*forDriver)(OAPISession&, const char*, void*)) override;
    bool WantsVerifiedJobKey() const override;
    bool WantsJobKey(const DevOption& devOption) const override;
    bool OffersJobKey() const override { return records_.encryptionSetting[1] == 1; }
    bool ReadJobKey(OAPISession& session, const std::string& accessText,
                    uint8_t (&setting)[kEncryptionSettingSize]) override;
    void KeepAcquiredOptions(const DevOption& devOption) override;
    bool FollowsInterimAlways() const override { return true; }
    bool TellsDriverUserRefused() const override { return true; }
    bool ReadsRecordsApart() const override { return true; }

    /// What the device library answered to the last query of this road.
    const DeviceLibraryRecords& Records() const { return records_; }

private:
    /// The records that the device library last stored in the cache, each while current, for a check that does not
    /// ask it; read once.
    void ReadCachedRecords();
    /// The device library's query: the code of AcquireDeviceOptions.
    int Query(uint32_t requestBits, const char* address, const wchar_t* printerName, DevOption& devOption,
              bool withResults);

    HANDLE printer_;
    OAPIComOrOwn com_;
    DeviceInfoKeyNames names_;
    std::vector<DWORD> slots_;
    DeviceLibraryRecords records_{};
    const DeviceAuthCapabilityRecord* capability_ = nullptr;  ///< the record that the refresh takes
    bool cachedRead_ = false, cachedConfiguration_ = false, cachedEncryptionSetting_ = false;
};

}  // namespace

std::unique_ptr<DeviceRoad> MakeCacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption) {
    return std::make_unique<CacheRoad>(printer, com, devOption);
}

CacheRoad::CacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption)
    : printer_(printer), com_(com), names_(GetDeviceInfoKeyNames(devOption, printer)) {}

CacheRoad::CacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption, const DeviceLibraryRecords& records,
                     std::span<const DWORD> slots)
    : CacheRoad(printer, com, devOption) {
    slots_.assign(slots.begin(), slots.end());
    records_ = records;
    capability_ = &records_.capability;
}

std::unique_ptr<DeviceRoad> MakeCacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption,
                                          const DeviceLibraryRecords& records, std::span<const DWORD> slots) {
    return std::make_unique<CacheRoad>(printer, com, devOption, records, slots);
}

int CacheRoad::Query(uint32_t requestBits, const char* address, const wchar_t* printerName, DevOption& devOption,
                     bool withResults) {
    slots_ = RenewalSlots();
    char deviceAddress[64] = {};
    if (address) strncpy_s(deviceAddress, address, _TRUNCATE);
    records_ = {};
    capability_ = &records_.capability;
    const int code =
        QueryDeviceByDeviceLibrary(requestBits, deviceAddress, printerName, devOption, slots_, withResults, records_);
    names_ = GetDeviceInfoKeyNames(devOption, printer_);
    return code;
}

bool CacheRoad::AcquireForJob(const std::string& address, const wchar_t* printerName, DevOption& inUse, int code) {
    uint32_t request = inUse.AutoAcquisition ? kAcquisitionRequest : kCapabilityRequest;
    if (code != 0) request |= inUse.AutoAcquisition == 1 ? kAuthenticationRequest : kCapabilityOnlyAuthentication;
    WarmUpOpenApi();
    return Query(PrinterRequestBits(request), address.c_str(), printerName, inUse, true) == kAcquired;
}

int CacheRoad::Acquire(RoadAcquisition what, const char* address, const wchar_t* printerName, bool usb,
                       DevOption& devOption) {
    switch (what) {
        case RoadAcquisition::PrinterEvent:
            WarmUpOpenApi();
            return Query(PrinterRequestBits(kPrinterEventRequest), address, printerName, devOption, true);
        case RoadAcquisition::Sheets:
            if (usb) {
                // A printer on USB answers its status job only; the device library has nothing to cache.
                std::vector<DWORD> slots = RenewalSlots();
                return AcquireFromDevice(printer_, printerName, address, true, PrinterRequestBits(kSheetRequest), true,
                                         slots, devOption);
            }
            WarmUpOpenApi();
            return Query(PrinterRequestBits(kSheetRequest), address, printerName, devOption, true);
        case RoadAcquisition::AuthRefresh:
            WarmUpOpenApi();
            return Query(PrinterRequestBits(kAuthRefreshRequest), address, printerName, devOption, true);
    }
    return kAcquired;
}

int CacheRoad::AcquireForPreview(const std::string& address, const wchar_t* printerName, DevOption& devOption) {
    return Query(PrinterRequestBits(kPreviewRequest), address.c_str(), printerName, devOption, false);
}

bool CacheRoad::WantsCapabilitySession(const DevOption& inUse, int code) const {
    const bool wanted = (inUse.VerifyAuthentic || inUse.PopupAuthenticDlg || inUse.AutoAcquisition) && code != 0;
    return wanted || (names_.cacheMode &&
                      DeviceInfoCache(names_.driverName, names_.printerName).IsAuthCapabilityActive(StatesOf(slots_)));
}

RoadSession CacheRoad::Open(RoadPurpose purpose, const char* address, DevOption& devOption, uint32_t requestBits) {
    const std::wstring printerName = PrinterNameOf(printer_);
    switch (purpose) {
        case RoadPurpose::Capability:
        case RoadPurpose::Sheet: break;
        case RoadPurpose::Communication: {
            if (RenewalSlots().empty()) return {};
            WarmUpOpenApi();
            const ModelContext& model = CurrentModel();
            const int code = GetEffectiveDevUserAuthMode(*model.pCapabilities, devOption, *model.pDeviceOptions);
            const uint32_t request = code == 1 ? 0
                                     : devOption.VerifyAuthentic && devOption.AutoAcquisition == 1
                                         ? kVerifyingRequest
                                         : kCommunicationRequest;
            if (Query(request, address, printerName.c_str(), devOption, true) != kAcquired && request != 0) return {};
            break;
        }
        case RoadPurpose::Fetch:
        case RoadPurpose::FetchAfresh: {
            WarmUpOpenApi();
            const uint32_t request = requestBits ? requestBits
                                     : purpose == RoadPurpose::Fetch || devOption.AutoAcquisition
                                         ? kRenewalRequest
                                         : kRenewalAndConfigurationRequest;
            if (Query(request, address, printerName.c_str(), devOption, true) != kAcquired) return {};
            break;
        }
    }
    const bool singleSignOn = purpose == RoadPurpose::Capability || purpose == RoadPurpose::Communication;
    return {OpenCacheModeSession(printer_, com_.Get(), names_, ApiVersion(devOption), address, singleSignOn, slots_,
                                 &records_)};
}

RoadSession CacheRoad::OpenAcquired(double apiVersion, const char* address, const DevOption&) {
    return {OpenCacheModeSession(printer_, com_.Get(), names_, apiVersion, address, true, slots_, &records_)};
}

void CacheRoad::ReadCachedRecords() {
    if (std::exchange(cachedRead_, true)) return;
    // A key check takes the cache as it stands: every group current.
    slots_ = RenewalSlots();
    MarkAllCurrent(std::span(reinterpret_cast<uint32_t*>(slots_.data()), slots_.size()));
    if (!names_.cacheMode) return;
    const DeviceInfoCache cache(names_.driverName, names_.printerName);
    const auto read = [&](const CachedItem& item, void* record, size_t size) {
        const std::optional<Bytes> value = cache.Read(item);
        if (!value || value->size() < size) return false;
        std::memcpy(record, value->data(), size);
        return true;
    };
    if (read(kCachedAuthCapability, &records_.capability, sizeof records_.capability))
        capability_ = &records_.capability;
    cachedConfiguration_ = read(kCachedOpenApiConf, &records_.configuration, sizeof records_.configuration);
    cachedEncryptionSetting_ =
        read(kCachedEncryptionSetting, records_.encryptionSetting, sizeof records_.encryptionSetting);
}

std::unique_ptr<CheckSession> CacheRoad::KeySession(const char* address, const DevOption& devOption,
                                                    bool singleSignOn) {
    ReadCachedRecords();
    OAPICom* const com = com_.Get();
    // What a session can be made of: a capability, and a configuration of the cache or of the conversation.
    const bool usable = capability_ && (cachedConfiguration_ || (com && com->configurationCached));
    return std::make_unique<CheckSession>(devOption, com, [&] {
        return OpenCacheModeSession(printer_, com, names_, ApiVersion(devOption), address, singleSignOn, slots_,
                                    usable ? &records_ : nullptr);
    });
}

bool CacheRoad::RefreshCapability(OAPISession& session, bool refreshWanted, bool useEngine) {
    return RefreshAuthCapability(&session, printer_, capability_, com_.Get(), refreshWanted, useEngine) != 0;
}

bool CacheRoad::NeedsAuthRefresh(OAPISession& session, DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    // Codes below this one: the device authenticates nobody ("None"), or says nothing of it.
    constexpr uint16_t kFirstAuthenticatingCode = AuthCode(AuthMethod::Server);
    if (!devOption.AutoAcquisition)
        return GetEffectiveDevUserAuthMode(*model.pCapabilities, devOption, *model.pDeviceOptions) >=
               kFirstAuthenticatingCode;
    ApplyAuthCapabilityToOptions(session, *model.pCapabilities, *model.pDeviceOptions, devOption, nullptr);
    return GetSessionAuthMethod(session) >= kFirstAuthenticatingCode;
}

bool CacheRoad::ReadForDriver(OAPISession& session, const CachedItem& item, uint8_t* data, const char* accessText,
                              int (*forDriver)(OAPISession&, const char*, void*)) {
    return ReadThroughDeviceInfoCache(printer_, names_, slots_, item, data,
                                      [&] { return forDriver(session, accessText, data) != 0; });
}

bool CacheRoad::WantsVerifiedJobKey() const {
    return cachedEncryptionSetting_ && records_.encryptionSetting[1] == 1;
}

bool CacheRoad::WantsJobKey(const DevOption& devOption) const {
    const bool keyUsed = !cachedEncryptionSetting_ || records_.encryptionSetting[1] == 1;
    return keyUsed && devOption.EncryptionKey != 0;
}

bool CacheRoad::ReadJobKey(OAPISession& session, const std::string& accessText,
                           uint8_t (&setting)[kEncryptionSettingSize]) {
    static_assert(sizeof setting == kCachedEncryptionInfo.payloadSize);
    return ReadForDriver(
        session, kCachedEncryptionInfo, setting, accessText.c_str(),
        [](OAPISession& s, const char* user, void* out) { return OAPISessionGetEncryptionSetting(s, user, out); });
}

void CacheRoad::KeepAcquiredOptions(const DevOption& devOption) {
    if (devOption.AutoAcquisition)
        OpenPrinterUserKey(printer_, KeyMode::Create)
            .Write(kUserDevOptionValue, StoredValue::Binary(BytesOfRecord(devOption)));
}

}  // namespace orbelis
