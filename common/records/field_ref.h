// FieldRef: names one field of a packed record, so that tables (settings keys, ticket features, constraint bindings,
// dialog rows) can reach it whatever its width and however deeply it is nested.
//
// Make one with RECORD_FIELD(Record, member.path). A default-constructed reference is unbound: it reads as 0 or as an
// empty text, and writing through it does nothing. The same holds for a text read as a number and the reverse.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace orbelis {

enum class FieldKind : uint8_t { Unbound, Unsigned, Signed, AnsiText, WideText, Bytes };

template <class Record>
struct FieldRef {
    uint16_t offset = 0;
    uint16_t size = 0;  // in bytes
    FieldKind kind = FieldKind::Unbound;

    template <class Member>
    static constexpr FieldRef Of(size_t offset) {
        return {static_cast<uint16_t>(offset), sizeof(Member), KindOf<Member>()};
    }

    constexpr bool operator==(const FieldRef&) const = default;
    constexpr explicit operator bool() const { return kind != FieldKind::Unbound; }
    constexpr bool IsNumber() const { return kind == FieldKind::Unsigned || kind == FieldKind::Signed; }

    /// The same field some bytes further on: the one of another entry of an array.
    constexpr FieldRef Shifted(size_t bytes) const { return {static_cast<uint16_t>(offset + bytes), size, kind}; }

    /// Widens by the field's own sign.
    int32_t Get(const Record& record) const {
        if (!IsNumber()) return 0;
        uint32_t bits = 0;
        std::memcpy(&bits, Bytes(record).data(), size);
        const int unused = 32 - 8 * size;
        return kind == FieldKind::Signed ? static_cast<int32_t>(bits << unused) >> unused : static_cast<int32_t>(bits);
    }

    /// Keeps the low bits that fit.
    void Set(Record& record, int32_t value) const {
        if (IsNumber()) std::memcpy(Bytes(record).data(), &value, std::min<size_t>(size, sizeof value));
    }

    /// Up to the terminator; never more than the field holds with one.
    std::wstring_view WideText(const Record& record) const { return Text<wchar_t>(record); }
    std::string_view AnsiText(const Record& record) const { return Text<char>(record); }

    /// Cuts the text to fit with its terminator, and clears the rest of the field.
    void SetText(Record& record, std::wstring_view text) const { Store(record, text); }
    void SetText(Record& record, std::string_view text) const { Store(record, text); }

    /// Clears what stands behind the end of a text, so that equal records have equal bytes.
    void TidyText(Record& record) const {
        SetText(record, WideText(record));
        SetText(record, AnsiText(record));
    }

    std::span<uint8_t> Bytes(Record& record) const { return {reinterpret_cast<uint8_t*>(&record) + offset, size}; }
    std::span<const uint8_t> Bytes(const Record& record) const {
        return {reinterpret_cast<const uint8_t*>(&record) + offset, size};
    }

private:
    template <class Member>
    static constexpr FieldKind KindOf() {
        using Element = std::remove_extent_t<Member>;
        if constexpr (std::is_integral_v<Member>) {
            static_assert(sizeof(Member) <= sizeof(int32_t));
            return std::is_signed_v<Member> ? FieldKind::Signed : FieldKind::Unsigned;
        } else if constexpr (std::is_same_v<Element, char>) {
            return FieldKind::AnsiText;
        } else if constexpr (std::is_same_v<Element, wchar_t>) {
            return FieldKind::WideText;
        } else {
            return FieldKind::Bytes;
        }
    }

    template <class Char>
    std::basic_string_view<Char> Text(const Record& record) const {
        if (kind != KindOf<Char[1]>()) return {};
        const std::basic_string_view room(reinterpret_cast<const Char*>(Bytes(record).data()), size / sizeof(Char) - 1);
        return room.substr(0, room.find(Char{}));
    }

    template <class Char>
    void Store(Record& record, std::basic_string_view<Char> text) const {
        if (kind != KindOf<Char[1]>()) return;
        const std::span<uint8_t> field = Bytes(record);
        const size_t used = std::min(text.size(), size / sizeof(Char) - 1) * sizeof(Char);
        if (used != 0) std::memmove(field.data(), text.data(), used);
        std::ranges::fill(field.subspan(used), 0);
    }
};

#define RECORD_FIELD(Record, member)                                                                \
    ::orbelis::FieldRef<Record>::Of<std::remove_cvref_t<decltype(std::declval<Record&>().member)>>( \
        offsetof(Record, member))

}  // namespace orbelis
