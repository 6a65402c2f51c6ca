// The bytes of a zip entry as they lie in the archive. A part that no filter changes goes from one archive to the next
// in this form, and (un)packing needs no lock on either.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct z_stream_s;

namespace orbelis::host {

/// Parts are held in memory whole, and the address space is small.
inline constexpr std::uint32_t kMaxPartSize = 512 << 20;

struct PackedBytes {
    std::string data;
    bool deflated = false;
    std::uint32_t size = 0;  ///< once unpacked
    std::uint32_t checksum = 0;
};

std::uint32_t ChecksumOf(std::string_view bytes);

/// Nothing when the data does not give the size and the checksum that it claims.
std::optional<std::string> Unpack(const PackedBytes& packed);

/// Unpacks into `out`, which has room for `packed.size` bytes and no more. False as Unpack gives nothing; `out` then
/// holds whatever came.
[[nodiscard]] bool UnpackInto(const PackedBytes& packed, std::span<char> out);

PackedBytes StoreUnpacked(std::string_view bytes);

/// Keeps its tables and its output buffer between calls: making them costs more than packing a page.
class Packer {
public:
    Packer();
    ~Packer();

    PackedBytes Pack(std::string_view bytes);

private:
    std::unique_ptr<z_stream_s> stream_;
    std::string output_;
};

}  // namespace orbelis::host
