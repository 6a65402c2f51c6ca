#include "tests/support/device/simulated_device_library.h"

#include <windows.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "base/file.h"
#include "common/device/device_records.h"
#include "platform/spooler.h"

namespace orbelis::test {
namespace {

std::wstring Wide(std::string_view text) {
    return std::wstring(text.begin(), text.end());
}

}  // namespace

SimulatedDeviceLibrary::SimulatedDeviceLibrary(uint32_t major)
    : installed_(JoinPath(DriverFilesDirectory(), L"VELDRW_B.DLL")) {
    if (!CopyFileW(DistPath(L"../bin/VELDRW_B.dll").c_str(), installed_.c_str(), FALSE))
        throw std::runtime_error("the stand-in device library cannot be installed");
    SetEnvironmentVariableW(L"SIMULATED_DEVICE_LIBRARY", folder_.Path().c_str());
    const uint32_t version[4] = {major, 0, 0, 0};
    WriteFileText(folder_ / L"BdcGetLibVersion.bin", AsChars(BytesOfRecord(version)));
    WriteFileText(folder_ / L"calls.log", "");
}

SimulatedDeviceLibrary::~SimulatedDeviceLibrary() {
    SetEnvironmentVariableW(L"SIMULATED_DEVICE_LIBRARY", nullptr);
    DeleteFileW(installed_.c_str());
}

void SimulatedDeviceLibrary::Answer(std::string_view address, std::string_view name, ByteView bytes) const {
    const std::wstring device = folder_ / Wide(address);
    CreateDirectoryW(device.c_str(), nullptr);
    WriteFileText(JoinPath(device, Wide(name) + L".bin"), AsChars(bytes));
}

void SimulatedDeviceLibrary::FirstCount(std::string_view address, std::string_view name, uint32_t count) const {
    WriteCount(address, name, L".first", count);
}

void SimulatedDeviceLibrary::SecondCount(std::string_view address, std::string_view name, uint32_t count) const {
    WriteCount(address, name, L".count", count);
}

void SimulatedDeviceLibrary::WriteCount(std::string_view address, std::string_view name, std::wstring_view suffix,
                                        uint32_t count) const {
    const std::wstring device = folder_ / Wide(address);
    CreateDirectoryW(device.c_str(), nullptr);
    WriteFileText(JoinPath(device, Wide(name) + std::wstring(suffix)), std::to_string(count));
}

void SimulatedDeviceLibrary::LeaveVersion(std::string_view address, uint32_t version) const {
    const std::wstring device = folder_ / Wide(address);
    CreateDirectoryW(device.c_str(), nullptr);
    WriteFileText(JoinPath(device, L"version"), std::to_string(version));
}

std::vector<std::string> SimulatedDeviceLibrary::Calls() const {
    std::istringstream lines(ReadFileText(folder_ / L"calls.log"));
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

std::vector<std::string> SimulatedDeviceLibrary::Calls(std::string_view name) const {
    std::vector<std::string> calls;
    for (std::string& call : Calls())
        if (call.starts_with(std::string(name) + " ")) calls.push_back(std::move(call));
    return calls;
}

void SimulatedDeviceLibrary::ForgetCalls() const {
    WriteFileText(folder_ / L"calls.log", "");
}

void SimulatedDeviceLibrary::AnswerAsMachine(std::string_view address, uint16_t arc, uint16_t port, uint32_t ssl,
                                             uint32_t methodBit) const {
    Bytes identity(836);
    const uint16_t arcs[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1, arc, 2, 1};
    std::memcpy(identity.data() + 324, arcs, sizeof arcs);
    Answer(address, "BdcGetDevNameEx2", identity);
    for (const auto& [name, size] :
         std::initializer_list<std::pair<const char*, size_t>>{{"BdcGetDevCommInfoEx", 2388},
                                                               {"BdcGetDevOptionInfo2", 76},
                                                               {"BdcGetDevFinisherInfo2", 140},
                                                               {"BdcGetDevMemoryCapacity2", 12},
                                                               {"BdcGetDevNetGeneralInfo", 32},
                                                               {"BdcGetDevInputTrayInfoEx2", 108},
                                                               {"BdcGetDevOptionalFunction", 12},
                                                               {"BdcGetDevMediaPathInfo2", 8},
                                                               {"BdcGetDevEntryPaperName2", 280}})
        Answer(address, name, Bytes(size));
    DeviceOpenApiConfRecord configuration{};
    configuration.port = port;
    configuration.ssl = ssl;
    Answer(address, "BdcGetDevOpenAPIConf", BytesOfRecord(configuration));
    DeviceAuthCapabilityRecord capability{};
    capability.method = methodBit;
    capability.accountTrack = 1;
    Answer(address, "BdcGetDevAuthCapability", BytesOfRecord(capability));
    const uint32_t encryption[2] = {0, 1};
    Answer(address, "BdcGetDevEncryptionSetting", BytesOfRecord(encryption));
}

}  // namespace orbelis::test
