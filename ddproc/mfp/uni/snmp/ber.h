// The Basic Encoding Rules of SNMPv1, as far as a GetRequest and its GetResponse need them.
//
// The encoder builds whole elements (tag, length, content). The reader walks a received datagram and never reads
// past it: every length is checked against the bytes that are left.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orbelis::snmp {

using Bytes = std::vector<uint8_t>;

namespace tag {
inline constexpr uint8_t kInteger = 0x02, kOctetString = 0x04, kNull = 0x05, kObjectIdentifier = 0x06, kSequence = 0x30,
                         kGetResponse = 0xA2;
}  // namespace tag

/// An element of the tag around the content.
Bytes Element(uint8_t tag, std::span<const uint8_t> content);
/// The shortest two's-complement form.
Bytes IntegerElement(int32_t value);
Bytes OctetStringElement(std::string_view text);
Bytes NullElement();
/// Nothing unless there are two sub-identifiers at least, the first below 3 and the second below 40, and the content
/// fits in 128 bytes.
std::optional<Bytes> ObjectIdentifierElement(std::span<const uint32_t> ids);

/// The content of one element of a datagram.
struct BerView {
    uint8_t tag = 0;
    std::span<const uint8_t> content;
};

/// Reads elements one after the other from the bytes it was given.
class BerReader {
public:
    explicit BerReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    /// The next element, which must have this tag; nothing when it has another or does not fit.
    std::optional<BerView> Next(uint8_t expectedTag);
    /// The next element whatever its tag.
    std::optional<BerView> Next();

private:
    std::span<const uint8_t> bytes_;
};

/// A value's number as the own client reads it: big-endian two's complement, sign-extended from its first byte; of a
/// longer content the last four bytes count, so that a Counter32 of 0xFFFFFFFF may come with a leading zero byte.
/// Nothing for an empty content, which is no number at all.
std::optional<int32_t> DecodeNumber(std::span<const uint8_t> content);

/// A number of the message itself (request id, error status, error index): nothing unless its value fits in 32 bits
/// with its sign. Leading bytes that only repeat the sign are allowed.
std::optional<int32_t> DecodeExactInteger(std::span<const uint8_t> content);

/// The sub-identifiers of an object identifier's content; nothing for one of more than `limit`, for a sub-identifier
/// beyond 32 bits, and for a content whose last sub-identifier is left open (bit 7 of its last byte set).
std::optional<std::vector<uint32_t>> DecodeObjectIdentifier(std::span<const uint8_t> content, std::size_t limit);

}  // namespace orbelis::snmp
