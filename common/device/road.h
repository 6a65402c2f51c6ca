// One road to the device. Every device check of a job's start and of the pages is written once, as a function of a
// DeviceRoad; the road says how the device is asked. There are two:
//
//   WebRoad    the web interface alone: each check configures its session by asking the device, and reads each
//              record from it, as the driver's own user or after the job's user has logged in.
//   CacheRoad  the device cache, for a machine that keeps the device's answers in the user's cache: the device
//              library asks the printer first and tells for each group of the device's settings whether the cache
//              is current; the session is made from the library's records, and each record is read from the cache
//              while its group stands, else from the device as the driver's own user, and then cached.
//
// ChooseDevicePath (device_path.h) chooses the road, once for every entry point; MakeRoad builds it. The two
// implementations are private to web_road.cpp and cache_road.cpp.
//
// Ownership: a road belongs to one check on the thread that runs it, with the printer's model bound to that thread.
// It keeps what it learned of the device library (renewal slots, records, the cache's names) while it lives, and the
// conversation's OAPICom record, or one of its own when the caller brought none. The sessions that it opens belong to
// the caller (UniqueSession, CheckSession) and close when they go; nothing here closes a session by hand.
//
// Failure: every member answers false, or an empty session, and leaves the device's result and error text in the
// session where there is one. Nothing is shown: the check turns the answers into its messages.
//
// Adding a device check: write it once, over DeviceRoad&, beside the checks of its kind (print_start_checks.cpp for a
// job's start, device_fetches.cpp for a page, document_event.cpp and sheet_refresh.cpp for the printer event, the
// sheets and the Basic tab); give each name that callers bind a one-line entry point that passes
// MakeRoad's road or a WebRoad/CacheRoad; and, only if the two roads differ in a step that no member below covers, add
// one member here and its two implementations (web_road.cpp, cache_road.cpp).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/device/cache_mode_session.h"
#include "common/device/device_check_steps.h"
#include "common/device/device_path.h"
#include "common/device/oapi_com.h"
#include "common/device/print_start_checks.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/stores/device_info_cache.h"

namespace orbelis {

/// What a check of the printer event, the document sheets or the Basic tab's authentication refresh asks of the
/// device before its session; the cache road also learns there what the session is made of.
enum class RoadAcquisition {
    PrinterEvent,  ///< the options, trays and the web interface's records of a printer being initialised
    Sheets,        ///< the same as the document sheets open; for a printer on USB the status job alone
    AuthRefresh,   ///< how the device authenticates, and for simple-authentication models whether it allows it
};

/// What a session is opened for; the cache road asks the device library accordingly first, where the check has not.
enum class RoadPurpose {
    Capability,     ///< after AcquireForJob or Acquire: a job's capability check, the printer event, the Basic tab
    Sheet,          ///< the document sheets' refresh after Acquire, without single sign-on
    Communication,  ///< whether the device answers at a job's start, and how it authenticates
    Fetch,          ///< a page's record; only the groups' stamps are asked of the device library
    FetchAfresh,    ///< a page's record, with the web interface's configuration where the options do not keep it
};

/// A check's own session, and whether the sign-on host of the device could be stored for it.
struct RoadSession {
    UniqueSession session;
    bool hostStored = true;
};

class DeviceRoad {
public:
    virtual ~DeviceRoad() = default;

    /// The conversation's record: the caller's, or the road's own. Null only when memory is short.
    virtual OAPICom* Com() const = 0;

    /// The full capability check's acquisition of the installed options into `inUse`, with the request bits of the
    /// road; `code` is the effective authentication code. False when the device was to be asked and failed.
    virtual bool AcquireForJob(const std::string& address, const wchar_t* printerName, DevOption& inUse, int code) = 0;

    /// The preview job's acquisition: the code of AcquireDeviceOptions, kAcquired on success.
    virtual int AcquireForPreview(const std::string& address, const wchar_t* printerName, DevOption& devOption) = 0;

    /// The acquisition before a check of `what`: the code of AcquireDeviceOptions, kAcquired when the check goes on.
    virtual int Acquire(RoadAcquisition what, const char* address, const wchar_t* printerName, bool usb,
                        DevOption& devOption) = 0;

    /// Whether the document sheets ask the device at all: the web road not while the settings ask the sheet to close
    /// at once, the cache road not while the device library counts no groups.
    virtual bool AsksForSheets(const DocDMode& settings) const = 0;

    /// Whether the full capability check opens a session and refreshes the capability.
    virtual bool WantsCapabilitySession(const DevOption& inUse, int code) const = 0;

    /// A new session for `purpose` at `address`. Empty when the device could not be asked; `requestBits` are the
    /// device library's for the fetches and are ignored elsewhere.
    virtual RoadSession Open(RoadPurpose purpose, const char* address, DevOption& devOption,
                             uint32_t requestBits = 0) = 0;

    /// A session with single sign-on after an acquisition that the caller made, at `apiVersion`, which the acquired
    /// options may name before the device options do.
    virtual RoadSession OpenAcquired(double apiVersion, const char* address, const DevOption& devOption) = 0;

    /// Whether the Device Options tab's acquisition refreshes the middle server's information with the capability:
    /// the web road always, the cache road for the API versions that need it.
    virtual bool AcquisitionRefreshesMiddleServer(double apiVersion) const = 0;

    /// The session of a key check or single sign-on: the one the job's record keeps where the check may take it
    /// over, else a new one (null when none can be made).
    virtual std::unique_ptr<CheckSession> KeySession(const char* address, const DevOption& devOption,
                                                     bool singleSignOn) = 0;

    /// The device's authentication capability into the session, and, when `refreshWanted`, the middle server's
    /// control information kept current with it; `useEngine` is the engine flag of the sheet or the stored one.
    virtual bool RefreshCapability(OAPISession& session, bool refreshWanted, bool useEngine) = 0;

    /// Whether the sheets' refresh asks the capability anew: the cache road's session holds the device library's.
    virtual bool SheetRefreshesCapability() const = 0;

    /// Whether the Basic tab's refresh goes on to the capability. The cache road first takes the device library's
    /// capability into `devOption` with automatic acquisition, and stops where the device authenticates nobody.
    virtual bool NeedsAuthRefresh(OAPISession& session, DevOption& devOption) = 0;

    /// Whether the session reads the device as the driver's own user; else the job's user logs in first.
    virtual bool ReadsAsDriver(const OAPISession& session) const = 0;

    /// One record (the item's size) into `data`, as the driver's own user with `accessText`, by `forDriver`.
    virtual bool ReadForDriver(OAPISession& session, const CachedItem& item, uint8_t* data, const char* accessText,
                               int (*forDriver)(OAPISession&, const char*, void*)) = 0;

    /// Whether the key verification reads the job's key, and whether the key-only check does: the web road does not
    /// know before it asks; the cache road knows what the device library last said of the device's job key.
    virtual bool WantsVerifiedJobKey() const = 0;
    virtual bool WantsJobKey(const DevOption& devOption) const = 0;
    /// Whether the device hands out a job key, for the printer event and the Device Options tab to read: the web road
    /// does not know before it asks; the cache road knows from its acquisition.
    virtual bool OffersJobKey() const = 0;

    /// The device's encryption setting (64 bytes) for the job's key.
    virtual bool ReadJobKey(OAPISession& session, const std::string& accessText,
                            uint8_t (&setting)[kEncryptionSettingSize]) = 0;

    /// The end of a capability check with automatic acquisition: the cache road keeps the options for the user.
    virtual void KeepAcquiredOptions(const DevOption&) {}

    /// Whether a fetch keeps the sheet's middle-server state current also when its data call failed, and whether the
    /// sheets' refresh tells the user that the device refused the driver's own user.
    virtual bool FollowsInterimAlways() const = 0;
    virtual bool TellsDriverUserRefused() const = 0;

    /// Whether a check of several records reads each on its own and goes on after one that it could not read (the
    /// cache road), or ends at the first (the web road).
    virtual bool ReadsRecordsApart() const = 0;
};

/// The two roads. The cache road needs the device options to name the user's cache.
std::unique_ptr<DeviceRoad> MakeWebRoad(HANDLE printer, OAPICom* com);
std::unique_ptr<DeviceRoad> MakeCacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption);
/// The cache road of a check that asked the device library itself: its `records` and the groups' states `slots`.
std::unique_ptr<DeviceRoad> MakeCacheRoad(HANDLE printer, OAPICom* com, const DevOption& devOption,
                                          const DeviceLibraryRecords& records, std::span<const DWORD> slots);

/// The road that ChooseDevicePath chose, or null for DevicePath::None.
inline std::unique_ptr<DeviceRoad> MakeRoad(DevicePath path, HANDLE printer, OAPICom* com, const DevOption& devOption) {
    switch (path) {
        case DevicePath::WebInterface: return MakeWebRoad(printer, com);
        case DevicePath::Cache: return MakeCacheRoad(printer, com, devOption);
        case DevicePath::None: break;
    }
    return nullptr;
}

}  // namespace orbelis
