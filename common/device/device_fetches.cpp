#include "common/device/device_fetches.h"

#include <cstring>
#include <optional>
#include <string>

#include "common/device/auth_options.h"
#include "common/device/device_address.h"
#include "common/device/device_check_steps.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/records/option_values.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr DeviceCheckMessage kNotAsked{.captionId = 7, .textId = 154, .icon = kMessageWarning};
constexpr DeviceCheckMessage kDriverUserRefused{.captionId = 8, .textId = 447, .icon = kMessageInformation};
constexpr DeviceCheckMessage kLoginRefused{.captionId = 8, .textId = 441, .icon = kMessageInformation};

// Where a fetch puts what it reads, and the two calls that read it.
struct FetchTarget {
    uint8_t* data;
    size_t size;
    bool* fetched;  ///< the sheet's flag of the record, or null
    int (*forDriver)(OAPISession&, const char*, void*);
    int (*afterLogin)(OAPISession&, void*);
};

FetchTarget HeaderFooterOf(SheetState& sheet) {
    return {sheet.headerFooter, sizeof sheet.headerFooter, &sheet.headerFooterFetched,
            OAPISessionGetHeaderFooterForDriver, SessionGetHeaderFooter};
}

FetchTarget OverlayListOf(SheetState& sheet) {
    return {sheet.overlayList, sizeof sheet.overlayList, &sheet.overlayListFetched, OAPISessionGetOverlayListForDriver,
            SessionGetOverlayList};
}

// What a fetch tells the user when it fails.
struct FetchMessages {
    bool reporting = false;  ///< also that the device could not be asked
    UINT mismatchIcon = kMessageInformation;
};

// A session on the device of the sheet (if any), whose address the sheet then holds; the wait window is up while it
// lives.
class FetchSession {
public:
    explicit FetchSession(const DeviceFetch& fetch)
        : fetch_(fetch), wait_(fetch.view), interim_(fetch.printer, fetch.sheet) {}

    bool Open(const wchar_t* printerName) {
        const ModelContext& model = CurrentModel();
        DevOption& devOption = *fetch_.devOption;
        if (fetch_.sheet) std::memset(fetch_.sheet->deviceAddress, 0, sizeof fetch_.sheet->deviceAddress);
        char address[64] = {};
        if (GetPrinterIPAddressChecked(false, printerName, &devOption, nullptr, address, sizeof address) !=
            kAddressFound)
            return false;
        if (fetch_.sheet) strncpy_s(fetch_.sheet->deviceAddress, address, _TRUNCATE);
        const double version = GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
        if (version != 0) wait_.Show();
        session_ = UniqueSession(OpenOAPISession(version, fetch_.com, address));
        if (!session_) return false;
        return !IsSingleSignOnEnabled(*model.pCapabilities, devOption, *model.pDeviceOptions) ||
               StoreSingleSignOnHost(fetch_.printer, *session_);
    }

    bool DriverUser() const { return IsDriverUserInForce(*session_); }

    // Logs the sheet's user in, with the middle server's state current first: nothing when the device could not be
    // asked, false when it refused the login.
    std::optional<bool> LogIn() {
        const ModelContext& model = CurrentModel();
        const bool useEngine = fetch_.sheet && fetch_.sheet->authUseEngine != 0;
        if (!RefreshMiddleServerControlInfo({.session = session_.Get(),
                                             .com = fetch_.com,
                                             .printer = fetch_.printer,
                                             .refreshWanted = true,
                                             .useEngine = useEngine}))
            return std::nullopt;
        const SettingsLogin login{
            .printer = fetch_.printer,
            .capabilities = model.pCapabilities.get(),
            .options = model.pDeviceOptions.get(),
            .current = fetch_.devOption,
            .settings = fetch_.settings,
            .interim = IsExtServerAuthOn(*model.pCapabilities, *fetch_.devOption, *model.pDeviceOptions, useEngine),
            .useEngine = useEngine,
            .simpleLogin =
                SimpleLoginValue(*model.pCapabilities, *fetch_.devOption, *model.pDeviceOptions, session_->apiVersion)};
        // Where no login is needed, none is made, and the device is read all the same.
        return OAPISessionLoginFromSettings(0, *session_, login).value_or(0) == 0;
    }

    // One record, as the driver user or as the user who has logged in.
    bool Read(const FetchTarget& target, bool clearFirst = true) {
        if (clearFirst) std::memset(target.data, 0, target.size);
        std::string accessText = fetch_.sheet ? DriverAccessText(*fetch_.sheet) : std::string();
        const bool read = DriverUser() ? target.forDriver(*session_, accessText.c_str(), target.data)
                                       : target.afterLogin(*session_, target.data);
        SecureZeroMemory(accessText.data(), accessText.size());
        // A record cleared for an answer that did not come holds the device's no longer.
        if (target.fetched && (read || clearFirst)) *target.fetched = read;
        return read;
    }

    bool PasswordMismatch() const { return session_ && IsPasswordMismatch(*session_); }

    void FollowInterim() { interim_.Follow(); }

    void Close() {
        session_.Reset();
        wait_.Hide();
    }

private:
    const DeviceFetch& fetch_;
    DeviceWaitScope wait_;
    SheetInterimFollower interim_;
    UniqueSession session_;
};

// The fetch of one record, with the messages of its kind.
int Fetch(const DeviceFetch& fetch, const FetchTarget& target, FetchMessages messages, bool clearFirst = true) {
    if (!fetch.devOption || !fetch.settings || !target.data) return 0;
    std::optional<DeviceCheckMessage> message;
    if (messages.reporting) message = kNotAsked;
    bool fetched = false;
    {
        FetchSession session(fetch);
        if (session.Open(PrinterNameOf(fetch.printer).c_str())) {
            if (session.DriverUser()) {
                fetched = session.Read(target, clearFirst);
                if (!fetched && session.PasswordMismatch())
                    message = DeviceCheckMessage{.captionId = kDriverUserRefused.captionId,
                                                 .textId = kDriverUserRefused.textId,
                                                 .icon = messages.mismatchIcon};
            } else if (const std::optional<bool> loggedIn = session.LogIn()) {
                if (!*loggedIn)
                    message = kLoginRefused;
                else
                    fetched = session.Read(target, clearFirst);
            }
            if (fetched) session.FollowInterim();
        }
        session.Close();
    }
    if (!fetched && message && fetch.view) fetch.view->ShowMessage(*message);
    return fetched ? 1 : 0;
}

int FetchIntoSheet(const DeviceFetch& fetch, FetchTarget (*targetOf)(SheetState&), bool reporting) {
    return fetch.sheet ? Fetch(fetch, targetOf(*fetch.sheet), {.reporting = reporting}) : 0;
}

FetchTarget TintBlocks(void* out) {
    return {static_cast<uint8_t*>(out), kTintBlockListSize, nullptr, OAPISessionGetTintBlockForDriver,
            SessionGetTintBlockList};
}

}  // namespace

bool WantsDeviceHeaderFooter(const DocDMode& settings) {
    return settings.bHeadFooter != 0;
}

bool WantsDeviceOverlayList(const DocDMode& settings) {
    return CurrentModel().pCapabilities->nOverlay_DlgType == kSoftAndPrinter2Overlay &&
           settings.nOverlay_Switch_op == kOverlayModeDevice;
}

int FetchHeaderFooterOpenAPI(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, HeaderFooterOf, false);
}

int FetchHeaderFooterOpenAPIReporting(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, HeaderFooterOf, true);
}

int FetchOverlayListOpenAPI(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, OverlayListOf, false);
}

int FetchOverlayListOpenAPIReporting(const DeviceFetch& fetch) {
    return FetchIntoSheet(fetch, OverlayListOf, true);
}

int FetchTintBlockListOpenAPI(const DeviceFetch& fetch, void* out) {
    return Fetch(fetch, TintBlocks(out), {}, false);
}

int FetchTintBlockListOpenAPIReporting(const DeviceFetch& fetch, void* out) {
    return Fetch(fetch, TintBlocks(out), {.reporting = true, .mismatchIcon = kMessageWarning});
}

int FetchIccProfileListOpenAPI(const DeviceFetch& fetch, void* out) {
    return Fetch(fetch,
                 {static_cast<uint8_t*>(out), kIccProfileListSize, nullptr, OAPISessionGetIccProfileForDriver,
                  SessionGetIccProfileList},
                 {});
}

int FetchHeaderFooterAndOverlayOpenAPI(const DeviceFetch& fetch, const wchar_t* printerName) {
    if (!fetch.sheet || !fetch.devOption || !fetch.settings || !printerName) return 0;
    fetch.sheet->headerFooterFetched = fetch.sheet->overlayListFetched = false;
    const bool headerFooter = WantsDeviceHeaderFooter(*fetch.settings);
    const bool overlays = WantsDeviceOverlayList(*fetch.settings);
    if (!headerFooter && !overlays) return 1;

    FetchSession session(fetch);
    if (!session.Open(printerName)) return 0;
    if (!session.DriverUser()) {
        const std::optional<bool> loggedIn = session.LogIn();
        if (!loggedIn) return 0;
        if (!*loggedIn) {
            session.FollowInterim();
            return 1;
        }
    }
    if (headerFooter && !session.Read(HeaderFooterOf(*fetch.sheet))) return 0;
    if (overlays && !session.Read(OverlayListOf(*fetch.sheet))) return 0;
    session.FollowInterim();
    return 1;
}

}  // namespace orbelis
