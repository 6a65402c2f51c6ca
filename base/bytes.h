// Bytes, and the reader through which all bytes from outside are read. The reader borrows its bytes, needs no
// alignment, and answers nothing rather than look beyond them; a failed read leaves the position where it was.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orbelis {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <PlainRecord Record>
ByteView BytesOfRecord(const Record& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
}

/// The record at the start of `bytes`, which hold at least its size; nothing without them.
template <PlainRecord Record, class Contiguous>
std::optional<Record> RecordOfBytes(const std::optional<Contiguous>& bytes) {
    if (!bytes) return std::nullopt;
    Record record;
    std::memcpy(static_cast<void*>(&record), std::data(*bytes), sizeof record);
    return record;
}

/// The characters' own bytes, without a terminator.
inline ByteView BytesOfText(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline ByteView BytesOfText(std::wstring_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size() * sizeof(wchar_t)};
}

inline std::string_view AsChars(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The bytes must start at an even address. An odd last one is left out.
inline std::wstring_view AsWideChars(ByteView bytes) {
    return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
}

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }
    std::size_t Position() const { return position_; }

    /// Offsets and counts are 64 bits wide, so that sums and products of a file's 32-bit words cannot wrap.
    bool Holds(std::uint64_t offset, std::uint64_t count) const { return offset <= Size() && count <= Size() - offset; }

    std::optional<ByteView> BytesAt(std::uint64_t offset, std::uint64_t count) const {
        if (!Holds(offset, count)) return std::nullopt;
        return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
    }

    template <PlainRecord Record>
    std::optional<Record> At(std::uint64_t offset) const {
        return RecordOfBytes<Record>(BytesAt(offset, sizeof(Record)));
    }

    /// The text up to its terminator, cut to `maxLength` characters. Nothing when the bytes end before either.
    template <class Char>
    std::optional<std::basic_string<Char>> TextAt(std::uint64_t offset, std::size_t maxLength) const {
        std::basic_string<Char> text;
        for (; text.size() < maxLength; offset += sizeof(Char)) {
            const auto character = At<Char>(offset);
            if (!character) return std::nullopt;
            if (*character == 0) break;
            text += *character;
        }
        return text;
    }

    template <PlainRecord Record>
    std::optional<Record> Next() {
        auto record = At<Record>(position_);
        if (record) position_ += sizeof(Record);
        return record;
    }

    std::optional<ByteView> NextBytes(std::uint64_t count) {
        const auto bytes = BytesAt(position_, count);
        if (bytes) position_ += bytes->size();
        return bytes;
    }

    /// A count that the bytes cannot hold is refused before anything is allocated.
    template <PlainRecord Record>
    std::optional<std::vector<Record>> NextArray(std::uint32_t count) {
        const auto bytes = NextBytes(std::uint64_t{count} * sizeof(Record));
        if (!bytes) return std::nullopt;
        std::vector<Record> records(count);
        if (count > 0) std::memcpy(static_cast<void*>(records.data()), bytes->data(), bytes->size());
        return records;
    }

private:
    ByteView bytes_;
    std::size_t position_ = 0;
};

}  // namespace orbelis
