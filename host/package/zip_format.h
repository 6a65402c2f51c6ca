// What the zip reader and the zip writer both know of the records of an archive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace orbelis::host::zip {

inline constexpr std::uint32_t kLocalHeader = 0x04034B50;
inline constexpr std::uint32_t kDirectoryHeader = 0x02014B50;
/// A field of 32 bits that holds this gives its value in the zip64 extra field.
inline constexpr std::uint32_t k32BitsFull = std::numeric_limits<std::uint32_t>::max();

// Where the fields that the reader needs lie, from the record's signature on.
inline constexpr std::size_t kLocalHeaderSize = 30;
inline constexpr std::size_t kLocalNameLength = 26;  // followed by the extra field's length
inline constexpr std::size_t kDirectoryRecordSize = 46;
inline constexpr std::size_t kDirectoryChecksum = 16;
inline constexpr std::size_t kDirectoryNameLength = 28;
inline constexpr std::size_t kDirectoryLocalHeader = 42;

/// The little-endian number at `at`, which must lie within `bytes`.
template <class Number>
Number Take(std::string_view bytes, std::size_t at) {
    Number value = 0;
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte)
        value |= Number{static_cast<unsigned char>(bytes[at + byte])} << (8 * byte);
    return value;
}

}  // namespace orbelis::host::zip
