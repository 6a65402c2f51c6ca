// The list of per-page settings in the job ticket, as far as the tab paper filter and the layout filter read it alike.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "xps/filter/framework/ticket/ticket_dom.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kPerPageSettingFeature = L"JobQVdmPerPageSetting";

enum class PerPageMode { BlankFront, PrintSimplex, Blank, PrintDuplex, Print };

/// A filter derives its own entry from this one.
struct PerPageEntry {
    int id = 0;  // the number of the list element, from 1
    std::wstring pageText;
    PerPageMode mode = PerPageMode::BlankFront;

    /// The number that the page text starts with; a negative one counts as huge.
    uint32_t PageNumber() const { return static_cast<uint32_t>(LeadingInt(pageText)); }
};

/// The name of a feature of a list element: "JobQVdmPerPageSettingListElement<id><suffix>".
std::wstring PerPageFeature(int id, std::wstring_view suffix = {});

class CPerPageList {
public:
    /// The elements that are "ON", up to the first number that is missing, less those of an unknown mode. Throws
    /// CXDException: E_FAIL for an element that is not "ON", "OFF" or "Warn", kNotFound for one without its page text
    /// or mode. `beforeMode` reads what a filter takes of an element between its page text and its mode: false leaves
    /// the element out, and what it throws ends the reading.
    static std::vector<PerPageEntry> Read(const CFilterTicketDom& ticket,
                                          const std::function<bool(int id)>& beforeMode = {});

    /// Whether the text is a base-10 number and nothing after it, as the page counter is compared with.
    static bool IsWholeNumber(const std::wstring& text);

    /// Highest page first, then highest id. A blank front is kept only for page 1, or for a text that is more than a
    /// number.
    template <std::derived_from<PerPageEntry> Entry>
    static void SortAndPrune(std::vector<Entry>& entries) {
        std::erase_if(entries, IsPruned);
        std::ranges::sort(entries, std::greater{},
                          [](const PerPageEntry& entry) { return std::pair(entry.PageNumber(), entry.id); });
    }

private:
    static bool IsPruned(const PerPageEntry& entry);
};

}  // namespace orbelis::xps
