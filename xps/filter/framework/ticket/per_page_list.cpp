/*
 * Reads the numbered elements of the per-page setting from the ticket into entries, and holds the
 * tests by which SortAndPrune drops entries. Read walks the ids upward and leaves each element
 * that is "ON" to ReadEntry, which either returns an entry, skips the element or throws.
 */
#include "xps/filter/framework/ticket/per_page_list.h"

#include <array>
#include <cwchar>

#include "base/exception.h"
#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {
namespace {

constexpr int kMaxElements = 100;
constexpr std::array<std::wstring_view, 5> kModeOptions{L"BlankFront", L"PrintSimplex", L"Blank", L"PrintDuplex",
                                                        L"Print"};

std::optional<PerPageEntry> ReadEntry(const CFilterTicketDom& ticket, int id,
                                      const std::function<bool(int id)>& beforeMode) {
    const auto pageText = ticket.GetScoredPropertyString(PerPageFeature(id, L"PageNumberText"), L"Ref");
    if (!pageText) throw CXDException(kNotFound);
    // Runs before the mode is looked up, so an element that the callback refuses may lack a mode
    // without causing kNotFound.
    if (beforeMode && !beforeMode(id)) return std::nullopt;
    const auto modeOption = ticket.GetSubFeatureOption(PerPageFeature(id), PerPageFeature(id, L"Mode"));
    if (!modeOption) throw CXDException(kNotFound);
    const auto mode = MatchOption<PerPageMode>(modeOption, kModeOptions);
    // An unknown mode skips the element, whereas a missing one has already thrown.
    return mode ? std::optional(PerPageEntry{id, *pageText, *mode}) : std::nullopt;
}

}  // namespace

std::wstring PerPageFeature(int id, std::wstring_view suffix) {
    return std::wstring(kPerPageSettingFeature).append(L"ListElement").append(std::to_wstring(id)).append(suffix);
}

std::vector<PerPageEntry> CPerPageList::Read(const CFilterTicketDom& ticket,
                                             const std::function<bool(int id)>& beforeMode) {
    std::vector<PerPageEntry> entries;
    for (int id = 1; id <= kMaxElements; ++id) {
        const auto state = ticket.GetSubFeatureOption(kPerPageSettingFeature, PerPageFeature(id));
        // A gap ends the list: with elements 1, 2 and 4, the last is not read. An "OFF" element
        // leaves no gap.
        if (!state) break;
        if (state == L"OFF" || state == L"Warn") continue;
        if (state != L"ON") throw CXDException(E_FAIL);
        if (auto entry = ReadEntry(ticket, id, beforeMode)) entries.push_back(std::move(*entry));
    }
    return entries;
}

bool CPerPageList::IsPruned(const PerPageEntry& entry) {
    // A blank front for "5" is dropped; "1" and "5-7" are kept.
    return entry.mode == PerPageMode::BlankFront && entry.PageNumber() != 1 && IsWholeNumber(entry.pageText);
}

bool CPerPageList::IsWholeNumber(const std::wstring& text) {
    wchar_t* end = nullptr;
    std::wcstol(text.c_str(), &end, 10);
    // Parsing stops at the first character that cannot belong to the number, so "12a" fails here.
    return *end == L'\0';
}

}  // namespace orbelis::xps
