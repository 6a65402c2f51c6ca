// The tab sheets that the job's ticket asks for.
#pragma once

#include "xps/filter/framework/text/font_style.h"
#include "xps/filter/framework/ticket/filter_ticket.h"
#include "xps/filter/framework/ticket/per_page_list.h"

namespace orbelis::xps {

enum class TabOrientation { Normal, Flipped, Vertical };
enum class TabAlignV { Top, Center, Bottom };
enum class TabAlignH { Right, Center, Left };

/// The position of a tab that follows the one before it.
inline constexpr int kContinue = 0;

/// A kind of tab paper, in 0.1 mm.
struct TabSizeRecord {
    int width = 0;
    int horzTab = 0;  ///< from the left edge to where the tabs begin
};

/// One stock of tab paper, with its column of tabs. Lengths are in 1/100 mm.
struct TabGroupSettings {
    int count = 1;
    int spaceAbove = 0;
    int spaceBelow = 0;
    int gap = 0;
    int textPosition = 0;
    PaperSizeInfo paper;
    std::optional<TabSizeRecord> size;
};

struct TabTextSettings {
    size_t group = 0;
    int position = kContinue;
    std::vector<std::wstring> lines;
    int fontSize = 12;
    TabOrientation orientation = TabOrientation::Normal;
    TabAlignV alignV = TabAlignV::Top;
    TabAlignH alignH = TabAlignH::Right;
    std::wstring fontName;
    FontStyle style = FontStyle::Regular;
    std::wstring color;
};

struct TabEntry : PerPageEntry {
    InputBinChoice tray;
    TabTextSettings tab;

    bool IsBlankSheet() const { return mode == PerPageMode::BlankFront || mode == PerPageMode::Blank; }
};

struct TabSettings {
    std::array<TabGroupSettings, 2> groups;
    std::vector<TabEntry> entries;  ///< those that can be drawn, by page and then in the order of their sheets
};

/// Nothing when the list is off, or lacks a setting. Throws CXDException(E_FAIL) for an option that does not exist.
std::optional<TabSettings> ReadTabSettings(const CFilterTicket& job);

}  // namespace orbelis::xps
