// An SNMP agent that misbehaves on purpose, for what a well-behaved agent never sends. It runs on this machine, beside
// the tests under Wine:
//
//   fault_agent ADDRESS MODE LOG
//
// binds UDP port 161 of ADDRESS, then goes to the background and prints the pid of the process that serves; SIGTERM
// ends it, and so does the end of ten minutes, should the test that started it have crashed. Each request is logged as
// one line of LOG: "id=257 community=public oids=.1.3.6.1.2.1.1.2.0 bytes=30... at=1234567", where `at` is when it
// came, in microseconds of the machine's monotonic clock.
//
// Modes: answer (every OID is the integer 42), stale (first an answer with an older request id, then the right one),
// stale-then-silent, stale-forever, community (answered under another community), counter5 (a Counter32 of five
// content bytes), oversized (a datagram of 5,000 bytes), malformed (a length beyond the datagram), silent, long-name
// (an overlay list whose one form has a 200-byte name and text), and for the answers that damage one field:
//   empty-first       an empty datagram before each answer
//   oid-wide-arc      an object identifier whose last arc is 4294967297, beyond 32 bits
//   oid-open          an object identifier whose last byte has bit 7 set
//   empty-integer     an INTEGER without content bytes
//   status5           the error status 1 in five bytes: 01 00 00 00 00
//   ahead             beside each answer, a forged one with the next request id and the number 666
//   replay            six copies of each answer
//   unsigned32        an Unsigned32 (0x47) of 128
//   negative          the INTEGER -3 in its one byte, FD
//   overlays          a device of the first machine with two stored forms: one whose name holds control characters
//                     and a line of its own, and one whose text makes an answer of more than 4,096 bytes; all else
//                     is noSuchName
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Element(uint8_t tag, const Bytes& content) {
    Bytes out{tag};
    if (content.size() < 128) {
        out.push_back(static_cast<uint8_t>(content.size()));
    } else {
        out.push_back(0x82);
        out.push_back(static_cast<uint8_t>(content.size() >> 8));
        out.push_back(static_cast<uint8_t>(content.size()));
    }
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

Bytes Integer(int32_t value) {
    Bytes content;
    for (int shift = 24; shift >= 0; shift -= 8) content.push_back(static_cast<uint8_t>(uint32_t(value) >> shift));
    while (content.size() > 1 &&
           ((content[0] == 0 && !(content[1] & 0x80)) || (content[0] == 0xFF && (content[1] & 0x80))))
        content.erase(content.begin());
    return Element(0x02, content);
}

Bytes Text(std::string_view text) {
    return Element(0x04, Bytes(text.begin(), text.end()));
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct Request {
    int32_t id = 0;
    std::string community;
    std::vector<Bytes> names;  // whole OID elements
    std::vector<std::string> dotted;
};

/// Reads one element header; false when it does not fit.
bool Next(const uint8_t*& at, const uint8_t* end, uint8_t& tag, const uint8_t*& content, std::size_t& length) {
    if (end - at < 2) return false;
    tag = at[0];
    length = at[1];
    at += 2;
    if (length & 0x80) {
        const std::size_t count = length & 0x7F;
        if (count > 4 || std::size_t(end - at) < count) return false;
        length = 0;
        for (std::size_t index = 0; index < count; ++index) length = (length << 8) | *at++;
    }
    if (std::size_t(end - at) < length) return false;
    content = at;
    at += length;
    return true;
}

std::string Dotted(const uint8_t* content, std::size_t length) {
    if (length == 0) return "";
    std::string text = "." + std::to_string(content[0] / 40) + "." + std::to_string(content[0] % 40);
    uint32_t value = 0;
    for (std::size_t index = 1; index < length; ++index) {
        value = (value << 7) | (content[index] & 0x7F);
        if (!(content[index] & 0x80)) {
            text += "." + std::to_string(value);
            value = 0;
        }
    }
    return text;
}

std::optional<Request> Parse(const uint8_t* data, std::size_t size) {
    const uint8_t* at = data;
    const uint8_t* end = data + size;
    uint8_t tag;
    const uint8_t* content;
    std::size_t length;
    if (!Next(at, end, tag, content, length) || tag != 0x30) return std::nullopt;
    at = content;
    end = content + length;
    Request request;
    if (!Next(at, end, tag, content, length) || tag != 0x02) return std::nullopt;
    if (!Next(at, end, tag, content, length) || tag != 0x04) return std::nullopt;
    request.community.assign(reinterpret_cast<const char*>(content), length);
    if (!Next(at, end, tag, content, length)) return std::nullopt;
    at = content;
    end = content + length;
    if (!Next(at, end, tag, content, length) || tag != 0x02) return std::nullopt;
    for (std::size_t index = 0; index < length; ++index) request.id = (request.id << 8) | content[index];
    for (int skip = 0; skip < 2; ++skip)
        if (!Next(at, end, tag, content, length)) return std::nullopt;
    if (!Next(at, end, tag, content, length) || tag != 0x30) return std::nullopt;
    const uint8_t* bindings = content;
    const uint8_t* bindingsEnd = content + length;
    while (bindings < bindingsEnd) {
        if (!Next(bindings, bindingsEnd, tag, content, length) || tag != 0x30) return std::nullopt;
        const uint8_t* binding = content;
        const uint8_t* bindingEnd = content + length;
        const uint8_t* name;
        if (!Next(binding, bindingEnd, tag, name, length) || tag != 0x06) return std::nullopt;
        request.names.push_back(Element(0x06, Bytes(name, name + length)));
        request.dotted.push_back(Dotted(name, length));
    }
    return request;
}

Bytes ResponseWithStatus(const Request& request, int32_t id, std::string_view community, const Bytes& status,
                         const Bytes& index, const Bytes& value) {
    const Bytes name = request.names.empty() ? Element(0x06, {0x2B}) : request.names.front();
    const Bytes bindings = Element(0x30, Element(0x30, Join({name, value})));
    const Bytes pdu = Element(0xA2, Join({Integer(id), status, index, bindings}));
    return Element(0x30, Join({Integer(0), Text(community), pdu}));
}

Bytes Response(const Request& request, int32_t id, std::string_view community, int32_t status, const Bytes& value) {
    return ResponseWithStatus(request, id, community, Integer(status), Integer(status ? 1 : 0), value);
}

constexpr int32_t kNoSuchName = 2;

/// What the long-name device holds: one overlay form of kind 1, whose name and text fill 200 bytes.
std::optional<Bytes> LongNameValue(std::string_view oid) {
    constexpr std::string_view kOverlayColumns = ".1.3.6.1.4.1.32473.1.1.1.1.6.12.1.1.";
    if (!oid.starts_with(kOverlayColumns)) return std::nullopt;
    const std::string_view rest = oid.substr(kOverlayColumns.size());
    if (rest == "2.1.1") return Integer(2);
    if (rest == "3.1.1") return Text(std::string(200, 'N'));
    if (rest == "4.1.1") return Text(std::string(200, 'T'));
    return std::nullopt;
}

/// What the overlays device holds.
std::optional<Bytes> OverlaysValue(std::string_view oid) {
    if (oid == ".1.3.6.1.2.1.1.2.0")
        return Element(
            0x06, {0x2B, 0x06, 0x01, 0x04, 0x01, 0x81, 0xFD, 0x59, 0x01, 0x01, 0x01, 0x01, 0x01, 0x0A, 0x01, 0x01});
    constexpr std::string_view kOverlayColumns = ".1.3.6.1.4.1.32473.1.1.1.1.6.12.1.1.";
    if (!oid.starts_with(kOverlayColumns)) return std::nullopt;
    const std::string_view rest = oid.substr(kOverlayColumns.size());
    if (rest == "2.1.1") return Integer(1);
    if (rest == "3.1.1") return Text("Letter\x1b[31mhead\r\nOpMemory 2048MB");
    if (rest == "4.1.1") return Text("Company\tletterhead");
    if (rest == "2.1.2") return Integer(2);
    if (rest == "3.1.2") return Text("Invoice");
    if (rest == "4.1.2") return Text(std::string(5000, 'T'));
    return std::nullopt;
}

void Serve(int socket, std::string_view mode, std::ofstream& log) {
    uint8_t buffer[65536];
    for (;;) {
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        const ssize_t size = recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &peerSize);
        if (size <= 0) continue;
        const auto arrival =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
        const std::optional<Request> request = Parse(buffer, static_cast<std::size_t>(size));
        if (!request) {
            log << "unreadable request" << std::endl;
            continue;
        }
        log << "id=" << request->id << " community=" << request->community << " oids=";
        for (std::size_t index = 0; index < request->dotted.size(); ++index)
            log << (index ? "," : "") << request->dotted[index];
        log << " bytes=";
        for (ssize_t index = 0; index < size; ++index) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", buffer[index]);
            log << hex;
        }
        log << " at=" << arrival.count() << std::endl;

        const auto send = [&](const Bytes& datagram) {
            sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&peer), peerSize);
        };
        const Bytes answer = Integer(42);
        const std::string& community = request->community;
        if (mode == "silent") continue;
        if (mode == "answer") send(Response(*request, request->id, community, 0, answer));
        if (mode == "stale" || mode == "stale-then-silent")
            send(Response(*request, request->id - 1, community, 0, answer));
        if (mode == "stale") send(Response(*request, request->id, community, 0, answer));
        if (mode == "stale-forever")
            for (int count = 1; count <= 6; ++count)
                send(Response(*request, request->id - count, community, 0, answer));
        if (mode == "community") send(Response(*request, request->id, community + "-other-and-longer", 0, answer));
        if (mode == "counter5")
            send(Response(*request, request->id, community, 0, Element(0x41, {0x00, 0xFF, 0xFF, 0xFF, 0xFF})));
        if (mode == "oversized") send(Response(*request, request->id, community, 0, Text(std::string(5000, 'x'))));
        if (mode == "malformed") {
            Bytes datagram = Response(*request, request->id, community, 0, answer);
            datagram[1] = 0x7F;  // longer than what follows
            send(datagram);
        }
        const auto answerWith = [&](const Bytes& value) { send(Response(*request, request->id, community, 0, value)); };
        if (mode == "empty-first") {
            send({});
            answerWith(answer);
        }
        // 1.3.6.1.4.1.32473.1.1.1.1.1.10.1.4294967297: were the arc cut to 32 bits, it would read as ...10.1.1.
        constexpr uint8_t kModelArcs[] = {0x2B, 0x06, 0x01, 0x04, 0x01, 0x81, 0xFD, 0x59, 0x01, 0x01,
                                          0x01, 0x01, 0x01, 0x0A, 0x01, 0x90, 0x80, 0x80, 0x80, 0x01};
        if (mode == "oid-wide-arc") answerWith(Element(0x06, Bytes(std::begin(kModelArcs), std::end(kModelArcs))));
        if (mode == "oid-open") {
            Bytes arcs(std::begin(kModelArcs), std::end(kModelArcs) - 5);
            arcs.push_back(0x81);  // ...10.1.1 with its last arc left open
            answerWith(Element(0x06, arcs));
        }
        if (mode == "empty-integer") answerWith(Element(0x02, {}));
        if (mode == "status5")
            send(ResponseWithStatus(*request, request->id, community, Element(0x02, {0x01, 0x00, 0x00, 0x00, 0x00}),
                                    Integer(1), Element(0x05, {})));
        if (mode == "ahead") {
            answerWith(answer);
            send(Response(*request, request->id + 1, community, 0, Integer(666)));
        }
        if (mode == "replay")
            for (int copy = 0; copy < 6; ++copy) answerWith(answer);
        if (mode == "unsigned32") answerWith(Element(0x47, {0x00, 0x80}));
        if (mode == "negative") answerWith(Element(0x02, {0xFD}));
        if (mode == "overlays") {
            const std::optional<Bytes> value = OverlaysValue(request->dotted.empty() ? "" : request->dotted.front());
            send(
                Response(*request, request->id, community, value ? 0 : kNoSuchName, value.value_or(Element(0x05, {}))));
        }
        if (mode == "long-name") {
            const std::optional<Bytes> value = LongNameValue(request->dotted.empty() ? "" : request->dotted.front());
            send(
                Response(*request, request->id, community, value ? 0 : kNoSuchName, value.value_or(Element(0x05, {}))));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fault_agent ADDRESS MODE LOG\n");
        return 2;
    }
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(161);
    if (socket < 0 || inet_pton(AF_INET, argv[1], &address.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::perror("fault_agent");
        return 1;
    }
    std::ofstream log(argv[3], std::ios::app);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child > 0) {
        std::printf("%d\n", child);
        return 0;
    }
    setsid();
    constexpr unsigned kLifetimeSeconds = 600;
    alarm(kLifetimeSeconds);
    std::fclose(stdin);
    std::fclose(stdout);
    std::fclose(stderr);
    Serve(socket, argv[2], log);
}
