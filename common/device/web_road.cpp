// The web road: each check asks the device over its web interface alone (road.h).
#include <string>
#include <vector>

#include "common/device/auth_options.h"
#include "common/device/device_check_steps.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/option_acquisition.h"
#include "common/device/road.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"

namespace orbelis {
namespace {

// The full capability check asks for the device's version, the device, its name, memory, options and finishers.
constexpr uint32_t kJobRequest = 0x4027;
// A preview job: its network and optional functions too.
constexpr uint32_t kPreviewRequest = 0x14227;

double ApiVersion(const DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    return GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
}

class WebRoad final : public DeviceRoad {
public:
    WebRoad(HANDLE printer, OAPICom* com) : printer_(printer), com_(com) {}

    OAPICom* Com() const override { return com_; }
    bool AcquireForJob(const std::string& address, const wchar_t* printerName, DevOption& inUse, int code) override;
    int AcquireForPreview(const std::string& address, const wchar_t* printerName, DevOption& devOption) override;
    int Acquire(RoadAcquisition what, const char* address, const wchar_t* printerName, bool usb,
                DevOption& devOption) override;
    bool AsksForSheets(const DocDMode& settings) const override { return settings.dwApplyRequest2 == 0; }
    bool WantsCapabilitySession(const DevOption& inUse, int code) const override;
    RoadSession Open(RoadPurpose purpose, const char* address, DevOption& devOption, uint32_t requestBits) override;
    RoadSession OpenAcquired(double apiVersion, const char* address, const DevOption& devOption) override;
    bool AcquisitionRefreshesMiddleServer(double) const override { return true; }
    std::unique_ptr<CheckSession> KeySession(const char* address, const DevOption& devOption,
                                             bool singleSignOn) override;
    bool RefreshCapability(OAPISession& session, bool refreshWanted, bool useEngine) override;
    bool SheetRefreshesCapability() const override { return true; }
    bool NeedsAuthRefresh(OAPISession&, DevOption&) override { return true; }
    bool ReadsAsDriver(const OAPISession& session) const override;
    bool ReadForDriver(OAPISession& session, const CachedItem& item, uint8_t* data, const char* accessText,
                       int (*forDriver)(OAPISession&, const char*, void*)) override;
    bool WantsVerifiedJobKey() const override { return true; }
    bool WantsJobKey(const DevOption&) const override { return true; }
    bool OffersJobKey() const override { return true; }
    bool ReadJobKey(OAPISession& session, const std::string& accessText,
                    uint8_t (&setting)[kEncryptionSettingSize]) override;
    bool FollowsInterimAlways() const override { return false; }
    bool TellsDriverUserRefused() const override { return false; }
    bool ReadsRecordsApart() const override { return false; }

private:
    HANDLE printer_;
    OAPICom* com_;
};

}  // namespace

std::unique_ptr<DeviceRoad> MakeWebRoad(HANDLE printer, OAPICom* com) {
    return std::make_unique<WebRoad>(printer, com);
}

bool WebRoad::AcquireForJob(const std::string& address, const wchar_t* printerName, DevOption& inUse, int) {
    if (!inUse.AutoAcquisition) return true;
    std::vector<DWORD> noSlots;
    return AcquireFromDevice(printer_, printerName, address.c_str(), false, PrinterRequestBits(kJobRequest), false,
                             noSlots, inUse) == kAcquired;
}

int WebRoad::AcquireForPreview(const std::string& address, const wchar_t* printerName, DevOption& devOption) {
    std::vector<DWORD> noSlots;
    return AcquireFromDevice(printer_, printerName, address.c_str(), false, kPreviewRequest, false, noSlots, devOption);
}

int WebRoad::Acquire(RoadAcquisition what, const char* address, const wchar_t* printerName, bool usb,
                     DevOption& devOption) {
    // Nothing of the web road is kept in the user's cache: the device library asks the device directly.
    std::vector<DWORD> noSlots;
    switch (what) {
        case RoadAcquisition::PrinterEvent:
        case RoadAcquisition::Sheets:
            return AcquireFromDevice(printer_, printerName, address, usb, PrinterRequestBits(), true, noSlots,
                                     devOption);
        case RoadAcquisition::AuthRefresh: {
            if (!OffersSimpleAuth(*CurrentModel().pCapabilities)) return kAcquired;
            // Only a device that cannot be reached stops the refresh; the web interface is asked all the same.
            const int code =
                AcquireFromDevice(printer_, printerName, address, false, kSimpleAuthRequest, false, noSlots, devOption);
            return code == kAcquisitionUnreachable ? code : kAcquired;
        }
    }
    return kAcquired;
}

bool WebRoad::WantsCapabilitySession(const DevOption& inUse, int) const {
    return inUse.VerifyAuthentic || inUse.PopupAuthenticDlg || inUse.AutoAcquisition;
}

RoadSession WebRoad::Open(RoadPurpose, const char* address, DevOption& devOption, uint32_t) {
    return OpenAcquired(ApiVersion(devOption), address, devOption);
}

RoadSession WebRoad::OpenAcquired(double apiVersion, const char* address, const DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    RoadSession opened{OpenOAPISession(apiVersion, com_, address)};
    if (opened.session && IsSingleSignOnEnabled(*model.pCapabilities, devOption, *model.pDeviceOptions))
        opened.hostStored = StoreSingleSignOnHost(printer_, *opened.session);
    return opened;
}

std::unique_ptr<CheckSession> WebRoad::KeySession(const char* address, const DevOption& devOption, bool) {
    return std::make_unique<CheckSession>(printer_, devOption, com_, address);
}

bool WebRoad::RefreshCapability(OAPISession& session, bool refreshWanted, bool useEngine) {
    return RefreshMiddleServerControlInfo({.session = &session,
                                           .com = com_,
                                           .printer = printer_,
                                           .refreshWanted = refreshWanted,
                                           .useEngine = useEngine}) != 0;
}

bool WebRoad::ReadsAsDriver(const OAPISession& session) const {
    return IsDriverUserInForce(session);
}

bool WebRoad::ReadForDriver(OAPISession& session, const CachedItem&, uint8_t* data, const char* accessText,
                            int (*forDriver)(OAPISession&, const char*, void*)) {
    return forDriver(session, accessText, data) != 0;
}

bool WebRoad::ReadJobKey(OAPISession& session, const std::string& accessText,
                         uint8_t (&setting)[kEncryptionSettingSize]) {
    return ReadsAsDriver(session) ? OAPISessionGetEncryptionSetting(session, accessText.c_str(), setting) != 0
                                  : SessionGetEncryptionSetting(session, setting) != 0;
}

}  // namespace orbelis
