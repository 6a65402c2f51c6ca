// Sending and receiving the messages of web_device_wire.h on a connected socket. The caller has started Winsock.
#pragma once

#include <winsock2.h>

#include <optional>
#include <string>

#include "host/open_api/web_device_wire.h"

namespace orbelis::wire {

inline bool SendAll(SOCKET socket, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        const int now = send(socket, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (now <= 0) return false;
        sent += static_cast<size_t>(now);
    }
    return true;
}

inline bool ReceiveAll(SOCKET socket, char* into, size_t count) {
    for (size_t received = 0; received < count;) {
        const int now = recv(socket, into + received, static_cast<int>(count - received), 0);
        if (now <= 0) return false;
        received += static_cast<size_t>(now);
    }
    return true;
}

/// Nothing when the peer closes, the socket's time-out passes or the message is malformed.
inline std::optional<Fields> ReceiveMessage(SOCKET socket) {
    uint32_t count = 0;
    if (!ReceiveAll(socket, reinterpret_cast<char*>(&count), sizeof count) || count > kMaxMessage) return std::nullopt;
    std::string body(count, '\0');
    if (!ReceiveAll(socket, body.data(), count)) return std::nullopt;
    return Decode(body);
}

}  // namespace orbelis::wire
