#include "common/device/device_fetches.h"

#include <cstring>
#include <optional>
#include <string>

#include "common/device/auth_options.h"
#include "common/device/device_address.h"
#include "common/device/device_check_steps.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/road.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/records/option_values.h"
#include "common/stores/device_info_cache.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr DeviceCheckMessage kNotAsked{
    .captionId = kMessageDriverCaption, .textId = kMessageDeviceNotRead, .icon = kMessageWarning};
constexpr DeviceCheckMessage kLoginRefused{
    .captionId = kMessageJobCaption, .textId = kMessageLoginFailed, .icon = kMessageInformation};

// Where a fetch puts what it reads, the value the cache road keeps it in, and the two calls that read it.
struct FetchTarget {
    const CachedItem& item;  ///< its payload is the record's size
    uint8_t* data;
    bool clearFirst;
    bool* fetched;  ///< the sheet's flag of the record, or null
    int (*forDriver)(OAPISession&, const char*, void*);
    int (*afterLogin)(OAPISession&, void*);
};

std::optional<FetchTarget> TargetOf(const DeviceFetch& fetch, DeviceRecord record, bool reporting, void* out) {
    SheetState* const sheet = fetch.sheet;
    switch (record) {
        case DeviceRecord::HeaderFooter:
            static_assert(sizeof sheet->headerFooter == kCachedHeaderFooter.payloadSize);
            if (!sheet) return std::nullopt;
            return FetchTarget{kCachedHeaderFooter,
                               sheet->headerFooter,
                               true,
                               &sheet->headerFooterFetched,
                               OAPISessionGetHeaderFooterForDriver,
                               SessionGetHeaderFooter};
        case DeviceRecord::OverlayList:
            static_assert(sizeof sheet->overlayList == kCachedOverlay.payloadSize);
            if (!sheet) return std::nullopt;
            return FetchTarget{kCachedOverlay,
                               sheet->overlayList,
                               true,
                               &sheet->overlayListFetched,
                               OAPISessionGetOverlayListForDriver,
                               SessionGetOverlayList};
        case DeviceRecord::TintBlocks:
            static_assert(kTintBlockListSize == kCachedTintBlock.payloadSize);
            if (!out) return std::nullopt;
            return FetchTarget{kCachedTintBlock, static_cast<uint8_t*>(out),       reporting,
                               nullptr,          OAPISessionGetTintBlockForDriver, SessionGetTintBlockList};
        case DeviceRecord::IccProfiles:
            static_assert(kIccProfileListSize == kCachedIccProfile.payloadSize);
            if (!out) return std::nullopt;
            return FetchTarget{kCachedIccProfile, static_cast<uint8_t*>(out),        true,
                               nullptr,           OAPISessionGetIccProfileForDriver, SessionGetIccProfileList};
    }
    return std::nullopt;
}

/// What the cache road asks the device library before the fetch: a reporting fetch, the colour profiles and the
/// sheet's fetch of both records also take the web interface's configuration where the options do not keep it.
RoadPurpose PurposeOf(DeviceRecord record, bool reporting) {
    return reporting || record == DeviceRecord::IccProfiles ? RoadPurpose::FetchAfresh : RoadPurpose::Fetch;
}

// A session on the device of the sheet (if any), whose address the sheet then holds; the wait window is up while it
// lives.
class FetchSession {
public:
    FetchSession(DeviceRoad& road, const DeviceFetch& fetch)
        : road_(road), fetch_(fetch), wait_(fetch.view), interim_(fetch.printer, fetch.sheet) {}

    bool Open(const wchar_t* printerName, RoadPurpose purpose) {
        const ModelContext& model = CurrentModel();
        DevOption& devOption = *fetch_.devOption;
        if (fetch_.sheet) std::memset(fetch_.sheet->deviceAddress, 0, sizeof fetch_.sheet->deviceAddress);
        char address[64] = {};
        if (GetPrinterIPAddressChecked(false, printerName, &devOption, nullptr, address, sizeof address) !=
            kAddressFound)
            return false;
        if (fetch_.sheet) strncpy_s(fetch_.sheet->deviceAddress, address, _TRUNCATE);
        if (GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions) != 0) wait_.Show();
        RoadSession opened = road_.Open(purpose, address, devOption);
        session_ = std::move(opened.session);
        return session_ && opened.hostStored;
    }

    bool AsDriver() const { return road_.ReadsAsDriver(*session_); }
    bool DriverUserInForce() const { return IsDriverUserInForce(*session_); }

    // Logs the sheet's user in, with the middle server's state current first: nothing when the device could not be
    // asked, false when it refused the login or none could be made.
    std::optional<bool> LogIn() {
        const ModelContext& model = CurrentModel();
        const bool useEngine = fetch_.sheet && fetch_.sheet->authUseEngine != 0;
        if (!RefreshMiddleServerControlInfo({.session = session_.Get(),
                                             .com = road_.Com(),
                                             .printer = fetch_.printer,
                                             .refreshWanted = true,
                                             .useEngine = useEngine}))
            return std::nullopt;
        SettingsLogin login = ModelLogin(fetch_.printer, *fetch_.devOption, *fetch_.settings, useEngine);
        login.simpleLogin =
            SimpleLoginValue(*model.pCapabilities, *fetch_.devOption, *model.pDeviceOptions, session_->apiVersion);
        // Where no login can be made, the device is not read: its data calls need an access that logged in.
        const std::optional<int> result = OAPISessionLoginFromSettings(0, *session_, login);
        if (!result) return std::nullopt;
        return *result == 0;
    }

    // One record, as the driver user with `accessText`, or as the user who has logged in.
    bool Read(const FetchTarget& target, const std::string& accessText) {
        const bool read =
            AsDriver() ? road_.ReadForDriver(*session_, target.item, target.data, accessText.c_str(), target.forDriver)
                       : target.afterLogin(*session_, target.data) != 0;
        // A record cleared for an answer that did not come holds the device's no longer.
        if (target.fetched && (read || target.clearFirst)) *target.fetched = read;
        return read;
    }

    bool PasswordMismatch() const { return session_ && IsPasswordMismatch(*session_); }
    bool Opened() const { return static_cast<bool>(session_); }

    void FollowInterim() { interim_.Follow(); }

    void Close() {
        session_.Reset();
        wait_.Hide();
    }

private:
    DeviceRoad& road_;
    const DeviceFetch& fetch_;
    DeviceWaitScope wait_;
    SheetInterimFollower interim_;
    UniqueSession session_;
};

}  // namespace

bool WantsDeviceHeaderFooter(const DocDMode& settings) {
    return settings.bHeadFooter != 0;
}

bool WantsDeviceOverlayList(const DocDMode& settings) {
    return CurrentModel().pCapabilities->nOverlay_DlgType == kSoftAndPrinter2Overlay &&
           settings.nOverlay_Switch_op == kOverlayModeDevice;
}

int FetchDeviceRecord(DeviceRoad& road, const DeviceFetch& fetch, DeviceRecord record, bool reporting, void* out) {
    const std::optional<FetchTarget> target = TargetOf(fetch, record, reporting, out);
    if (!fetch.devOption || !fetch.settings || !target) return 0;
    std::optional<DeviceCheckMessage> message;
    if (reporting) message = kNotAsked;
    // The reporting fetch of tint blocks warns of a refused driver user; the others only tell of it.
    const UINT mismatchIcon = reporting && record == DeviceRecord::TintBlocks ? kMessageWarning : kMessageInformation;
    bool fetched = false;
    {
        FetchSession session(road, fetch);
        if (session.Open(PrinterNameOf(fetch.printer).c_str(), PurposeOf(record, reporting))) {
            // Cleared before anything is asked, so that a refused login leaves no record of before.
            if (target->clearFirst) std::memset(target->data, 0, target->item.payloadSize);
            if (session.AsDriver()) {
                const SheetAccessText accessText(fetch.sheet);
                fetched = session.Read(*target, accessText.Get());
                if (fetched) {
                    message.reset();
                } else if (session.PasswordMismatch()) {
                    message = DeviceCheckMessage{kDriverUserRefused.captionId, kDriverUserRefused.textId, mismatchIcon};
                }
            } else if (const std::optional<bool> loggedIn = session.LogIn()) {
                if (!*loggedIn) {
                    message = kLoginRefused;
                    if (target->fetched) *target->fetched = false;
                } else {
                    fetched = session.Read(*target, {});
                }
            }
            if (fetched || road.FollowsInterimAlways()) session.FollowInterim();
        }
        session.Close();
    }
    if (!fetched && message && fetch.view) fetch.view->ShowMessage(*message);
    return fetched ? 1 : 0;
}

int FetchHeaderFooterAndOverlay(DeviceRoad& road, const DeviceFetch& fetch, const wchar_t* printerName) {
    if (!fetch.sheet || !fetch.devOption || !fetch.settings || !printerName) return 0;
    fetch.sheet->headerFooterFetched = fetch.sheet->overlayListFetched = false;
    const bool headerFooter = WantsDeviceHeaderFooter(*fetch.settings);
    const bool overlays = WantsDeviceOverlayList(*fetch.settings);
    if (!headerFooter && !overlays) return 1;

    FetchSession session(road, fetch);
    if (!session.Open(printerName, RoadPurpose::FetchAfresh)) return 0;
    if (!session.AsDriver()) {
        const std::optional<bool> loggedIn = session.LogIn();
        if (!loggedIn) return 0;
        if (!*loggedIn) {
            session.FollowInterim();
            return 1;
        }
    }
    // The access text goes only where the device lets the driver read as its own user.
    const SheetAccessText accessText(session.DriverUserInForce() ? fetch.sheet : nullptr);
    for (const auto& [wanted, record] :
         {std::pair{headerFooter, DeviceRecord::HeaderFooter}, std::pair{overlays, DeviceRecord::OverlayList}}) {
        if (!wanted) continue;
        const FetchTarget target = *TargetOf(fetch, record, false, nullptr);
        std::memset(target.data, 0, target.item.payloadSize);
        // On the cache road the session's opening is the answer; on the web road every data call must succeed.
        if (!session.Read(target, accessText.Get()) && !road.ReadsRecordsApart()) return 0;
    }
    session.FollowInterim();
    return 1;
}

namespace {

int OnWebRoad(const DeviceFetch& fetch, DeviceRecord record, bool reporting, void* out = nullptr) {
    return FetchDeviceRecord(*MakeWebRoad(fetch.printer, fetch.com), fetch, record, reporting, out);
}

int OnCacheRoad(const DeviceFetch& fetch, DeviceRecord record, bool reporting, void* out = nullptr) {
    if (!fetch.devOption) return 0;
    return FetchDeviceRecord(*MakeCacheRoad(fetch.printer, fetch.com, *fetch.devOption), fetch, record, reporting, out);
}

}  // namespace

int FetchHeaderFooterOpenAPI(const DeviceFetch& fetch) {
    return OnWebRoad(fetch, DeviceRecord::HeaderFooter, false);
}
int FetchHeaderFooterOpenAPIReporting(const DeviceFetch& fetch) {
    return OnWebRoad(fetch, DeviceRecord::HeaderFooter, true);
}
int FetchOverlayListOpenAPI(const DeviceFetch& fetch) {
    return OnWebRoad(fetch, DeviceRecord::OverlayList, false);
}
int FetchOverlayListOpenAPIReporting(const DeviceFetch& fetch) {
    return OnWebRoad(fetch, DeviceRecord::OverlayList, true);
}
int FetchTintBlockListOpenAPI(const DeviceFetch& fetch, void* out) {
    return OnWebRoad(fetch, DeviceRecord::TintBlocks, false, out);
}
int FetchTintBlockListOpenAPIReporting(const DeviceFetch& fetch, void* out) {
    return OnWebRoad(fetch, DeviceRecord::TintBlocks, true, out);
}
int FetchIccProfileListOpenAPI(const DeviceFetch& fetch, void* out) {
    return OnWebRoad(fetch, DeviceRecord::IccProfiles, false, out);
}

int FetchHeaderFooterCacheMode(const DeviceFetch& fetch) {
    return OnCacheRoad(fetch, DeviceRecord::HeaderFooter, false);
}
int FetchHeaderFooterCacheModeReporting(const DeviceFetch& fetch) {
    return OnCacheRoad(fetch, DeviceRecord::HeaderFooter, true);
}
int FetchOverlayListCacheMode(const DeviceFetch& fetch) {
    return OnCacheRoad(fetch, DeviceRecord::OverlayList, false);
}
int FetchOverlayListCacheModeReporting(const DeviceFetch& fetch) {
    return OnCacheRoad(fetch, DeviceRecord::OverlayList, true);
}
int FetchTintBlockListCacheMode(const DeviceFetch& fetch, void* out) {
    return OnCacheRoad(fetch, DeviceRecord::TintBlocks, false, out);
}
int FetchTintBlockListCacheModeReporting(const DeviceFetch& fetch, void* out) {
    return OnCacheRoad(fetch, DeviceRecord::TintBlocks, true, out);
}
int FetchIccProfileListCacheMode(const DeviceFetch& fetch, void* out) {
    return OnCacheRoad(fetch, DeviceRecord::IccProfiles, false, out);
}

int FetchHeaderFooterAndOverlayOpenAPI(const DeviceFetch& fetch, const wchar_t* printerName) {
    return FetchHeaderFooterAndOverlay(*MakeWebRoad(fetch.printer, fetch.com), fetch, printerName);
}

int FetchHeaderFooterAndOverlayCacheMode(const DeviceFetch& fetch, const wchar_t* printerName) {
    if (!fetch.devOption) return 0;
    return FetchHeaderFooterAndOverlay(*MakeCacheRoad(fetch.printer, fetch.com, *fetch.devOption), fetch, printerName);
}

}  // namespace orbelis
