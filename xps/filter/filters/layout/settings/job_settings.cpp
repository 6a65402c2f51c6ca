/*
 * Reads from the job's ticket what holds for the whole job: covers, rules for single pages,
 * combination, duplex and who makes the booklet. ReadJobSettings gathers it all through the
 * helpers above it. The covers come out as the ticket asks for them; ReconcileCovers is a separate
 * step that fits them to a duplex type. PageRules is filled here from the chapters and the
 * per-page entries, and is then asked page by page.
 */
#include "xps/filter/filters/layout/settings/job_settings.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "base/exception.h"
#include "xps/filter/filters/layout/settings/layout_settings.h"
#include "xps/filter/framework/ticket/per_page_list.h"

namespace orbelis::xps {
namespace {

constexpr std::array<std::wstring_view, 3> kCoverModeOptions{L"Blank", L"PrintSimplex", L"PrintDuplex"};
constexpr std::array<std::wstring_view, 7> kCombinationOptions{L"2In1",      L"2Repeat",   L"2RepeatRL", L"2RepeatRR",
                                                               L"2RepeatRU", L"2RepeatRD", L"4Repeat"};

std::optional<CoverSettings> ReadCover(const CFilterTicket& job, const std::wstring& feature,
                                       std::wstring_view deviceFunction) {
    // A cover counts only when the driver is to make it and the feature is on.
    if (!IsFunctionByDriver(job.GetDeviceFunction(deviceFunction)) || !IsOn(job, feature)) return std::nullopt;
    const auto modeOption = job.GetSubFeatureOption(feature, feature + L"Mode");
    if (!modeOption) return std::nullopt;
    const auto mode = MatchOption<CoverMode>(modeOption, kCoverModeOptions);
    // An unknown mode still gives a cover, with default settings and without a look at the tray. A
    // known mode without a usable tray gives none.
    if (!mode) return CoverSettings{};
    const std::wstring trayFeature = feature + L"Tray";
    const auto tray = ReadRequestedTray(job, trayFeature, job.GetSubFeatureOption(feature, trayFeature));
    return tray ? std::optional(CoverSettings{*mode, *tray}) : std::nullopt;
}

std::optional<CombinationType> ReadCombination(const CFilterTicket& job) {
    if (!IsOn(job, L"JobQVdmCombination")) return std::nullopt;
    return MatchOption<CombinationType>(job.GetFeatureOption(L"JobQVdmCombinationType"), kCombinationOptions);
}

// A list with a broken element does not count at all.
std::vector<PerPageEntry> ReadPerPageEntries(const CFilterTicket& job) try {
    if (!IsOn(job, kPerPageSettingFeature)) return {};
    auto entries = CPerPageList::Read(job);
    CPerPageList::SortAndPrune(entries);
    return entries;
} catch (const CXDException&) {
    return {};
}

// An option that is absent equals neither name, so it means no tab.
bool HasTab(const CFilterTicket& job, const PerPageEntry& entry) {
    const auto tab = job.GetSubFeatureOption(PerPageFeature(entry.id), PerPageFeature(entry.id, L"Tab"));
    return tab == L"Index1" || tab == L"Index2";
}

// True for a single range such as 5 to 5, but not for 5 to 6, for two ranges or for an empty list.
bool IsOnePage(const PageList& pages) {
    return pages.size() == 1 && pages.front().first == pages.front().last;
}

// Moves each range on by one: 3 to 5 becomes 4 to 6, so every page that follows a listed one is
// covered.
PageList Successors(PageList pages) {
    for (PageRange& range : pages) range = {range.first + 1, range.last + 1};
    return pages;
}

// The first page of each run, and the page after it.
PageList Boundaries(const PageList& pages) {
    // The range 3 to 5 gives the single pages 3 and 6: the run starts afresh, and so does what
    // comes after it.
    PageList boundaries;
    for (const PageRange& range : pages) {
        for (const int64_t page : {range.first, range.last + 1}) boundaries.push_back({page, page});
    }
    return boundaries;
}

// Plain Print adds chapters only in a duplex job. PrintSimplex forces its duplex type without
// starting a chapter, while PrintDuplex does both.
void AddRules(PageRules& rules, PerPageMode mode, const PageList& pages, bool duplexJob) {
    if (mode == PerPageMode::Blank) rules.AddChapters(Successors(pages));
    if (mode == PerPageMode::PrintDuplex || (mode == PerPageMode::Print && duplexJob))
        rules.AddChapters(Boundaries(pages));
    if (mode == PerPageMode::PrintSimplex) rules.ForceDuplexType(pages, DuplexType::Simplex);
    if (mode == PerPageMode::PrintDuplex) rules.ForceDuplexType(pages, DuplexType::Duplex);
}

PageRules ReadPageRules(const CFilterTicket& job) {
    PageRules rules;
    if (IsOn(job, L"JobQVdmChapter"))
        rules.AddChapters(ParsePageList(job.GetScoredPropertyString(L"JobQVdmChapterText", L"Ref").value_or(L"")));
    const bool duplexJob = job.GetDuplexType().type == DuplexType::Duplex;
    for (const PerPageEntry& entry : ReadPerPageEntries(job)) {
        const PageList pages = ParsePageList(entry.pageText);
        // An entry with a tab counts only if it names exactly one page: page 5 does, pages 5 to 7
        // do not. Entries without a tab count whatever they list.
        if (IsOnePage(pages) || !HasTab(job, entry)) AddRules(rules, entry.mode, pages, duplexJob);
    }
    return rules;
}

// An N-up booklet is asked for as plain duplex together with a setting of its own, and is reported
// as Booklet from here on.
DuplexType AskedDuplex(const CFilterTicket& job) {
    const DuplexType duplex = ReadDuplexType(job).type;
    return duplex == DuplexType::Duplex && ReadNupBooklet(job) ? DuplexType::Booklet : duplex;
}

bool IsBooklet(DuplexType duplex) {
    return duplex == DuplexType::Booklet || duplex == DuplexType::BookletNoreduction;
}

}  // namespace

// A blank cover and no cover both give 0, so callers that must tell them apart have to look at the
// optional itself.
size_t PrintedPages(const std::optional<CoverSettings>& cover) {
    if (HasMode(cover, CoverMode::PrintDuplex)) return 2;
    return HasMode(cover, CoverMode::PrintSimplex) ? 1 : 0;
}

Covers ReconcileCovers(Covers covers, DuplexType duplex) {
    if (duplex == DuplexType::Simplex) {
        // One-sided printing cannot fill both sides of a cover, so such a cover is dropped; blank
        // and one-sided ones stay.
        if (HasMode(covers.front, CoverMode::PrintDuplex)) covers.front.reset();
        if (HasMode(covers.back, CoverMode::PrintDuplex)) covers.back.reset();
    } else if (IsBooklet(duplex) && (covers.front || covers.back)) {
        // A booklet has both covers or neither, on paper from one tray. A back cover alone gets a
        // blank front from its own tray. The front must be filled in first, because the next line
        // reads its tray; when both were asked for, the front's tray wins.
        if (!covers.front) covers.front = {CoverMode::Blank, covers.back->tray};
        covers.back = {covers.back ? covers.back->mode : CoverMode::Blank, covers.front->tray};
    }
    return covers;
}

bool PageRules::StartsChapter(int64_t page) const {
    return std::ranges::any_of(chapters_, [page](const PageList& pages) { return Contains(pages, page); });
}

std::optional<DuplexType> PageRules::ForcedDuplexType(int64_t page) const {
    // Searched from the end, so the later entry wins. If pages 1 to 10 are Simplex and a later
    // entry makes page 5 Duplex, page 5 gives Duplex and page 4 Simplex.
    for (const auto& [pages, type] : forced_ | std::views::reverse) {
        if (Contains(pages, page)) return type;
    }
    return std::nullopt;
}

JobSettings ReadJobSettings(const CFilterTicket& job) {
    // A ticket without a resolution is taken as 600 dpi. The test for a booklet made by the device
    // uses AskedDuplex, so it includes N-up booklets.
    return {
        .resolution = job.GetPrintQualityResolution().value_or(Resolution::Dpi600),
        .covers = {ReadCover(job, L"JobQVdmFrontCover", L"QVdmFeatureFCoverPrint"),
                   ReadCover(job, L"JobQVdmBackCover", L"QVdmFeatureBCoverPrint")},
        .pageRules = ReadPageRules(job),
        .combination = ReadCombination(job),
        .adhesiveBind = IsOn(job, L"PageQVdmAdhesiveBind"),
        .fullBleed = IsOn(job, kFullBleedFeature),
        .askedDuplex = AskedDuplex(job),
        .bookletByDevice =
            IsBooklet(AskedDuplex(job)) && !IsFunctionByDriver(job.GetDeviceFunction(L"QVdmFeatureBookletPrint")),
        .imageShiftByDriver = IsFunctionByDriver(job.GetDeviceFunction(L"QVdmImageShiftPrint")),
        .threeSideBinding = IsThreeSideBinding(job.GetBindingEdge()),
    };
}

}  // namespace orbelis::xps
