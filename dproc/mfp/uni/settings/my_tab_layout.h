// The layout of My Tab: which items it shows, in which column and in which order, named by their keys.
//
// Stored ("MyTabData", in the user's key or in the printer's data) as little-endian 32-bit values: the keys of the
// left column, -1, those of the right column, 0. Anyone can write those values, so a stored layout is taken only whole
// and well formed; the edits below never put a key in both columns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "common/datafile/sections.h"

namespace orbelis::ui {

enum class MyTabColumn { Left, Right };

struct MyTabLayout {
    std::vector<int32_t> left;
    std::vector<int32_t> right;

    bool operator==(const MyTabLayout&) const = default;

    /// The keys in stored order, without the -1.
    std::vector<int32_t> Keys() const;
    std::optional<MyTabColumn> ColumnOf(int32_t key) const;
    /// The number of values of the stored form.
    std::size_t StoredLength() const { return left.size() + right.size() + 2; }
};

/// A stored layout of at most `capacity` values: exactly one -1, and the closing 0 within them. A key that repeats
/// one before it is left out. Nothing for anything else.
std::optional<MyTabLayout> ParseMyTabLayout(ByteView stored, std::size_t capacity);

Bytes StoredFormOf(const MyTabLayout& layout);

/// The data file's default from the "MyTab_Left<n>" and "MyTab_Right<n>" items of "FeatureSetting", in file order:
/// an item whose number is below the count of keys already in its column goes in at that place (from 0), any other
/// at the end. A name whose number is not a plain decimal, a key that is not, and a repeated key are passed over.
/// Nothing when there is neither kind of item.
std::optional<MyTabLayout> DefaultMyTabLayout(std::span<const Setting> featureSettings);

// The edits of the control menu and of the customise dialog. Each answers whether the layout changed.

/// Appends the key to the column; a key in the other column moves, one already in this column stays where it is.
bool AddToColumn(MyTabLayout& layout, int32_t key, MyTabColumn column);

/// Swaps the key with its neighbour in its column; nothing at either end of the column.
bool MoveUp(MyTabLayout& layout, int32_t key);
bool MoveDown(MyTabLayout& layout, int32_t key);

bool RemoveKey(MyTabLayout& layout, int32_t key);

}  // namespace orbelis::ui
