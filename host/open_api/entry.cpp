// A stand-in of the device web-interface library. Each call goes, as one request, to the simulated web-interface
// device of the tests, which listens at the address that the driver passes and at the port that the environment
// variable SIMULATED_WEB_DEVICE_PORT gives (host/open_api/web_device_wire.h says what they say). When nobody listens
// there, or the device does not answer within SIMULATED_WEB_DEVICE_TIMEOUT_MS (3 s unless set), the call fails with
// result 1 and no detail. The stand-in keeps only what the real library keeps: the address of each access, and the
// error detail of each access until that access ends.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <string>

#include "common/exports/open_api.h"
#include "host/open_api/web_device_socket.h"

using namespace orbelis;

namespace {

// Answer starts with this result, so a step that fails in Exchange only has to return or fall
// through.
constexpr int kNoAnswer = 1;

struct Answer {
    int result = kNoAnswer;
    std::string detail;
    std::string record;
};

// Guards both maps and is held only around access to them, not during Exchange, so a slow device
// does not hold up calls for other accesses. It is not recursive: AddressOf and Call take it
// themselves and must be entered without it.
std::mutex lock;
std::map<DWORD, std::string> addresses;  // of each access
std::map<DWORD, std::string> details;    // of each access, and of handle 0 for the calls before access

// An unset or empty variable, or one of more than 31 characters, gives the fallback. Text that
// does not start with a number gives 0 instead, because strtoul reports it so.
uint32_t EnvironmentNumber(const char* name, uint32_t fallback) {
    char text[32] = {};
    const DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
    // When the buffer is too small, the function returns the size it needs, which is at least
    // sizeof text, and the buffer must not be used.
    if (length == 0 || length >= sizeof text) return fallback;
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

// Building a std::string from a null pointer is undefined, so optional text arguments pass through
// here and become empty fields.
std::string Text(const char* text) {
    return text ? text : "";
}

// Two decimals in every case, so 4.2 travels as "4.20".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Opens a connection of its own for each call and closes it afterwards. It touches neither map, so
// it runs without the lock.
Answer Exchange(const std::string& address, const wire::Fields& fields) {
    const uint32_t port = EnvironmentNumber(wire::kPortVariable, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<u_short>(port));
    // Port 0 means that the variable is unset or unusable. inet_pton takes only a dotted IPv4
    // address, so a host name or an empty address fails here before any socket exists.
    if (port == 0 || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return {};

    WSADATA data;
    // Winsock counts its starts within a process, so this pair of start and cleanup leaves the
    // host program's own use of sockets intact.
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return {};
    Answer answer;
    const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (socket != INVALID_SOCKET) {
        // The limit applies to each single send or recv. Winsock takes 0 as no limit at all.
        const DWORD timeout = EnvironmentNumber(wire::kTimeoutVariable, wire::kDefaultTimeoutMs);
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 &&
            wire::SendAll(socket, wire::Encode(fields))) {
            // Only an answer of exactly three fields counts: result, detail and record. Anything
            // else leaves the default answer in place.
            if (const auto reply = wire::ReceiveMessage(socket); reply && reply->size() == 3) {
                answer.result = std::atoi((*reply)[0].c_str());
                answer.detail = (*reply)[1];
                answer.record = (*reply)[2];
            }
        }
        closesocket(socket);
    }
    WSACleanup();
    return answer;
}

// Returns a copy, because another thread may end the access as soon as the lock is released. An
// unknown or ended access gives an empty string, which Call takes as the sign to send nothing.
std::string AddressOf(DWORD access) {
    const std::lock_guard hold(lock);
    const auto found = addresses.find(access);
    return found == addresses.end() ? std::string() : found->second;
}

/// Sends the call for an access; the answer's record, cut to `size`, goes to `out`.
int Call(const char* name, DWORD access, wire::Fields arguments, void* out = nullptr, size_t size = 0) {
    const std::string address = AddressOf(access);
    wire::Fields fields{name, address, std::to_string(access)};
    fields.insert(fields.end(), arguments.begin(), arguments.end());
    const Answer answer = address.empty() ? Answer{} : Exchange(address, fields);
    // After a failure the caller's buffer stays untouched. A record shorter than the buffer fills
    // only its beginning: 100 bytes for a size of 388 leave the last 288 as they were.
    if (out && answer.result == 0) std::memcpy(out, answer.record.data(), std::min(size, answer.record.size()));
    const std::lock_guard hold(lock);
    // Replaces the detail of the previous call on this access, even with an empty one.
    details[access] = answer.detail;
    return answer.result;
}

std::string Bytes(const void* data, size_t size) {
    return data ? std::string(static_cast<const char*>(data), size) : std::string();
}

// The most that is copied to the caller's list for each kind. With any other kind the request is
// still sent and its result returned, but nothing is written to the list.
size_t FileListSize(int kind) {
    switch (kind) {
        case 6: return 388;
        case 8: return 5364;
        case 9: return 18404;
        default: return 0;
    }
}

}  // namespace

extern "C" {

int WINAPI OAPIAccessWarmUp() {
    return 0;
}

// Runs before there is an access, so it bypasses Call: the request carries handle "0", and the
// detail is kept under handle 0.
int WINAPI OAPIConfigurationCheck(double apiVersion, double clientVersion, const char* address,
                                  OAPIConfiguration* configuration) {
    const std::string to = Text(address);
    const Answer answer = Exchange(to, {"OAPIConfigurationCheck", to, "0", Number(apiVersion), Number(clientVersion)});
    if (configuration && answer.result == 0)
        std::memcpy(configuration, answer.record.data(), std::min(sizeof *configuration, answer.record.size()));
    const std::lock_guard hold(lock);
    details[0] = answer.detail;
    return answer.result;
}

DWORD WINAPI OAPIAccessInit(double apiVersion, int reserved1, int reserved2, const char* address, WORD port, BYTE ssl) {
    const std::string to = Text(address);
    const Answer answer = Exchange(to, {"OAPIAccessInit", to, "0", Number(apiVersion), std::to_string(reserved1),
                                        std::to_string(reserved2), std::to_string(port), std::to_string(ssl)});
    // The record carries the new handle as decimal text, so "17" becomes 17. A failed call or a
    // record without a number gives 0, which tells the caller that there is no access.
    const DWORD access = answer.result == 0 ? std::strtoul(answer.record.c_str(), nullptr, 10) : 0;
    const std::lock_guard hold(lock);
    details[0] = answer.detail;
    // Handle 0 is never entered here, so its detail stays reserved for the calls before access and
    // a Call with it finds no address.
    if (access) addresses[access] = to;
    return access;
}

int WINAPI OAPIAccessEnd(DWORD access) {
    // Must come before the erasing: Call needs the address and writes a detail, which would
    // otherwise remain behind. The access is forgotten even when the device reports a failure or
    // does not answer.
    const int result = Call("OAPIAccessEnd", access, {});
    const std::lock_guard hold(lock);
    addresses.erase(access);
    details.erase(access);
    return result;
}

const char* WINAPI OAPIGetErrorDetail(DWORD access) {
    const std::lock_guard hold(lock);
    // The pointer leads into the map's own string. It holds until the next call on the same access
    // replaces the detail or OAPIAccessEnd erases it; entries of other accesses do not move it. An
    // unknown access gets an empty entry, so the result is never null.
    return details[access].c_str();
}

int WINAPI OAPIGetAuthCapability(DWORD access, OAPIAuthCapability* capability) {
    // sizeof does not evaluate its operand, so a null capability is no problem here, and Call then
    // skips the copy.
    return Call("OAPIGetAuthCapability", access, {}, capability, sizeof *capability);
}

int WINAPI OAPILogin(DWORD access, const OAPILoginRecord* login, const void* interimUI, const OAPIParamList* parameters,
                     void* flag, const void* singleSignOn) {
    // Parameters without a login record make a request of their own shape: the word "parameters",
    // the tail, then one field for each item.
    if (parameters && !login) {
        // The device sees each parameter as NAME=VALUE.
        wire::Fields arguments{"parameters", Text(parameters->tail)};
        // At most 10 items are read, whatever count says. Only the first value of an item is sent,
        // and an item without values goes out as "NAME=".
        for (const OAPIParamItem& item : std::span(parameters->items, std::min<size_t>(parameters->count, 10))) {
            arguments.push_back(Text(item.name) + "=" + (item.valueCount ? Text(item.values[0]) : std::string()));
        }
        return Call("OAPILogin", access, arguments);
    }
    wire::Fields arguments{login ? std::to_string(login->kind) : "none"};
    // The record adds five fields after its kind, so the four fields that follow start at argument
    // 6 with a record and at argument 1 after "none".
    if (login) {
        for (const char* text : {login->user, login->password, login->department, login->departmentPassword})
            arguments.push_back(Text(text));
        arguments.push_back(std::to_string(login->value));
    }
    // Of these pointers only their presence is sent, not what they point to. An absent one still
    // takes up a field, so that the later ones keep their places.
    arguments.push_back(interimUI ? "interim" : "");
    arguments.push_back(parameters ? "parameters" : "");
    // The simple-login value: 0 where the device takes the user without a password.
    arguments.push_back(flag ? "flag=" + std::to_string(*static_cast<const uint32_t*>(flag)) : "");
    arguments.push_back(singleSignOn ? "sso" : "");
    return Call("OAPILogin", access, arguments);
}

int WINAPI OAPILogout(DWORD access) {
    return Call("OAPILogout", access, {});
}

int WINAPI OAPIGetPrinterEncryptionSetting(DWORD access, void* setting) {
    // The first argument takes the place where the ForDriver call sends its user, so both requests
    // have the same layout.
    return Call("OAPIGetPrinterEncryptionSetting", access, {""}, setting, kEncryptionSettingSize);
}

int WINAPI OAPIGetPrinterEncryptionSettingForDriver(DWORD access, const char* user, void* setting) {
    return Call("OAPIGetPrinterEncryptionSettingForDriver", access, {Text(user)}, setting, kEncryptionSettingSize);
}

int WINAPI OAPIGetDevicePermanentSetting(DWORD access, int kind, void* setting) {
    // Only kind 5 has its record copied out. For other kinds the size is 0, and the caller gets
    // just the result.
    return Call("OAPIGetDevicePermanentSetting", access, {"", std::to_string(kind)}, setting,
                kind == 5 ? kHeaderFooterSize : 0);
}

int WINAPI OAPIGetDevicePermanentSettingForDriver(DWORD access, const char* user, int kind, void* setting) {
    return Call("OAPIGetDevicePermanentSettingForDriver", access, {Text(user), std::to_string(kind)}, setting,
                kind == 5 ? kHeaderFooterSize : 0);
}

int WINAPI OAPIGetFileInfo(DWORD access, int kind, const OAPIFileInfoSelector* selector, void* list) {
    // Without a selector the request asks with 0 entries.
    return Call("OAPIGetFileInfo", access,
                {"", std::to_string(kind), std::to_string(selector ? selector->maxEntries : 0)}, list,
                FileListSize(kind));
}

int WINAPI OAPIGetFileInfoForDriver(DWORD access, const char* user, int kind, const OAPIFileInfoSelector* selector,
                                    void* list) {
    return Call("OAPIGetFileInfoForDriver", access,
                {Text(user), std::to_string(kind), std::to_string(selector ? selector->maxEntries : 0)}, list,
                FileListSize(kind));
}

int WINAPI OAPIGetMiddleServerSetting(DWORD access, const char* language, void* setting) {
    return Call("OAPIGetMiddleServerSetting", access, {Text(language)}, setting, kMiddleServerSettingSize);
}

int WINAPI OAPIGetSingleSignOnInfo(DWORD access, const char* realm, const void* token, void* info) {
    // A token starts with a 16-bit length, and its text follows at byte 2: with length 5 the text
    // is bytes 2 to 6. The length is capped so that reading stays within the token's fixed size.
    uint16_t length = 0;
    if (token) std::memcpy(&length, token, sizeof length);
    const size_t textLength = std::min<size_t>(length, kSingleSignOnTokenSize - 2);
    const std::string text = token ? Bytes(static_cast<const char*>(token) + 2, textLength) : std::string();
    return Call("OAPIGetSingleSignOnInfo", access, {Text(realm), text}, info, kSingleSignOnInfoSize);
}

int WINAPI OAPIGetUserBoxList(DWORD access, const void* request, void* list) {
    uint32_t first = 0;
    // The start value lies at byte 24 of the request; memcpy reads it without assuming any
    // alignment. Without a request it is 0.
    if (request) std::memcpy(&first, static_cast<const char*>(request) + 24, sizeof first);
    return Call("OAPIGetUserBoxList", access, {std::to_string(first)}, list, kUserBoxListSize);
}

int WINAPI OAPIWakeUpDevice(const char* address) {
    const std::string to = Text(address);
    // There is no access here, and the detail is dropped: OAPIGetErrorDetail(0) still gives that
    // of an earlier call.
    return Exchange(to, {"OAPIWakeUpDevice", to, "0"}).result;
}

// This call and those below send nothing and report 1, the same result as when no device answers.
int WINAPI OAPIGetDeviceInfo() {
    return 1;
}
int WINAPI OAPIGetDeviceInfoDetail() {
    return 1;
}
int WINAPI OAPIGetAbbrConfiguration() {
    return 1;
}
int WINAPI OAPIGetAbbr() {
    return 1;
}
int WINAPI OAPIGetJobList() {
    return 1;
}
int WINAPI OAPIGetJobJournalList() {
    return 1;
}
int WINAPI OAPIGetGammaCorrectionTableForDriver() {
    return 1;
}
}
