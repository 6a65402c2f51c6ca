#include "tests/dproc/mfp/uni/device/cache_mode_fixture.h"

#include <algorithm>
#include <cstring>

#include "common/device/cache_mode_session.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/stores/dev_option_store.h"
#include "dproc/mfp/uni/ui_library.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"

namespace orbelis {

void* FindSiblingExport(Sibling library, const char* name) {
    if (library != Sibling::Device) return nullptr;
    static const HMODULE device = LoadLibraryW(test::InstalledPath(L"VELDRW_D.dll").c_str());
    const test::GroupCountDouble& groups = test::GroupCount();
    if (std::string_view(name) == "DDProc_BdcGroupTableCnt") {
        if (groups.absent) return nullptr;
        if (groups.count) return reinterpret_cast<void*>(+[]() -> int { return *test::GroupCount().count; });
    }
    return FindExport<void>(device, name);
}

}  // namespace orbelis

namespace orbelis::test {

GroupCountDouble& GroupCount() {
    static GroupCountDouble groups;
    return groups;
}

Bytes RenewalStamps(const std::vector<std::string>& stamps) {
    constexpr const char* kGroups[] = {"Option", "Equipment", "InputTray", "AuthSetting", "Overlay", "Abbreviation"};
    Bytes bytes(324 * std::size(kGroups));
    for (size_t group = 0; group < std::size(kGroups); ++group) {
        uint8_t* entry = bytes.data() + group * 324;
        std::memcpy(entry + 4, kGroups[group], std::strlen(kGroups[group]));
        if (group < stamps.size())
            std::memcpy(entry + 260, stamps[group].data(), std::min<size_t>(63, stamps[group].size()));
    }
    return bytes;
}

WebDeviceScenario CachedDeviceScenario() {
    WebDeviceScenario scenario;
    scenario.configuration.port = 50443;
    scenario.configuration.ssl = 1;
    std::strcpy(scenario.configuration.realm, "EXAMPLE.ORG");
    std::strcpy(scenario.configuration.singleSignOnHost, "sso.example.org");
    SetCapability(scenario.capability, "Server", "None");
    scenario.driverUser = "drv-secret";
    return scenario;
}

DeviceOpenApiConfRecord CachedConfiguration() {
    DeviceOpenApiConfRecord record{};
    record.port = 50443;
    record.ssl = 1;
    return record;
}

DeviceAuthCapabilityRecord ServerCapability() {
    DeviceAuthCapabilityRecord record{};
    record.method = 2;
    record.accountTrack = 1;
    record.changeCounter = 3;
    return record;
}

CacheMode::CacheMode(int host) : CacheMode(host, host::PrinterSetup{}) {}

CacheMode::CacheMode(int host, host::PrinterSetup setup)
    : model_(kDriverModel, ui::kUiLibrary),
      printer_(std::move(setup)),
      web_(host, CachedDeviceScenario()),
      address_(web_.Address()) {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    // The machine of the sample model keeps the device's answers, and speaks version 5 of the web interface.
    model_->pCapabilities->bDeviceInfoCache = true;
    std::vector<MachineInfoEntry>& machines = model_->pCapabilities->pMachineInfoList;
    const auto machine = std::ranges::find(machines, "OpMachine1", &MachineInfoEntry::name);
    if (machine != machines.end())
        machine->settings.insert(machine->settings.end(), {{"OAPIVersion", "VERSION_5_0"}, {"Cache", "Enable"}});
    devOption_ = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
    devOption_.AutoAcquisition = 1;
    devOption_.CustomAcquisition = kAddressStored;
    std::fill(std::begin(devOption_.IPAddress), std::end(devOption_.IPAddress), L'\0');
    std::copy(address_.begin(), address_.end(), devOption_.IPAddress);

    library_.Answer(address_, "BdcGetDevCommInfoEx", Bytes(2388));
    LibraryRecords(CachedConfiguration(), ServerCapability());
    Stamps({"20261229000000000001", "20261229000000000002", "20261229000000000003", "20261229000000000004",
            "20261229000000000005", "20261229000000000006"});
}

CacheMode::~CacheMode() {
    GroupCount() = {};
}

void CacheMode::Learn() {
    for (int query = 0; query < 2; ++query) {
        std::vector<DWORD> slots = MarkedSlots();
        DeviceLibraryRecords records;
        char address[64] = {};
        std::strncpy(address, address_.c_str(), sizeof address - 1);
        ASSERT_EQ(
            QueryDeviceByDeviceLibrary(0x1C03, address, printer_.Name().c_str(), devOption_, slots, true, records), 0);
    }
    web_.ForgetJournal();
}

void CacheMode::Stamps(const std::vector<std::string>& stamps) const {
    library_.Answer(address_, "BdcGetDevRenewalInfo", RenewalStamps(stamps));
}

void CacheMode::LibraryRecords(const DeviceOpenApiConfRecord& configuration,
                               const DeviceAuthCapabilityRecord& capability) const {
    library_.Answer(address_, "BdcGetDevOpenAPIConf", BytesOfRecord(configuration));
    library_.Answer(address_, "BdcGetDevAuthCapability", BytesOfRecord(capability));
    library_.Answer(address_, "BdcGetDevEncryptionSetting", Bytes(8));
}

}  // namespace orbelis::test
