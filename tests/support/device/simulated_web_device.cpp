#include "tests/support/device/simulated_web_device.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "dproc/mfp/uni/device/user_box_fetch.h"
#include "host/open_api/web_device_socket.h"
#include "tests/support/device/simulated_device.h"

namespace orbelis::test {
namespace {

/// Every device of the process listens at this port, on its own address; 0 until the first one has chosen it.
u_short sharedPort = 0;

void CopyText(char* field, size_t size, std::string_view text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

std::string Record(const void* record, size_t size) {
    return std::string(static_cast<const char*>(record), size);
}

std::string Joined(const std::vector<std::string>& fields, size_t from) {
    std::string text;
    for (size_t i = from; i < fields.size(); ++i) text += (i > from ? "|" : "") + fields[i];
    return text;
}

}  // namespace

Bytes UserBoxListPage(uint16_t count, int first) {
    UserBoxPage page{};
    page.count = count;
    for (size_t i = 0; i < std::min<size_t>(count, kUserBoxPageSize); ++i) {
        UserBoxEntry& box = page.entries[i];
        box.number = first + static_cast<int>(i);
        box.attribute = 1;
        std::snprintf(box.name, sizeof box.name, "Box %d", box.number);
    }
    const ByteView bytes = BytesOfRecord(page);
    return Bytes(bytes.begin(), bytes.end());
}

void SetCapability(OAPIAuthCapability& capability, std::string_view method, std::string_view accountTrack,
                   bool publicUser, uint32_t changeCounter) {
    CopyText(capability.method, sizeof capability.method, method);
    CopyText(capability.accountTrack, sizeof capability.accountTrack, accountTrack);
    capability.publicUser = publicUser ? 1 : 0;
    capability.changeCounter = changeCounter;
}

WebDeviceScenario DeviceThatAuthenticates(std::string user, std::string password) {
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "Device", "None");
    scenario.accounts = {{.user = std::move(user), .password = std::move(password)}};
    scenario.encryptionSetting = Bytes(64, 0);
    std::memcpy(scenario.encryptionSetting.data(), "UserDefined", 11);
    std::memcpy(scenario.encryptionSetting.data() + 32, kDeviceJobKey, std::size(kDeviceJobKey) - 1);
    return scenario;
}

SimulatedWebDevice::SimulatedWebDevice(int host, WebDeviceScenario scenario)
    : address_(LoopbackAddress(host)), scenario_(std::move(scenario)) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) throw std::runtime_error("no Winsock");
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_port = htons(sharedPort);
    inet_pton(AF_INET, address_.c_str(), &own.sin_addr);
    if (listener_ == INVALID_SOCKET || bind(listener_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
        listen(listener_, 8) != 0) {
        if (listener_ != INVALID_SOCKET) closesocket(listener_);
        WSACleanup();
        throw std::runtime_error("the simulated web-interface device cannot listen at " + address_);
    }
    if (sharedPort == 0) {
        int size = sizeof own;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&own), &size);
        sharedPort = ntohs(own.sin_port);
        SetEnvironmentVariableA(wire::kPortVariable, std::to_string(sharedPort).c_str());
    }
    server_ = std::thread([this] { Serve(); });
}

SimulatedWebDevice::~SimulatedWebDevice() {
    {
        const std::lock_guard hold(lock_);
        stopping_ = true;
    }
    server_.join();
    closesocket(listener_);
    WSACleanup();
}

void SimulatedWebDevice::Serve() {
    for (;;) {
        {
            const std::lock_guard hold(lock_);
            if (stopping_) return;
        }
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(listener_, &ready);
        timeval wait{0, 20000};
        if (select(0, &ready, nullptr, nullptr, &wait) != 1) continue;
        const SOCKET peer = accept(listener_, nullptr, nullptr);
        if (peer == INVALID_SOCKET) continue;
        const DWORD timeout = 10000;
        setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
        if (const auto request = wire::ReceiveMessage(peer)) {
            if (const auto answer = Answer(*request)) {
                wire::SendAll(peer, wire::Encode(*answer));
            } else {
                // Silent: hold the request unanswered until the caller gives up.
                char byte;
                while (recv(peer, &byte, 1, 0) > 0) {
                }
            }
        }
        closesocket(peer);
    }
}

std::optional<std::vector<std::string>> SimulatedWebDevice::Answer(const std::vector<std::string>& request) {
    const std::lock_guard hold(lock_);
    if (request.size() < 3) return std::vector<std::string>{"1", "", ""};
    const std::string& name = request[0];
    const uint32_t access = static_cast<uint32_t>(std::strtoul(request[2].c_str(), nullptr, 10));
    journal_.push_back(name + " handle=" + request[2] + " " + Joined(request, 3));
    if (!scenario_.answers) return std::nullopt;

    const auto argument = [&](size_t index) { return index + 3 < request.size() ? request[index + 3] : ""; };
    const auto fail = [](std::string detail) { return std::vector<std::string>{"4", std::move(detail), ""}; };
    const auto ok = [](std::string record = {}) { return std::vector<std::string>{"0", "", std::move(record)}; };
    const auto stored = [&](const std::string& key) {
        const auto found = scenario_.records.find(key);
        if (found == scenario_.records.end()) return fail("NotFound");
        return ok(std::string(AsChars(found->second)));
    };

    if (name == "OAPIConfigurationCheck") {
        if (argument(1) != "60.09") return fail("UnsupportedClientVersion");
        if (scenario_.configurationResult != 0)
            return std::vector<std::string>{std::to_string(scenario_.configurationResult), "ConfigurationRefused", ""};
        return ok(Record(&scenario_.configuration, sizeof scenario_.configuration));
    }
    if (name == "OAPIAccessInit") {
        if (argument(3) != std::to_string(scenario_.configuration.port) ||
            argument(4) != std::to_string(scenario_.configuration.ssl))
            return fail("WrongPortOrSecureConnection");
        const uint32_t opened = nextAccess_++;
        accesses_.insert(opened);
        return ok(std::to_string(opened));
    }
    if (name == "OAPIWakeUpDevice") return ok();
    if (!accesses_.contains(access)) return fail("NoAccess");
    if (name == "OAPIAccessEnd") {
        accesses_.erase(access);
        return ok();
    }
    if (name == "OAPILogout") return ok();
    if (name == "OAPIGetAuthCapability") return ok(Record(&scenario_.capability, sizeof scenario_.capability));
    if (name == "OAPILogin") {
        // A public user: without a login record, or with one of kind 2.
        if (argument(0) == "none" || argument(0) == "2")
            return scenario_.capability.publicUser ? ok() : fail("PublicUserNotAllowed");
        if (argument(0) == "parameters") {
            // A middle server's user: some parameter names the account, another its password.
            std::set<std::string> values;
            for (size_t i = 5; i < request.size(); ++i) values.insert(request[i].substr(request[i].find('=') + 1));
            const auto account = std::ranges::find_if(
                scenario_.accounts, [&](const WebDeviceAccount& candidate) { return values.contains(candidate.user); });
            if (account == scenario_.accounts.end()) return fail("UnknownUser");
            if (!values.contains(account->password)) return fail("GeneralPasswordMismatch");
            return std::vector<std::string>{std::to_string(account->result), account->detail, ""};
        }
        const auto account = std::ranges::find(scenario_.accounts, argument(1), &WebDeviceAccount::user);
        if (account == scenario_.accounts.end()) return fail("UnknownUser");
        // A simple login names the user alone.
        const bool simple = argument(8) == "flag=0";
        if (!simple && account->password != argument(2)) return fail("GeneralPasswordMismatch");
        return std::vector<std::string>{std::to_string(account->result), account->detail, ""};
    }
    const bool forDriver = name.ends_with("ForDriver");
    if (forDriver && argument(0) != scenario_.driverUser) return fail(scenario_.driverUserRefusal);
    if (name.starts_with("OAPIGetPrinterEncryptionSetting")) {
        Bytes setting = scenario_.encryptionSetting;
        setting.resize(kEncryptionSettingSize);
        return ok(std::string(AsChars(setting)));
    }
    if (name.starts_with("OAPIGetDevicePermanentSetting") || name.starts_with("OAPIGetFileInfo"))
        return stored(name + "/" + argument(1));
    // A list of boxes comes in pages, each by the number of its first box.
    if (name == "OAPIGetUserBoxList" && scenario_.records.contains(name + "/" + argument(0)))
        return stored(name + "/" + argument(0));
    return stored(name);
}

std::vector<std::string> SimulatedWebDevice::Journal() const {
    const std::lock_guard hold(lock_);
    return journal_;
}

std::vector<std::string> SimulatedWebDevice::Journal(std::string_view name) const {
    std::vector<std::string> calls;
    for (std::string& call : Journal())
        if (call.starts_with(std::string(name) + " ")) calls.push_back(std::move(call));
    return calls;
}

void SimulatedWebDevice::ForgetJournal() {
    const std::lock_guard hold(lock_);
    journal_.clear();
}

std::set<uint32_t> SimulatedWebDevice::OpenAccesses() const {
    const std::lock_guard hold(lock_);
    return accesses_;
}

}  // namespace orbelis::test
