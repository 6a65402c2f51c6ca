#include "common/device/cache_mode_checks.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/owner.h"
#include "common/cipher/text_cipher.h"
#include "common/device/auth_options.h"
#include "common/device/cache_mode_session.h"
#include "common/device/device_address.h"
#include "common/device/device_check_steps.h"
#include "common/device/device_records.h"
#include "common/device/option_acquisition.h"
#include "common/device/session_operations.h"
#include "common/device/sheet_refresh.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/user_auth_store.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

// What the device library is asked for besides its version and the device block: the groups' change stamps; without
// automatic acquisition the web interface's configuration too, which the conversation then lacks.
constexpr uint32_t kRenewalRequest = 0x403, kRenewalAndConfigurationRequest = 0x1403;
// For the authentication refresh: also the capability, and with simple authentication whether the device allows it.
constexpr uint32_t kAuthRequest = 0x1C03, kSimpleAuthAuthRequest = 0x21C03;

constexpr DeviceCheckMessage kNotAsked{.captionId = 7, .textId = 154, .icon = kMessageWarning};
constexpr DeviceCheckMessage kDriverUserRefused{.captionId = 8, .textId = 447, .icon = kMessageInformation};

constexpr uint32_t kRefreshRunning = 2, kRefreshDone = 1;

uint32_t AcquisitionRequestBits(const DevOption& devOption) {
    return devOption.AutoAcquisition ? kRenewalRequest : kRenewalAndConfigurationRequest;
}

// What a check tells the user when it fails, and whether it keeps the sheet's middle-server state current itself.
struct CheckMessages {
    bool reporting = false;  ///< also that the device could not be asked
    UINT mismatchIcon = kMessageInformation;
    bool silent = false;  ///< nothing at all
    bool followsInterim = true;
};

// One device record of a check: the cached value it is kept in, where it goes, and the data call that reads it.
struct CheckedRecord {
    const CachedItem& item;
    uint8_t* data;
    bool clearFirst;
    bool* fetched;  ///< the sheet's flag of the record, or null
    int (*forDriver)(OAPISession&, const char*, void*);
};

CheckedRecord HeaderFooterOf(SheetState& sheet) {
    static_assert(sizeof sheet.headerFooter == kCachedHeaderFooter.payloadSize);
    return {kCachedHeaderFooter, sheet.headerFooter, true, &sheet.headerFooterFetched,
            OAPISessionGetHeaderFooterForDriver};
}

CheckedRecord OverlayListOf(SheetState& sheet) {
    static_assert(sizeof sheet.overlayList == kCachedOverlay.payloadSize);
    return {kCachedOverlay, sheet.overlayList, true, &sheet.overlayListFetched, OAPISessionGetOverlayListForDriver};
}

/// The steps that every cache-mode check shares. `Open` asks the device library and opens the session; `Read` takes
/// a record from the cache or the device; what the check opened is closed, and its message shown, when this goes.
class CacheModeCheck {
public:
    CacheModeCheck(const DeviceFetch& fetch, CheckMessages messages)
        : fetch_(fetch), messages_(messages), wait_(fetch.view) {
        if (messages_.reporting) message_ = kNotAsked;
    }
    CacheModeCheck(const CacheModeCheck&) = delete;
    CacheModeCheck& operator=(const CacheModeCheck&) = delete;

    ~CacheModeCheck() {
        if (session_ && messages_.followsInterim) interim_->Follow();
        session_.Reset();
        wait_.Hide();
        if (message_ && !messages_.silent && fetch_.view) fetch_.view->ShowMessage(*message_);
    }

    /// Up to the session: the device library's query with `requestBits`, then the session, opened with
    /// `singleSignOn`, after `beforeSession`. False when the check has ended.
    bool Open(uint32_t requestBits, bool singleSignOn, const std::function<void()>& beforeSession = nullptr) {
        const ModelContext& model = CurrentModel();
        DevOption& devOption = *fetch_.devOption;
        slots_ = RenewalSlots();
        const std::wstring printerName = PrinterNameOf(fetch_.printer);
        if (fetch_.sheet) std::memset(fetch_.sheet->deviceAddress, 0, sizeof fetch_.sheet->deviceAddress);
        if (GetPrinterIPAddressChecked(false, printerName.c_str(), &devOption, nullptr, address_, sizeof address_) !=
            kAddressFound)
            return false;
        if (fetch_.sheet) strncpy_s(fetch_.sheet->deviceAddress, address_, _TRUNCATE);
        const double version = GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
        if (version != 0) wait_.Show();
        WarmUpOpenApi();

        records_ = {};
        if (QueryDeviceByDeviceLibrary(requestBits, address_, printerName.c_str(), devOption, slots_, true, records_) !=
            kAcquired)
            return false;
        names_ = GetDeviceInfoKeyNames(devOption, fetch_.printer);
        interim_.emplace(fetch_.printer, fetch_.sheet);
        if (beforeSession) beforeSession();
        session_ = OpenCacheModeSession(fetch_.printer, fetch_.com, names_, version, address_, singleSignOn, slots_,
                                        &records_);
        return static_cast<bool>(session_);
    }

    /// The record from the cache while it is current, else from the device with `accessText`, which is then cached.
    bool Read(const CheckedRecord& record, const char* accessText) {
        if (record.clearFirst) std::memset(record.data, 0, record.item.payloadSize);
        const bool read = ReadThroughDeviceInfoCache(fetch_.printer, names_, slots_, record.item, record.data, [&] {
            return record.forDriver(*session_, accessText, record.data) != 0;
        });
        if (read) {
            if (record.fetched) *record.fetched = true;
            message_.reset();
        } else if (IsPasswordMismatch(*session_)) {
            message_ =
                DeviceCheckMessage{kDriverUserRefused.captionId, kDriverUserRefused.textId, messages_.mismatchIcon};
        }
        return read;
    }

    /// Read with the sheet's copy of the driver's access text.
    bool Read(const CheckedRecord& record) {
        std::string accessText = fetch_.sheet ? DriverAccessText(*fetch_.sheet) : std::string();
        const bool read = Read(record, accessText.c_str());
        SecureZeroMemory(accessText.data(), accessText.size());
        return read;
    }

    OAPISession& Session() const { return *session_; }
    const DeviceLibraryRecords& Records() const { return records_; }

private:
    const DeviceFetch& fetch_;
    const CheckMessages messages_;
    DeviceWaitScope wait_;
    std::vector<DWORD> slots_;
    char address_[64] = {};
    DeviceLibraryRecords records_{};
    DeviceInfoKeyNames names_;
    std::optional<SheetInterimFollower> interim_;
    UniqueSession session_;
    std::optional<DeviceCheckMessage> message_;
};

bool IsComplete(const DeviceFetch& fetch) {
    return fetch.printer && fetch.devOption && fetch.settings;
}

/// The fetch of one record, with the messages of its kind.
int FetchOne(const DeviceFetch& fetch, uint32_t requestBits, const CheckedRecord& record, CheckMessages messages) {
    if (!IsComplete(fetch) || !record.data) return 0;
    CacheModeCheck check(fetch, messages);
    return check.Open(requestBits, false) && check.Read(record) ? 1 : 0;
}

int FetchIntoSheet(const DeviceFetch& fetch, CheckedRecord (*recordOf)(SheetState&), bool reporting) {
    if (!fetch.sheet || !fetch.devOption) return 0;
    const uint32_t bits = reporting ? AcquisitionRequestBits(*fetch.devOption) : kRenewalRequest;
    return FetchOne(fetch, bits, recordOf(*fetch.sheet), {.reporting = reporting});
}

CheckedRecord TintBlocks(void* out, bool clearFirst) {
    return {kCachedTintBlock, static_cast<uint8_t*>(out), clearFirst, nullptr, OAPISessionGetTintBlockForDriver};
}

}  // namespace

bool ReadThroughDeviceInfoCache(HANDLE printer, const DeviceInfoKeyNames& names, std::span<const DWORD> slots,
                                const CachedItem& item, uint8_t* data, const std::function<bool()>& fetch) {
    std::optional<DeviceInfoCache> cache;
    std::optional<TextCipher> cipher;
    if (names.cacheMode && !IsRenewalRequired(item.itemKey, slots)) {
        cache.emplace(names.driverName, names.printerName);
        if (item.sealed) cipher.emplace(printer);
        if (const std::optional<Bytes> cached = cache->Read(item, cipher ? &*cipher : nullptr)) {
            std::memcpy(data, cached->data(), item.payloadSize);
            return true;
        }
    }
    if (!fetch()) return false;
    // A failed write leaves the item to be asked again next time.
    if (cache) cache->Write(item, ByteView(data, item.payloadSize), cipher ? &*cipher : nullptr);
    return true;
}

int FetchHeaderFooterCacheMode(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, HeaderFooterOf, false);
}

int FetchHeaderFooterCacheModeReporting(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, HeaderFooterOf, true);
}

int FetchOverlayListCacheMode(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, OverlayListOf, false);
}

int FetchOverlayListCacheModeReporting(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, OverlayListOf, true);
}

int FetchTintBlockListCacheMode(const DeviceFetch& fetch, void* out) {
    return FetchOne(fetch, kRenewalRequest, TintBlocks(out, false), {});
}

int FetchTintBlockListCacheModeReporting(const DeviceFetch& fetch, void* out) {
    if (!fetch.devOption) return 0;
    return FetchOne(fetch, AcquisitionRequestBits(*fetch.devOption), TintBlocks(out, true),
                    {.reporting = true, .mismatchIcon = kMessageWarning});
}

int FetchIccProfileListCacheMode(const DeviceFetch& fetch, void* out) {
    if (!fetch.devOption) return 0;
    return FetchOne(fetch, AcquisitionRequestBits(*fetch.devOption),
                    {kCachedIccProfile, static_cast<uint8_t*>(out), true, nullptr, OAPISessionGetIccProfileForDriver},
                    {});
}

int FetchHeaderFooterAndOverlayCacheMode(const DeviceFetch& fetch, const wchar_t* printerName) {
    if (!fetch.sheet || !IsComplete(fetch) || !printerName) return 0;
    fetch.sheet->headerFooterFetched = fetch.sheet->overlayListFetched = false;
    const bool headerFooter = WantsDeviceHeaderFooter(*fetch.settings);
    const bool overlays = WantsDeviceOverlayList(*fetch.settings);
    if (!headerFooter && !overlays) return 1;

    CacheModeCheck check(fetch, {.silent = true});
    if (!check.Open(AcquisitionRequestBits(*fetch.devOption), false)) return 0;
    std::string accessText = IsDriverUserInForce(check.Session()) ? DriverAccessText(*fetch.sheet) : std::string();
    if (headerFooter) check.Read(HeaderFooterOf(*fetch.sheet), accessText.c_str());
    if (overlays) check.Read(OverlayListOf(*fetch.sheet), accessText.c_str());
    SecureZeroMemory(accessText.data(), accessText.size());
    return 1;
}

void RefreshAuthSettingsCacheMode(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                  DocDMode& settings, DeviceCheckView* view) {
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DeviceOptionList& options = *model.pDeviceOptions;
    const DeviceFetch fetch{
        .com = com, .sheet = sheet, .printer = printer, .devOption = &devOption, .settings = &settings, .view = view};
    const bool useEngine = sheet && sheet->authUseEngine != 0;
    const uint32_t resetBefore = sheet ? kResetFlag.Read(printer).value_or(0) : 0;
    // 2 only while the refresh runs, also when it stops early.
    bool running = false;
    const ScopeExit finish([&] {
        if (std::exchange(running, false)) kUpdateFlag.Write(printer, kRefreshDone);
    });

    CacheModeCheck check(fetch, {.silent = true, .followsInterim = false});
    const uint32_t bits = IsSimpleAuthEnabled(capabilities, devOption, options) ? kSimpleAuthAuthRequest : kAuthRequest;
    if (!check.Open(bits, true, [&] {
            kUpdateFlag.Write(printer, kRefreshRunning);
            running = true;
            if (com) com->configurationCached = 0;
        }))
        return;
    OAPISession& session = check.Session();
    // Codes below this one: the device authenticates nobody ("None"), or says nothing of it.
    constexpr uint16_t kFirstAuthenticatingCode = 2;
    if (devOption.AutoAcquisition) {
        ApplyAuthCapabilityToOptions(session, capabilities, options, devOption, nullptr);
        if (GetSessionAuthMethod(session) < kFirstAuthenticatingCode) return;
    } else if (GetEffectiveDevUserAuthMode(capabilities, devOption, options) < kFirstAuthenticatingCode) {
        return;
    }
    if (com) com->capabilityCached = 0;
    if (RefreshAuthCapability(&session, printer, &check.Records().capability, com, true, useEngine) &&
        devOption.AutoAcquisition)
        ApplyAuthCapabilityToOptions(session, capabilities, options, devOption, nullptr);
    kUpdateFlag.Write(printer, kRefreshDone);
    running = false;
    if (sheet) FollowAuthSettings(printer, *sheet, settings, devOption, resetBefore);
}

}  // namespace orbelis
