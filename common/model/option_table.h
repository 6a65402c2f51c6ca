// The options of a feature: keyword, stored value and display text.
//
// Every list of choices in a model is a vector of OptionRecord or of a record derived from it
// (paper sizes, trays ...). Code that treats all lists alike takes an OptionList.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"

namespace orbelis {

/// System icons that an owner-drawn list shows beside a marked option.
inline constexpr uint16_t kWarningIconId = 32515;
inline constexpr uint16_t kInformationIconId = 32516;

inline constexpr size_t kMaxKeywordLength = 31;
inline constexpr size_t kMaxOptionTextLength = 47;

struct OptionRecord {
    std::string szKeyword;
    int nValue = 0;  ///< the code kept in the job settings
    std::wstring szText = {};
    bool bMarked = false;   ///< prohibited by a constraint at the moment
    bool bSpecial = false;  ///< an empty slot for a downloaded profile; not offered
    uint16_t wIconId = kWarningIconId;
    bool bDeviceSlot = false;  ///< a stamp or pattern that is kept in the device
    bool bReported = false;    ///< the device has said what that slot holds
};

using OptionTable = std::vector<OptionRecord>;

/// Cuts a long text; an empty one leaves the option's text as it is.
inline void SetOptionText(OptionRecord& option, std::wstring_view text, size_t maxLength = kMaxOptionTextLength) {
    if (!text.empty()) {
        option.szText = text.substr(0, maxLength);
    }
}

/// A view of a vector of any kind of option record. Like a span, it is valid while the vector is
/// neither resized nor destroyed; the lists of a built model never are.
class OptionList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OptionRecord;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::byte* at, size_t stride) : at_(at), stride_(stride) {}

        OptionRecord& operator*() const { return *reinterpret_cast<OptionRecord*>(at_); }
        OptionRecord* operator->() const { return &**this; }
        Iterator& operator++() {
            at_ += stride_;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, {at_ + stride_, stride_}); }
        bool operator==(const Iterator&) const = default;

    private:
        std::byte* at_ = nullptr;
        size_t stride_ = 0;
    };

    OptionList() = default;

    template <std::derived_from<OptionRecord> Record>
    OptionList(std::vector<Record>& records)
        : first_(reinterpret_cast<std::byte*>(static_cast<OptionRecord*>(records.data()))),
          size_(records.size()),
          stride_(sizeof(Record)) {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Iterator begin() const { return At(0); }
    Iterator end() const { return At(size_); }
    OptionRecord& operator[](size_t index) const { return *At(index); }

private:
    Iterator At(size_t index) const { return {first_ + index * stride_, stride_}; }

    std::byte* first_ = nullptr;
    size_t size_ = 0;
    size_t stride_ = 0;
};

/// The first option with this keyword, letter case ignored; null when there is none.
auto* FindOption(auto&& options, std::string_view keyword) {
    const auto found = std::ranges::find_if(
        options, [&](const OptionRecord& option) { return EqualsNoCase(option.szKeyword, keyword); });
    return found == options.end() ? nullptr : &*found;
}

/// The first option with this value; null when there is none.
auto* FindOptionByValue(auto&& options, int value) {
    const auto found = std::ranges::find(options, value, &OptionRecord::nValue);
    return found == options.end() ? nullptr : &*found;
}

}  // namespace orbelis
