/*
 * Sends single SNMP Get requests and copies the answers into memory of its own, so that they
 * outlive the SNMP library's buffers. Open wraps the session handle, Get does the traffic, and
 * GetNumber and GetText narrow its answer. Both keep two cases apart: a request that failed, and a
 * device that answered with something unsuitable. Cleaning up preserves the last error, which
 * callers can still read afterwards.
 */
#include "ddproc/mfp/uni/mib/mib_session.h"

#include <algorithm>

namespace orbelis::mib {
namespace {

// Together with the retries, this means that a silent device can hold the calling thread for
// several seconds at each request.
constexpr INT kTimeoutMilliseconds = 2000;
constexpr INT kRetries = 3;
constexpr std::size_t kMaxOidText = 255;
constexpr std::size_t kTextBuffer = 256;

}  // namespace

// Decides whether Get reads the number member of the value's union. A 64-bit counter is neither
// number nor text, so only its type is kept.
bool MibAnswer::IsNumber() const {
    return type == ASN_INTEGER || type == ASN_COUNTER32 || type == ASN_GAUGE32 || type == ASN_TIMETICKS ||
           type == ASN_UINTEGER32;
}

bool MibAnswer::IsText() const {
    return type == ASN_OCTETSTRING || type == ASN_BITS || type == ASN_SEQUENCE || type == ASN_IPADDRESS ||
           type == ASN_OPAQUE;
}

std::string_view MibAnswer::Text() const {
    // Cut first, then ended at a zero: 300 bytes without one give 255 characters.
    const std::string_view text(bytes.data(), std::min(bytes.size(), kTextBuffer - 1));
    return text.substr(0, text.find('\0'));
}

std::optional<MibSession> MibSession::Open(const char* address, const char* community) {
    if (!snmp::IsSnmpAvailable()) return std::nullopt;
    const snmp::SnmpSessionHandle session =
        snmp::Snmp().open(const_cast<char*>(address), const_cast<char*>(community), kTimeoutMilliseconds, kRetries);
    if (!session) return std::nullopt;
    return MibSession(session);
}

MibSession::~MibSession() {
    // A session that was moved from holds null and has nothing to close.
    if (!session_) return;
    // The caller is told why its request failed, not how closing went.
    const DWORD error = GetLastError();
    snmp::Snmp().close(session_);
    SetLastError(error);
}

std::optional<MibAnswer> MibSession::Get(std::string_view oid) const {
    const snmp::SnmpFunctionTable& snmp = snmp::Snmp();
    std::string text(oid.substr(0, kMaxOidText));
    // Allocated with the SNMP library's own function, because varBindListFree releases the list
    // along with the name that strToOid puts into it.
    SnmpVarBindList list{static_cast<SnmpVarBind*>(snmp.memAlloc(sizeof(SnmpVarBind))), 1};
    if (!list.list) return std::nullopt;
    list.list[0].value.asnType = ASN_NULL;
    std::optional<MibAnswer> answer;
    AsnInteger errorStatus = 0, errorIndex = 0;
    if (snmp.strToOid(text.data(), &list.list[0].name) &&
        snmp.request(session_, SNMP_PDU_GET, &list, &errorStatus, &errorIndex)) {
        const AsnAny& value = list.list[0].value;
        answer = MibAnswer{.errorStatus = errorStatus, .errorIndex = errorIndex, .type = value.asnType};
        if (answer->IsNumber()) answer->number = value.asnValue.number;
        if (answer->IsText() && value.asnValue.string.stream)
            answer->bytes.assign(reinterpret_cast<const char*>(value.asnValue.string.stream),
                                 value.asnValue.string.length);
        if (value.asnType == ASN_OBJECTIDENTIFIER && value.asnValue.object.ids)
            answer->ids.assign(value.asnValue.object.ids, value.asnValue.object.ids + value.asnValue.object.idLength);
    }
    // The last error says why the request failed; freeing must not hide it.
    const DWORD error = GetLastError();
    snmp.varBindListFree(&list);
    SetLastError(error);
    return answer;
}

std::optional<MibNumber> MibSession::GetNumber(std::string_view oid) const {
    const std::optional<MibAnswer> answer = Get(oid);
    if (!answer) return std::nullopt;
    if (answer->IsClean() && answer->IsNumber()) return MibNumber{answer->number, true};
    return MibNumber{};
}

bool MibSession::GetText(std::string_view oid, std::span<char> buffer) const {
    const std::optional<MibAnswer> answer = Get(oid);
    // Emptied even when the request failed, so old content does not remain.
    std::ranges::fill(buffer, '\0');
    if (!answer) return false;
    if (answer->IsClean() && answer->IsText() && !buffer.empty()) {
        // Bounded by the caller's buffer, whatever the device sent.
        const std::string_view text = std::string_view(answer->bytes).substr(0, kTextBuffer - 1);
        std::copy_n(text.begin(), std::min(text.size(), buffer.size() - 1), buffer.begin());
    }
    return true;
}

std::string JoinOid(std::string_view base, std::string_view instance) {
    std::string oid(base.substr(0, kMaxOidText));
    // The base goes first and the instance gets what is left: after 250 characters, only five of
    // it fit.
    oid.append(instance.substr(0, kMaxOidText - oid.size()));
    return oid;
}

}  // namespace orbelis::mib
