#include "dproc/mfp/uni/settings/my_tab_layout.h"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <string_view>

#include "base/text.h"

namespace orbelis::ui {
namespace {

constexpr int32_t kColumnEnd = -1;
constexpr int32_t kLayoutEnd = 0;

constexpr std::pair<std::string_view, MyTabColumn> kDefaultPrefixes[] = {
    {"MyTab_Left", MyTabColumn::Left},
    {"MyTab_Right", MyTabColumn::Right},
};

std::vector<int32_t>& ColumnIn(MyTabLayout& layout, MyTabColumn column) {
    return column == MyTabColumn::Left ? layout.left : layout.right;
}

std::optional<uint32_t> DecimalOf(std::string_view text) {
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Swaps the key with the one `step` places away in its column.
bool Swap(MyTabLayout& layout, int32_t key, int step) {
    const auto column = layout.ColumnOf(key);
    if (!column) return false;
    std::vector<int32_t>& keys = ColumnIn(layout, *column);
    const auto at = std::ranges::find(keys, key) - keys.begin();
    const auto other = at + step;
    if (other < 0 || other >= std::ssize(keys)) return false;
    std::swap(keys[at], keys[other]);
    return true;
}

}  // namespace

std::vector<int32_t> MyTabLayout::Keys() const {
    std::vector<int32_t> keys = left;
    keys.insert(keys.end(), right.begin(), right.end());
    return keys;
}

std::optional<MyTabColumn> MyTabLayout::ColumnOf(int32_t key) const {
    if (std::ranges::count(left, key)) return MyTabColumn::Left;
    if (std::ranges::count(right, key)) return MyTabColumn::Right;
    return std::nullopt;
}

std::optional<MyTabLayout> ParseMyTabLayout(ByteView stored, std::size_t capacity) {
    ByteReader reader(stored);
    MyTabLayout layout;
    bool inRight = false;
    for (std::size_t count = 0; count < capacity; ++count) {
        const auto value = reader.Next<int32_t>();
        if (!value) return std::nullopt;
        if (*value == kLayoutEnd) return inRight ? std::optional(layout) : std::nullopt;
        if (*value == kColumnEnd) {
            if (inRight) return std::nullopt;
            inRight = true;
        } else if (!layout.ColumnOf(*value)) {
            (inRight ? layout.right : layout.left).push_back(*value);
        }
    }
    return std::nullopt;
}

Bytes StoredFormOf(const MyTabLayout& layout) {
    Bytes bytes;
    const auto append = [&](int32_t value) { std::ranges::copy(BytesOfRecord(value), std::back_inserter(bytes)); };
    std::ranges::for_each(layout.left, append);
    append(kColumnEnd);
    std::ranges::for_each(layout.right, append);
    append(kLayoutEnd);
    return bytes;
}

std::optional<MyTabLayout> DefaultMyTabLayout(std::span<const Setting> featureSettings) {
    MyTabLayout layout;
    bool found = false;
    for (const Setting& item : featureSettings) {
        // "MyTab_Right" is not taken for a left item, since its next letter is no digit.
        for (const auto& [prefix, column] : kDefaultPrefixes) {
            if (!StartsWithNoCase(item.name, prefix)) continue;
            const auto position = DecimalOf(std::string_view(item.name).substr(prefix.size()));
            const auto key = DecimalOf(item.value);
            if (!position) continue;
            found = true;
            if (!key || *key == 0 || *key > INT32_MAX || layout.ColumnOf(static_cast<int32_t>(*key))) continue;
            std::vector<int32_t>& keys = ColumnIn(layout, column);
            const auto at = *position < keys.size() ? keys.begin() + *position : keys.end();
            keys.insert(at, static_cast<int32_t>(*key));
        }
    }
    return found ? std::optional(layout) : std::nullopt;
}

bool AddToColumn(MyTabLayout& layout, int32_t key, MyTabColumn column) {
    const auto now = layout.ColumnOf(key);
    if (now == column) return false;
    if (now) std::erase(ColumnIn(layout, *now), key);
    ColumnIn(layout, column).push_back(key);
    return true;
}

bool MoveUp(MyTabLayout& layout, int32_t key) {
    return Swap(layout, key, -1);
}

bool MoveDown(MyTabLayout& layout, int32_t key) {
    return Swap(layout, key, +1);
}

bool RemoveKey(MyTabLayout& layout, int32_t key) {
    return std::erase(layout.left, key) + std::erase(layout.right, key) > 0;
}

}  // namespace orbelis::ui
