// The bytes of one model's data while they are put together. Records are copied as they lie in
// memory, and equal strings are stored once.
#pragma once

#include <bit>
#include <cstring>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/bytes.h"
#include "common/datafile/layout.h"

namespace orbelis::qpdc {

static_assert(std::endian::native == std::endian::little);

using qpd::Offset;

class Block {
public:
    Offset End() const { return static_cast<Offset>(bytes_.size()); }
    const Bytes& Contents() const { return bytes_; }

    template <typename Record>
    Offset Append(const Record& record) {
        return AppendAll(std::span(&record, 1));
    }

    /// The offset of the first record.
    Offset AppendAll(const std::ranges::contiguous_range auto& records) {
        using Record = std::ranges::range_value_t<decltype(records)>;
        static_assert(std::has_unique_object_representations_v<Record>, "padding would be written");
        const Offset start = End();
        const auto* const first = reinterpret_cast<const std::uint8_t*>(std::ranges::data(records));
        bytes_.insert(bytes_.end(), first, first + std::ranges::size(records) * sizeof(Record));
        return start;
    }

    /// Appends records that are linked by their `next` fields. 0 when there are none.
    template <typename Record>
    Offset AppendChain(std::vector<Record> records) {
        for (std::size_t i = 1; i < records.size(); ++i) records[i - 1].next = End() + i * sizeof(Record);
        return records.empty() ? 0 : AppendAll(records);
    }

    template <typename Record>
    void Overwrite(Offset at, const Record& record) {
        std::memcpy(&bytes_.at(at), &record, sizeof record);
    }

    /// The offset of the text with its terminator.
    template <typename Char>
    Offset String(const std::basic_string<Char>& text) {
        const std::string bytes(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(Char));
        const auto [known, isNew] = strings_.try_emplace(bytes, 0);
        if (isNew) {
            bytes_.resize((bytes_.size() + sizeof(Char) - 1) / sizeof(Char) * sizeof(Char));
            known->second = AppendAll(bytes);
        }
        return known->second;
    }

private:
    Bytes bytes_;
    std::unordered_map<std::string, Offset> strings_;
};

}  // namespace orbelis::qpdc
