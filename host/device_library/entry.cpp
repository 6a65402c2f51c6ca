// A stand-in of the device-communication library. It answers for each device address from a script: the folder that
// the environment variable SIMULATED_DEVICE_LIBRARY names holds a folder for each address that has a device, and in
// it one file for each entry point that answers:
//
//   NAME.bin      the record, or a list's entries back to back (the option entries are 72 bytes when the library's
//                 major version is 1, else 76)
//   NAME.first    for a list, the count that the first call reports, if it is not that of the file
//   NAME.count    for a list, the count that the second call reports, if it is not that of the file
//   version       the version word that every answer leaves
//
// The library's own version is BdcGetLibVersion.bin in the script folder itself. An entry point without its file, and
// every entry point of an address without a folder, answers -1: no device. Each call is logged as one line of calls.log
// in the script folder: "NAME address=A community=C word72=W count=N array=1". The device block is checked first: its
// head words, the address at 8 and the community at 396, terminated.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/device_communication.h"

namespace {

constexpr std::size_t kAddressAt = 8, kWordAt = 72, kCommunityAt = 396, kTextSize = 64;
constexpr int kNoDevice = -1;

std::string ScriptFolder() {
    char folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA("SIMULATED_DEVICE_LIBRARY", folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? folder : "";
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string TextOfField(const uint8_t* field) {
    std::size_t length = 0;
    while (length < kTextSize && field[length]) ++length;
    return length < kTextSize ? std::string(reinterpret_cast<const char*>(field), length) : std::string();
}

/// One call: where it comes from, what the script says for it.
class Call {
public:
    Call(const char* name, const char* address, const char* community) : name_(name) {
        if (address) address_ = address;
        if (community) community_ = community;
    }

    /// From the device block; false when it is not one.
    bool FromBlock(const void* commInfo) {
        const auto* block = static_cast<const uint8_t*>(commInfo);
        uint32_t head[2] = {};
        if (block) std::memcpy(head, block, sizeof head);
        if (!block || head[0] != 2 || head[1] != 1) return false;
        address_ = TextOfField(block + kAddressAt);
        community_ = TextOfField(block + kCommunityAt);
        std::memcpy(&word72_, block + kWordAt, sizeof word72_);
        return !address_.empty();
    }

    void Log(const char* detail = "") const {
        const std::string folder = ScriptFolder();
        if (folder.empty()) return;
        std::ofstream log(folder + "\\calls.log", std::ios::app | std::ios::binary);
        log << name_ << " address=" << address_ << " community=" << community_ << " word72=" << word72_ << detail
            << "\n";
    }

    std::optional<std::string> Answer(const char* suffix = ".bin") const {
        const std::string folder = ScriptFolder();
        if (folder.empty() || address_.empty()) return std::nullopt;
        return ReadFile(folder + "\\" + address_ + "\\" + name_ + suffix);
    }

    std::optional<std::string> AnswerOf(const char* otherName) const {
        const std::string folder = ScriptFolder();
        return ReadFile(folder + "\\" + address_ + "\\" + otherName);
    }

    void LeaveVersion(uint32_t* version) const {
        if (const std::optional<std::string> text = AnswerOf("version"); text && version)
            *version = static_cast<uint32_t>(std::stoul(*text));
    }

private:
    std::string name_, address_, community_;
    uint32_t word72_ = 0;
};

int Record(Call& call, uint32_t* version, void* record, std::size_t size) {
    call.Log();
    const std::optional<std::string> answer = call.Answer();
    if (!answer || !record) return kNoDevice;
    std::memcpy(record, answer->data(), std::min(answer->size(), size));
    call.LeaveVersion(version);
    return 0;
}

int BlockRecord(const char* name, const void* commInfo, uint32_t* version, void* record, std::size_t size) {
    Call call(name, nullptr, nullptr);
    if (!call.FromBlock(commInfo)) {
        call.Log(" bad-block");
        return kNoDevice;
    }
    return Record(call, version, record, size);
}

std::size_t OptionEntrySize() {
    const std::optional<std::string> version = ReadFile(ScriptFolder() + "\\BdcGetLibVersion.bin");
    uint32_t major = 0;
    if (version && version->size() >= 4) std::memcpy(&major, version->data(), 4);
    return major == 1 ? 72 : 76;
}

int List(const char* name, const void* commInfo, uint32_t* count, uint32_t* version, void* entries,
         std::size_t entrySize) {
    Call call(name, nullptr, nullptr);
    const bool block = call.FromBlock(commInfo);
    char detail[64];
    std::snprintf(detail, sizeof detail, " count=%u array=%d%s", count ? *count : 0, entries ? 1 : 0,
                  block ? "" : " bad-block");
    call.Log(detail);
    if (!block || !count) return kNoDevice;
    if (entrySize == 0) entrySize = OptionEntrySize();
    const std::optional<std::string> answer = call.Answer();
    if (!answer) return kNoDevice;
    const uint32_t available = static_cast<uint32_t>(answer->size() / entrySize);
    const std::optional<std::string> reported = call.Answer(".count");
    if (!entries) {
        const std::optional<std::string> first = call.Answer(".first");
        *count = first ? static_cast<uint32_t>(std::stoul(*first)) : available;
    } else {
        // As a library that the device changed under: what it reports need not be what it had room for.
        const uint32_t written = std::min(*count, available);
        std::memcpy(entries, answer->data(), written * entrySize);
        *count = reported ? static_cast<uint32_t>(std::stoul(*reported)) : written;
    }
    call.LeaveVersion(version);
    return 0;
}

}  // namespace

extern "C" {

int WINAPI BdcGetLibVersion(uint32_t* version, void* record16) {
    // The library itself answers this, whatever the device.
    Call call("BdcGetLibVersion", nullptr, nullptr);
    call.Log();
    const std::optional<std::string> answer = ReadFile(ScriptFolder() + "\\BdcGetLibVersion.bin");
    if (ScriptFolder().empty() || !answer || !record16) return kNoDevice;
    std::memcpy(record16, answer->data(), std::min<std::size_t>(answer->size(), 16));
    (void)version;
    return 0;
}

int WINAPI BdcGetDevCommInfoEx(const char* address, const char* community, uint32_t* version, void* record2388) {
    Call call("BdcGetDevCommInfoEx", address, community);
    return Record(call, version, record2388, 2388);
}

int WINAPI BdcGetDevNameEx2(const void* commInfo, uint32_t kind, uint32_t* version, void* record836) {
    return kind == 2 ? BlockRecord("BdcGetDevNameEx2", commInfo, version, record836, 836) : kNoDevice;
}

int WINAPI BdcGetDevFirmwareVersion(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevFirmwareVersion", commInfo, count, version, entries, 132);
}

int WINAPI BdcGetDevMemoryCapacity2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevMemoryCapacity2", commInfo, count, version, entries, 12);
}

int WINAPI BdcGetDevOptionInfo2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevOptionInfo2", commInfo, count, version, entries, 0);
}

int WINAPI BdcGetDevInputTrayInfoEx2(const void* commInfo, uint32_t* count, uint32_t kind, uint32_t* version,
                                     void* entries) {
    return kind == 2 ? List("BdcGetDevInputTrayInfoEx2", commInfo, count, version, entries, 108) : kNoDevice;
}

int WINAPI BdcGetDevOutputTrayInfo(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevOutputTrayInfo", commInfo, count, version, entries, 144);
}

int WINAPI BdcGetDevMediaPathInfo2(const void* commInfo, uint32_t* version, void* record8) {
    return BlockRecord("BdcGetDevMediaPathInfo2", commInfo, version, record8, 8);
}

int WINAPI BdcGetDevFinisherInfo2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevFinisherInfo2", commInfo, count, version, entries, 140);
}

int WINAPI BdcGetDevEntryPaperName2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevEntryPaperName2", commInfo, count, version, entries, 280);
}

int WINAPI BdcGetDevRenewalInfo(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevRenewalInfo", commInfo, count, version, entries, 324);
}

int WINAPI BdcGetDevOpenAPIConf(const void* commInfo, uint32_t, uint32_t* version, void* record20) {
    return BlockRecord("BdcGetDevOpenAPIConf", commInfo, version, record20, 20);
}

int WINAPI BdcGetDevAuthCapability(const void* commInfo, uint32_t* version, void* record744) {
    return BlockRecord("BdcGetDevAuthCapability", commInfo, version, record744, 744);
}

int WINAPI BdcGetDevEncryptionSetting(const void* commInfo, uint32_t* version, void* record8) {
    return BlockRecord("BdcGetDevEncryptionSetting", commInfo, version, record8, 8);
}

int WINAPI BdcGetDevNetGeneralInfo(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevNetGeneralInfo", commInfo, count, version, entries, 32);
}

int WINAPI BdcGetDevOptionalFunction(const void* commInfo, uint32_t* count, uint32_t* version, void* entries) {
    return List("BdcGetDevOptionalFunction", commInfo, count, version, entries, 12);
}

int WINAPI BdcGetAuthCapSimpleLoginEnable(const void* commInfo, uint32_t* count, uint32_t kind, uint32_t* version,
                                          void* entries) {
    return kind == 1 ? List("BdcGetAuthCapSimpleLoginEnable", commInfo, count, version, entries, 8) : kNoDevice;
}

int WINAPI BdcSendWOL(const char* macAddress) {
    Call call("BdcSendWOL", macAddress, nullptr);
    call.Log();
    return kNoDevice;
}

int WINAPI BdcGetDevNetWakeup(const char* address, const char* community, uint32_t* version, void* record8) {
    Call call("BdcGetDevNetWakeup", address, community);
    call.Log();
    return call.Answer() ? (call.LeaveVersion(version), record8 ? 0 : kNoDevice) : kNoDevice;
}

int WINAPI BdcGetDevIpAddress() {
    return kNoDevice;
}
int WINAPI BdcGetDevCommInfo() {
    return kNoDevice;
}
int WINAPI BdcGetDevName() {
    return kNoDevice;
}
int WINAPI BdcGetDevNameEx() {
    return kNoDevice;
}
int WINAPI BdcGetDevMemoryCapacity() {
    return kNoDevice;
}
int WINAPI BdcGetDevOptionInfo() {
    return kNoDevice;
}
int WINAPI BdcGetDevInputTrayInfo() {
    return kNoDevice;
}
int WINAPI BdcGetDevInputTrayInfoEx() {
    return kNoDevice;
}
int WINAPI BdcGetDevMediaPathInfo() {
    return kNoDevice;
}
int WINAPI BdcGetDevFinisherInfo() {
    return kNoDevice;
}
int WINAPI BdcGetDevStatus() {
    return kNoDevice;
}
int WINAPI BdcBeginDevEventNotify() {
    return kNoDevice;
}
int WINAPI BdcEndDevEventNotify() {
    return kNoDevice;
}
int WINAPI BdcBeginNotifyPrint() {
    return kNoDevice;
}
int WINAPI BdcGetDevJobHistoryList() {
    return kNoDevice;
}
int WINAPI BdcEndNotifyPrint() {
    return kNoDevice;
}
int WINAPI BdcBeginNotifyJobCompletion() {
    return kNoDevice;
}
int WINAPI BdcGetReceiveAddress() {
    return kNoDevice;
}
int WINAPI BdcEndNotifyJobCompletion() {
    return kNoDevice;
}
int WINAPI BdcGetDevAuthCapabilityEx() {
    return kNoDevice;
}
}
