#include "ddproc/mfp/uni/snmp/snmp_client.h"

#include <winsock2.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "ddproc/mfp/uni/snmp/ber.h"

namespace orbelis::snmp {
namespace {

constexpr u_short kAgentPort = 161;
constexpr int kSendAttempts = 5;
constexpr int kPollsPerSend = 10'000;
constexpr int kPollsPerReadableCheck = 64;
constexpr int kStaleAnswers = 5;
constexpr int kMaxDrained = 64;              // a device that floods the socket must not hold the caller
constexpr std::size_t kMaxReceivedIds = 32;  // what a 128-byte array holds
constexpr std::size_t kMaxTextComponents = 128;
constexpr std::size_t kMaxComponentDigits = 15;
constexpr BYTE kVersion1 = 0;

struct ClientSession {
    SOCKET socket;
    sockaddr_in agent;
    const char* community;
    UINT timeout;
    UINT retries;
    UINT lastRequestId;
    uint8_t received[4096];
};
static_assert(sizeof(ClientSession) == 4132);

/// Whether a datagram waits on the socket, an empty one included, which the pending byte count does not show.
bool IsReadable(SOCKET socket) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    timeval now{};
    return select(0, &readable, nullptr, nullptr, &now) == 1;
}

/// The size of the next datagram that is not empty, received into the session's buffer after polling the socket as
/// often as the budget allows: 0 when none came, SOCKET_ERROR when receiving failed (a datagram longer than the
/// buffer too). An empty datagram is read and dropped, or it would stay first in the queue and hide all that follow.
int ReceiveDatagram(ClientSession& session) {
    for (int poll = 0; poll < kPollsPerSend; ++poll) {
        u_long pending = 0;
        const bool waiting = ioctlsocket(session.socket, FIONREAD, &pending) == 0 && pending > 0;
        // A first datagram that is empty shows no pending bytes. Asking whether the socket is readable costs more than
        // twice the count, and a silent device would pay it at every poll: it is asked at every few polls only.
        if (!waiting && (poll % kPollsPerReadableCheck != 0 || !IsReadable(session.socket))) continue;
        const int size = recv(session.socket, reinterpret_cast<char*>(session.received), sizeof session.received, 0);
        if (size != 0) return size;
    }
    return 0;
}

/// Drops what came before the request: late answers to earlier requests, and any sent ahead of it.
void DrainSocket(ClientSession& session) {
    for (int dropped = 0; dropped < kMaxDrained && IsReadable(session.socket); ++dropped)
        if (recv(session.socket, reinterpret_cast<char*>(session.received), sizeof session.received, 0) ==
                SOCKET_ERROR &&
            WSAGetLastError() != WSAEMSGSIZE)
            return;
}

std::optional<Bytes> EncodeRequest(const ClientSession& session, BYTE type, const SnmpVarBindList& list) {
    Bytes bindings;
    for (const SnmpVarBind& binding : std::span(list.list, list.list ? list.len : 0)) {
        std::optional<Bytes> name = ObjectIdentifierElement(std::span(binding.name.ids, binding.name.idLength));
        if (!name) return std::nullopt;
        if (binding.value.asnType == ASN_NULL) {
            const Bytes value = NullElement();
            name->insert(name->end(), value.begin(), value.end());
        }
        const Bytes element = Element(tag::kSequence, *name);
        bindings.insert(bindings.end(), element.begin(), element.end());
    }
    Bytes pdu = IntegerElement(static_cast<int32_t>(session.lastRequestId));
    for (const Bytes& part : {IntegerElement(0), IntegerElement(0), Element(tag::kSequence, bindings)})
        pdu.insert(pdu.end(), part.begin(), part.end());

    Bytes message = IntegerElement(kVersion1);
    if (session.community) {
        const Bytes community = OctetStringElement(session.community);
        message.insert(message.end(), community.begin(), community.end());
    }
    const Bytes request = Element(type, pdu);
    message.insert(message.end(), request.begin(), request.end());
    return Element(tag::kSequence, message);
}

/// Frees what the value holds and leaves it NULL.
void FreeValue(AsnAny& value) {
    switch (value.asnType) {
        case ASN_OCTETSTRING:
        case ASN_NULL:
        case ASN_SEQUENCE:
        case ASN_IPADDRESS:
        case ASN_OPAQUE:
            if (value.asnValue.string.dynamic) SnmpClientMemFree(value.asnValue.string.stream);
            break;
        case ASN_OBJECTIDENTIFIER: SnmpClientMemFree(value.asnValue.object.ids); break;
    }
    value = {};
    value.asnType = ASN_NULL;
}

/// Stores the value of a response into the binding, or says why it cannot.
DWORD StoreValue(const BerView& value, SnmpVarBind& binding) {
    AsnAny stored{};
    stored.asnType = value.tag;
    switch (value.tag) {
        case ASN_INTEGER:
        case ASN_COUNTER32:
        case ASN_GAUGE32:
        case ASN_TIMETICKS:
        case ASN_UNSIGNED32: {
            // Unsigned32 is read as the other numbers are, so that the number compare, which takes it, can see it.
            const std::optional<int32_t> number = DecodeNumber(value.content);
            if (!number) return ERROR_BAD_FORMAT;
            stored.asnValue.number = *number;
            break;
        }
        case ASN_OCTETSTRING:
        case ASN_NULL:
        case ASN_SEQUENCE:
        case ASN_IPADDRESS:
        case ASN_OPAQUE: {
            auto* bytes = static_cast<BYTE*>(SnmpClientMemAlloc(std::max<UINT>(value.content.size(), 1)));
            if (!bytes) return ERROR_NOT_ENOUGH_MEMORY;
            std::copy(value.content.begin(), value.content.end(), bytes);
            stored.asnValue.string = {bytes, static_cast<UINT>(value.content.size()), TRUE};
            break;
        }
        case ASN_OBJECTIDENTIFIER: {
            const std::optional<std::vector<uint32_t>> ids = DecodeObjectIdentifier(value.content, kMaxReceivedIds);
            if (!ids) return ERROR_BAD_FORMAT;
            auto* array = static_cast<UINT*>(SnmpClientMemAlloc(kMaxReceivedIds * sizeof(UINT)));
            if (!array) return ERROR_NOT_ENOUGH_MEMORY;
            std::copy(ids->begin(), ids->end(), array);
            stored.asnValue.object = {static_cast<UINT>(ids->size()), array};
            break;
        }
        default: return ERROR_BAD_FORMAT;
    }
    // The name stays the caller's: the answer's is not read.
    FreeValue(binding.value);
    binding.value = stored;
    return ERROR_SUCCESS;
}

enum class Parsed { Answer, Stale, Bad };

/// Reads one datagram of `size` bytes; on an answer to the current request, stores what it says.
Parsed ParseResponse(ClientSession& session, std::size_t size, SnmpVarBindList& list, AsnInteger* errorStatus,
                     AsnInteger* errorIndex, DWORD& error) {
    BerReader datagram(std::span(session.received, size));
    std::optional<BerView> message = datagram.Next(tag::kSequence);
    if (!message) return Parsed::Bad;
    BerReader fields(message->content);
    std::optional<BerView> version = fields.Next(tag::kInteger);
    std::optional<BerView> community = version ? fields.Next(tag::kOctetString) : std::nullopt;
    if (!community) return Parsed::Bad;
    const std::string_view own = session.community ? session.community : "";
    // A longer community must not be compared beyond our own text.
    if (!std::ranges::equal(community->content, std::span(reinterpret_cast<const uint8_t*>(own.data()), own.size())))
        SetLastError(ERROR_ACCESS_DENIED);
    std::optional<BerView> pdu = fields.Next(tag::kGetResponse);
    if (!pdu) return Parsed::Bad;
    BerReader body(pdu->content);
    std::optional<BerView> requestId = body.Next(tag::kInteger);
    if (!requestId) return Parsed::Bad;
    const std::optional<int32_t> id = DecodeExactInteger(requestId->content);
    if (!id || static_cast<UINT>(*id) != session.lastRequestId) return Parsed::Stale;

    std::optional<BerView> status = body.Next(tag::kInteger);
    std::optional<BerView> index = status ? body.Next(tag::kInteger) : std::nullopt;
    if (!index) return Parsed::Bad;
    // A status that does not fit is no status: the answer cannot say whether the device refused the request.
    const std::optional<int32_t> statusValue = DecodeExactInteger(status->content);
    const std::optional<int32_t> indexValue = DecodeExactInteger(index->content);
    if (!statusValue || !indexValue) return Parsed::Bad;
    if (errorStatus) *errorStatus = *statusValue;
    if (errorIndex) *errorIndex = *indexValue;

    std::optional<BerView> bindings = body.Next(tag::kSequence);
    if (!bindings) return Parsed::Bad;
    std::optional<BerView> first = BerReader(bindings->content).Next(tag::kSequence);
    if (!first) return Parsed::Bad;
    BerReader binding(first->content);
    std::optional<BerView> name = binding.Next(tag::kObjectIdentifier);
    std::optional<BerView> value = name ? binding.Next() : std::nullopt;
    if (!value || !list.list || list.len == 0) return Parsed::Bad;
    error = StoreValue(*value, list.list[0]);
    return error == ERROR_SUCCESS ? Parsed::Answer : Parsed::Bad;
}

}  // namespace

LPVOID WINAPI SnmpClientMemAlloc(UINT size) {
    return LocalAlloc(LPTR, size);
}

VOID WINAPI SnmpClientMemFree(LPVOID memory) {
    if (memory) LocalFree(memory);
}

VOID WINAPI SnmpClientOidFree(AsnObjectIdentifier* oid) {
    if (!oid) return;
    SnmpClientMemFree(oid->ids);
    *oid = {};
}

VOID WINAPI SnmpClientVarBindFree(SnmpVarBind* binding) {
    if (!binding) return;
    SnmpClientOidFree(&binding->name);
    FreeValue(binding->value);
}

VOID WINAPI SnmpClientVarBindListFree(SnmpVarBindList* list) {
    if (!list) return;
    for (SnmpVarBind& binding : std::span(list->list, list->list ? list->len : 0)) SnmpClientVarBindFree(&binding);
    SnmpClientMemFree(list->list);
    *list = {};
}

SnmpSessionHandle WINAPI SnmpClientOpen(LPSTR agent, LPSTR community, INT timeout, INT retries) {
    auto* session = static_cast<ClientSession*>(SnmpClientMemAlloc(sizeof(ClientSession)));
    if (!session) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return nullptr;
    }
    session->socket = INVALID_SOCKET;
    bool started = false;
    const auto fail = [&](DWORD error) -> SnmpSessionHandle {
        if (session->socket != INVALID_SOCKET) closesocket(session->socket);
        if (started) WSACleanup();
        SnmpClientMemFree(session);
        SetLastError(error);
        return nullptr;
    };

    WSADATA data;
    if (const int result = WSAStartup(MAKEWORD(1, 1), &data); result != 0) return fail(result);
    started = true;
    if (data.wVersion != MAKEWORD(1, 1)) return fail(ERROR_READ_FAULT);
    session->socket = socket(AF_INET, SOCK_DGRAM, 0);
    if (session->socket == INVALID_SOCKET) return fail(WSAGetLastError());

    session->agent.sin_family = AF_INET;
    session->agent.sin_port = htons(kAgentPort);
    session->agent.sin_addr.s_addr = agent ? inet_addr(agent) : INADDR_NONE;
    if (session->agent.sin_addr.s_addr == INADDR_NONE) {
        const hostent* host = agent ? gethostbyname(agent) : nullptr;
        if (!host || host->h_addrtype != AF_INET || !host->h_addr_list[0]) return fail(WSAGetLastError());
        std::memcpy(&session->agent.sin_addr, host->h_addr_list[0], sizeof(session->agent.sin_addr));
    }
    if (connect(session->socket, reinterpret_cast<const sockaddr*>(&session->agent), sizeof(session->agent)) != 0)
        return fail(WSAGetLastError());

    session->community = community;
    session->timeout = static_cast<UINT>(timeout);
    session->retries = static_cast<UINT>(retries);
    session->lastRequestId = 256;
    return session;
}

BOOL WINAPI SnmpClientClose(SnmpSessionHandle handle) {
    auto* session = static_cast<ClientSession*>(handle);
    if (!session) return TRUE;
    if (session->socket != INVALID_SOCKET) closesocket(session->socket);
    WSACleanup();
    SnmpClientMemFree(session);
    return TRUE;
}

SNMPAPI WINAPI SnmpClientRequest(SnmpSessionHandle handle, BYTE type, SnmpVarBindList* list, AsnInteger* errorStatus,
                                 AsnInteger* errorIndex) {
    auto* session = static_cast<ClientSession*>(handle);
    if (!session || !list) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ++session->lastRequestId;
    const std::optional<Bytes> message = EncodeRequest(*session, type, *list);
    if (!message) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }

    DrainSocket(*session);
    int size = 0;
    for (int attempt = 0; attempt < kSendAttempts && size == 0; ++attempt) {
        if (send(session->socket, reinterpret_cast<const char*>(message->data()), static_cast<int>(message->size()),
                 0) == SOCKET_ERROR)
            return FALSE;
        size = ReceiveDatagram(*session);
    }

    // After a stale answer the next one is awaited as long as the first was, once: a device that answers late and
    // then falls silent must not hold the caller.
    for (int stale = 0;;) {
        if (size == 0) {
            SetLastError(kNoResponse);
            return FALSE;
        }
        if (size == SOCKET_ERROR) {
            SetLastError(static_cast<DWORD>(-1));
            return FALSE;
        }
        DWORD error = ERROR_BAD_FORMAT;
        switch (ParseResponse(*session, static_cast<std::size_t>(size), *list, errorStatus, errorIndex, error)) {
            case Parsed::Answer: return TRUE;
            case Parsed::Bad: SetLastError(error); return FALSE;
            case Parsed::Stale:
                if (++stale == kStaleAnswers) {
                    SetLastError(ERROR_PATH_NOT_FOUND);
                    return FALSE;
                }
                size = ReceiveDatagram(*session);
        }
    }
}

BOOL WINAPI SnmpClientStrToOid(LPSTR text, AsnObjectIdentifier* oid) {
    if (!oid) return FALSE;
    *oid = {};
    if (!text) return FALSE;
    // A dot closes the open component and opens an empty one; so a leading dot is ignored, two dots in a row make a
    // 0, and so does a trailing dot.
    std::vector<UINT> ids;
    std::optional<uint64_t> open;
    std::size_t digits = 0;
    for (const char* at = text;; ++at) {
        if (*at >= '0' && *at <= '9') {
            if (++digits > kMaxComponentDigits) return FALSE;
            open = open.value_or(0) * 10 + (*at - '0');
        } else if (*at == '.' || *at == 0) {
            if (open) ids.push_back(static_cast<UINT>(*open));
            if (ids.size() > kMaxTextComponents) return FALSE;
            if (*at == 0) break;
            open = 0;
            digits = 0;
        } else {
            return FALSE;
        }
    }
    if (ids.size() < 2 || ids.size() > kMaxTextComponents || ids[0] >= 3 || ids[1] >= 40) return FALSE;
    auto* array = static_cast<UINT*>(SnmpClientMemAlloc(static_cast<UINT>(ids.size() * sizeof(UINT))));
    if (!array) return FALSE;
    std::ranges::copy(ids, array);
    *oid = {static_cast<UINT>(ids.size()), array};
    return TRUE;
}

}  // namespace orbelis::snmp
