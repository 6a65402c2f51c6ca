// One SNMP session of a MIB request, and the fetches of single values through it. Every value costs one Get request
// with one binding; the session is closed when its owner goes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ddproc/mfp/uni/snmp/snmp_functions.h"

namespace orbelis::mib {

/// A copy of what the device answered for one OID.
struct MibAnswer {
    int32_t errorStatus = 0;
    int32_t errorIndex = 0;
    BYTE type = 0;
    int32_t number = 0;
    std::string bytes;
    std::vector<UINT> ids;

    bool IsClean() const { return errorStatus == 0 && errorIndex == 0; }
    bool IsNumber() const;
    bool IsText() const;
    /// The text as a 256-byte buffer holds it: at most 255 bytes, up to the first zero.
    std::string_view Text() const;
};

/// A number fetch: nothing valid unless the answer is a clean number.
struct MibNumber {
    int32_t value = -1;
    bool valid = false;
};

class MibSession {
public:
    /// Nothing when SNMP is off or the session does not open. `community` must outlive the session.
    static std::optional<MibSession> Open(const char* address, const char* community);
    MibSession(MibSession&& other) noexcept : session_(std::exchange(other.session_, nullptr)) {}
    MibSession& operator=(MibSession&&) = delete;
    ~MibSession();

    /// Nothing when the request failed: no answer, or an OID that is not one.
    std::optional<MibAnswer> Get(std::string_view oid) const;
    /// Nothing only when the request failed.
    std::optional<MibNumber> GetNumber(std::string_view oid) const;
    /// Fills `buffer` (terminated, cut to its size) with a clean text answer, or empties it; false only when the
    /// request failed.
    bool GetText(std::string_view oid, std::span<char> buffer) const;

private:
    explicit MibSession(snmp::SnmpSessionHandle session) : session_(session) {}
    snmp::SnmpSessionHandle session_;
};

/// The base OID and its instance, as one text of at most 255 characters.
std::string JoinOid(std::string_view base, std::string_view instance);

}  // namespace orbelis::mib
