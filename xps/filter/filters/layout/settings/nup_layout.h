// How many pages share a sheet, or how many sheets a page.
#pragma once

#include <optional>

namespace orbelis::xps {

enum class NupType { Up2, Up4, Up6, Up9, Up16, Poster22, Poster33, Poster44 };

enum class NupOrder {
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop,
    UpperLeft_Rows,
    UpperLeft_Columns,
    UpperRight_Rows,
    UpperRight_Columns
};

/// A frame goes all round a cell; lines run only between cells.
enum class NupBorder { Frame, Line };

struct NupLayout {
    std::optional<NupType> type;  // nothing for one page on one sheet
    NupOrder order = NupOrder::LeftToRight;
    std::optional<NupBorder> border;
    bool posterMarginLine = false;

    bool operator==(const NupLayout&) const = default;

    bool IsNup() const { return type && !IsPoster(); }
    bool IsPoster() const { return type >= NupType::Poster22; }
    /// The sheet is turned against its pages.
    bool IsSidewaysNup() const { return type == NupType::Up2 || type == NupType::Up6; }

    int TilesPerSide() const {
        return IsPoster() ? 2 + static_cast<int>(*type) - static_cast<int>(NupType::Poster22) : 1;
    }

    /// Two cells have only two orders, whichever way they lie.
    NupOrder OrderClass() const {
        if (type == NupType::Up2 && order == NupOrder::TopToBottom) return NupOrder::LeftToRight;
        if (type == NupType::Up2 && order == NupOrder::BottomToTop) return NupOrder::RightToLeft;
        return order;
    }
};

}  // namespace orbelis::xps
