// What the stand-in of the web-interface library and the simulated web-interface device say to each other over TCP.
// A message is a u32 byte count and then fields, each a u32 byte count and its bytes. A request's fields are the
// call's name, the device address, the access handle as decimal text, and then the call's own arguments; an answer's
// are the result as decimal text, the error detail, and the bytes of the call's out record (none when it has none).
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::wire {

/// The environment variables that the fixture sets: the device's port, and how long a call waits for its answer.
inline constexpr char kPortVariable[] = "SIMULATED_WEB_DEVICE_PORT";
inline constexpr char kTimeoutVariable[] = "SIMULATED_WEB_DEVICE_TIMEOUT_MS";
inline constexpr uint32_t kDefaultTimeoutMs = 3000;
/// No message is larger: the largest out record is under a megabyte.
inline constexpr uint32_t kMaxMessage = 4u << 20;

using Fields = std::vector<std::string>;

inline void AppendCount(std::string& to, uint32_t count) {
    char bytes[4];
    std::memcpy(bytes, &count, 4);
    to.append(bytes, 4);
}

/// The whole message, its own byte count first.
inline std::string Encode(const Fields& fields) {
    std::string body;
    for (const std::string& field : fields) {
        AppendCount(body, static_cast<uint32_t>(field.size()));
        body += field;
    }
    std::string message;
    AppendCount(message, static_cast<uint32_t>(body.size()));
    return message + body;
}

/// The fields of a message's body (without its byte count), or nothing when they do not fill it exactly.
inline std::optional<Fields> Decode(std::string_view body) {
    Fields fields;
    while (!body.empty()) {
        if (body.size() < 4) return std::nullopt;
        uint32_t count;
        std::memcpy(&count, body.data(), 4);
        body.remove_prefix(4);
        if (count > body.size()) return std::nullopt;
        fields.emplace_back(body.substr(0, count));
        body.remove_prefix(count);
    }
    return fields;
}

}  // namespace orbelis::wire
