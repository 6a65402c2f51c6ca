#include "ddproc/mfp/uni/snmp/ber.h"

namespace orbelis::snmp {
namespace {

constexpr std::size_t kMaxIdentifierContent = 128;

void AppendLength(Bytes& out, std::size_t length) {
    if (length <= 127) {
        out.push_back(static_cast<uint8_t>(length));
        return;
    }
    // Two length bytes are the least the long form uses here, even for lengths that one would hold.
    const int count = length <= 0xFFFF ? 2 : length <= 0xFFFFFF ? 3 : 4;
    out.push_back(static_cast<uint8_t>(0x80 | count));
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(length >> shift));
}

void AppendBase128(Bytes& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count-- > 0) out.push_back(static_cast<uint8_t>(groups[count] | (count > 0 ? 0x80 : 0)));
}

}  // namespace

Bytes Element(uint8_t tag, std::span<const uint8_t> content) {
    Bytes out{tag};
    AppendLength(out, content.size());
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

Bytes IntegerElement(int32_t value) {
    uint8_t bytes[4];
    for (int index = 0; index < 4; ++index) bytes[index] = static_cast<uint8_t>(uint32_t(value) >> (24 - 8 * index));
    int first = 0;
    while (first < 3 && ((bytes[first] == 0x00 && !(bytes[first + 1] & 0x80)) ||
                         (bytes[first] == 0xFF && (bytes[first + 1] & 0x80))))
        ++first;
    return Element(tag::kInteger, std::span(bytes + first, bytes + 4));
}

Bytes OctetStringElement(std::string_view text) {
    return Element(tag::kOctetString, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Bytes NullElement() {
    return {tag::kNull, 0x00};
}

std::optional<Bytes> ObjectIdentifierElement(std::span<const uint32_t> ids) {
    if (ids.size() < 2 || ids[0] >= 3 || ids[1] >= 40) return std::nullopt;
    Bytes content{static_cast<uint8_t>(40 * ids[0] + ids[1])};
    for (const uint32_t id : ids.subspan(2)) AppendBase128(content, id);
    if (content.size() > kMaxIdentifierContent) return std::nullopt;
    return Element(tag::kObjectIdentifier, content);
}

std::optional<BerView> BerReader::Next(uint8_t expectedTag) {
    std::optional<BerView> element = Next();
    if (element && element->tag != expectedTag) return std::nullopt;
    return element;
}

std::optional<BerView> BerReader::Next() {
    if (bytes_.size() < 2) return std::nullopt;
    const uint8_t tag = bytes_[0];
    std::size_t length = bytes_[1];
    std::size_t header = 2;
    if (length & 0x80) {
        const std::size_t count = length & 0x7F;
        if (count == 0 || count > 4 || bytes_.size() < header + count) return std::nullopt;
        length = 0;
        for (std::size_t index = 0; index < count; ++index) length = (length << 8) | bytes_[header + index];
        header += count;
    }
    if (length > bytes_.size() - header) return std::nullopt;
    const BerView element{tag, bytes_.subspan(header, length)};
    bytes_ = bytes_.subspan(header + length);
    return element;
}

std::optional<int32_t> DecodeNumber(std::span<const uint8_t> content) {
    if (content.empty()) return std::nullopt;
    uint32_t value = (content[0] & 0x80) ? 0xFFFFFFFF : 0;
    for (const uint8_t byte : content) value = (value << 8) | byte;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> DecodeExactInteger(std::span<const uint8_t> content) {
    const auto repeatsSign = [](uint8_t byte, uint8_t next) {
        return (byte == 0x00 && !(next & 0x80)) || (byte == 0xFF && (next & 0x80));
    };
    while (content.size() > 4 && repeatsSign(content[0], content[1])) content = content.subspan(1);
    if (content.size() > 4) return std::nullopt;
    return DecodeNumber(content);
}

std::optional<std::vector<uint32_t>> DecodeObjectIdentifier(std::span<const uint8_t> content, std::size_t limit) {
    std::vector<uint32_t> ids;
    if (content.empty()) return ids;
    if (content.back() & 0x80) return std::nullopt;  // the last sub-identifier goes on past the content
    ids = {content[0] / 40u, content[0] % 40u};
    uint32_t value = 0;
    for (const uint8_t byte : content.subspan(1)) {
        if (value > (UINT32_MAX >> 7)) return std::nullopt;  // a sub-identifier beyond 32 bits
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) {
            ids.push_back(value);
            value = 0;
        }
    }
    if (ids.size() > limit) return std::nullopt;
    return ids;
}

}  // namespace orbelis::snmp
