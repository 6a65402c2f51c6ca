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

// For the authentication refresh: also the capability, and with simple authentication whether the device allows it.
constexpr uint32_t kAuthRequest = 0x1C03, kSimpleAuthAuthRequest = 0x21C03;

/// The steps of the authentication refresh up to its session: `Open` asks the device library and opens the session,
/// which is closed when this goes.
class CacheModeCheck {
public:
    explicit CacheModeCheck(const DeviceFetch& fetch) : fetch_(fetch), wait_(fetch.view) {}
    CacheModeCheck(const CacheModeCheck&) = delete;
    CacheModeCheck& operator=(const CacheModeCheck&) = delete;

    ~CacheModeCheck() {
        session_.Reset();
        wait_.Hide();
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
        if (beforeSession) beforeSession();
        session_ = OpenCacheModeSession(fetch_.printer, fetch_.com, names_, version, address_, singleSignOn, slots_,
                                        &records_);
        return static_cast<bool>(session_);
    }

    OAPISession& Session() const { return *session_; }
    const DeviceLibraryRecords& Records() const { return records_; }

private:
    const DeviceFetch& fetch_;
    DeviceWaitScope wait_;
    std::vector<DWORD> slots_;
    char address_[64] = {};
    DeviceLibraryRecords records_{};
    DeviceInfoKeyNames names_;
    UniqueSession session_;
};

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

    CacheModeCheck check(fetch);
    const uint32_t bits = OffersSimpleAuth(capabilities) ? kSimpleAuthAuthRequest : kAuthRequest;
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
