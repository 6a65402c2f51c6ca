#include "xps/filter/filters/tab/tab_settings.h"

#include "base/format.h"
#include "base/guard.h"

namespace orbelis::xps {
namespace {

constexpr int kMostTabs = 15;
constexpr size_t kMostLines = 3;
constexpr int kHundredthsPerMm = 100;

constexpr std::array<std::wstring_view, 2> kGroups{L"Index1", L"Index2"};
constexpr std::array<std::wstring_view, 3> kOrientations{L"Normal", L"Flipped", L"Vertical"};
constexpr std::array<std::wstring_view, 3> kVerticalAlignments{L"Top", L"Center", L"Bottom"};
constexpr std::array<std::wstring_view, 3> kHorizontalAlignments{L"Right", L"Center", L"Left"};
constexpr std::array<std::wstring_view, 4> kStyles{L"Regular", L"Bold", L"Italic", L"BoldItalic"};

template <class Value>
Value Required(std::optional<Value> value) {
    if (!value) throw CXDException(kNotFound);
    return std::move(*value);
}

std::optional<int> Within(std::optional<int> number, int least, int most) {
    return number >= least && number <= most ? number : std::nullopt;
}

// Tab counts and positions are the options "1" to "15", spelt as such: "01" or "+2" is none of them.
std::optional<int> TabNumber(std::wstring_view option) {
    for (int number = 1; number <= kMostTabs; ++number) {
        if (option == std::to_wstring(number)) return number;
    }
    return std::nullopt;
}

// A paper without a size is as good as missing.
PaperSizeInfo RequiredSize(std::optional<PaperSizeInfo> paper) {
    if (paper && (paper->WidthDot <= 0 || paper->HeightDot <= 0)) paper.reset();
    return Required(std::move(paper));
}

std::optional<TabSizeRecord> FindTabSize(const CFilterTicket& job, const std::wstring& paper) {
    for (const std::wstring feature :
         {L"JobQVdmPerPageTabSizeA4PaperInfoForFilter", L"JobQVdmPerPageTabSize8PaperInfoForFilter"}) {
        const auto measure = [&](const wchar_t* name) { return job.GetScoredPropertyInt(feature, feature + name); };
        const auto width = measure(L"Width");
        const auto horzTab = measure(L"HorzTab");
        if (job.GetFeatureOption(feature) == paper && width && horzTab && measure(L"Height")) {
            return TabSizeRecord{*width, *horzTab};
        }
    }
    return std::nullopt;
}

TabGroupSettings ReadTabGroup(const CFilterTicket& job, std::wstring_view group) {
    const auto name = [&](std::wstring_view setting) {
        return Format(L"%sTab%s%s", kPerPageSettingFeature, setting, group);
    };
    const auto option = [&](std::wstring_view setting) {
        return Required(job.GetSubFeatureOption(kPerPageSettingFeature, name(setting)));
    };
    const auto length = [&](std::wstring_view setting, int leastMm, int mostMm) {
        return kHundredthsPerMm * Required(Within(job.GetScoredPropertyInt(name(setting), L"Ref"), leastMm, mostMm));
    };
    const std::wstring paper = option(L"PaperSize");
    if (paper != L"FBA4TAB" && paper != L"FBLETTERTAB") throw CXDException(kNotFound);
    return {
        .count = Required(TabNumber(option(L"Count"))),
        .spaceAbove = length(L"AdjustSpaceAbove", 0, 50),
        .spaceBelow = length(L"AdjustSpaceBelow", 0, 50),
        .gap = length(L"AdjustGap", 0, 20),
        .textPosition = length(L"AdjustTextPosition", -10, 10),
        .paper = RequiredSize(job.ReadPaperSizeInfo(name(L"PaperSize"))),
        .size = FindTabSize(job, paper),
    };
}

std::vector<std::wstring> LinesOf(std::wstring_view text) {
    std::vector<std::wstring> lines;
    if (Trim(text).empty()) return lines;
    for (std::wstring_view line : Split(text, L'\n')) {
        // A text typed with line ends of CR LF would otherwise give lines that end in a control character, and an
        // empty line that counted as one.
        if (line.ends_with(L'\r')) line.remove_suffix(1);
        if (!line.empty() && lines.size() < kMostLines) lines.emplace_back(line);
    }
    return lines;
}

void ReadTextStyle(const CFilterTicket& job, int id, TabTextSettings& tab) {
    const auto name = [&](std::wstring_view setting) { return PerPageFeature(id, L"TabText").append(setting); };
    const auto choose = [&]<class Enum>(Enum& field, std::wstring_view setting,
                                        std::span<const std::wstring_view> options) {
        field = MatchOption<Enum>(Required(job.GetSubFeatureOption(name(L""), name(setting))), options).value_or(field);
    };
    // A channel that is missing leaves those after it unread, at 0. One beyond a byte is taken as the byte's end:
    // written as it stands, it would make a colour of more than six digits, which no page can draw with.
    std::array<int, 3> rgb{};
    for (size_t i = 0; const wchar_t* channel : {L"FontColorR", L"FontColorG", L"FontColorB"}) {
        const auto value = job.GetScoredPropertyInt(name(L"FontColor"), name(channel));
        if (!value) break;
        rgb[i++] = std::clamp(*value, 0, UCHAR_MAX);
    }
    tab.fontSize = Required(job.GetScoredPropertyInt(name(L"FontSize"), L"Ref"));
    choose(tab.orientation, L"Orientation", kOrientations);
    choose(tab.alignV, L"PositionV", kVerticalAlignments);
    choose(tab.alignH, L"PositionH", kHorizontalAlignments);
    choose(tab.style, L"FontStyle", kStyles);
    tab.fontName = Required(job.GetScoredPropertyString(name(L"FontName"), name(L"FontNameText")));
    tab.color = Format(L"#%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
}

// Nothing for a tray of the device that is none of ours. Throws kNotFound for an entry without a tray.
std::optional<InputBinChoice> ReadTray(const CFilterTicket& job, int id) {
    const auto trayOption = Required(job.GetSubFeatureOption(PerPageFeature(id), PerPageFeature(id, L"Tray")));
    const InputBinChoice tray = Required(job.GetInputBin(PerPageFeature(id, L"Tray"), trayOption));
    if (!MatchOption<InputBin>(trayOption, kInputBinOptions)) return std::nullopt;
    return tray;
}

// Nothing for an entry that has no tab, or asks for a tray of the device that is none of ours.
std::optional<TabEntry> ReadEntry(const CFilterTicket& job, const PerPageEntry& listed) {
    const auto name = [&](std::wstring_view suffix) { return PerPageFeature(listed.id, suffix); };
    const auto tray = ReadTray(job, listed.id);
    if (!tray) return std::nullopt;
    const auto group = MatchOption<size_t>(job.GetSubFeatureOption(name(L""), name(L"Tab")), kGroups);
    if (!group) return std::nullopt;

    TabTextSettings tab{.group = *group};
    tab.lines = LinesOf(job.GetScoredPropertyString(name(L"TabText"), L"Ref").value_or(L""));
    if (!tab.lines.empty()) ReadTextStyle(job, listed.id, tab);
    const std::wstring position = Required(job.GetSubFeatureOption(name(L"Tab"), name(L"TabPosition")));
    tab.position = TabNumber(position).value_or(kContinue);
    return TabEntry{listed, *tray, std::move(tab)};
}

// A position past the last tab would put the tab below the column, and off the paper.
bool IsDrawable(const TabEntry& entry, const TabSettings& settings) {
    return entry.mode != PerPageMode::PrintDuplex && CPerPageList::IsWholeNumber(entry.pageText) &&
           entry.tab.position <= settings.groups[entry.tab.group].count;
}

}  // namespace

std::optional<TabSettings> ReadTabSettings(const CFilterTicket& job) {
    const std::wstring option = job.GetFeatureOption(kPerPageSettingFeature).value_or(L"OFF");
    if (option == L"OFF") return std::nullopt;
    if (option != L"ON") throw CXDException(E_FAIL);

    TabSettings settings;
    const HRESULT result = GuardResult([&] {
        settings.groups = {ReadTabGroup(job, kGroups[0]), ReadTabGroup(job, kGroups[1])};
        const auto hasOurTray = [&](int id) { return ReadTray(job, id).has_value(); };
        for (const PerPageEntry& listed : CPerPageList::Read(job, hasOurTray)) {
            const auto entry = ReadEntry(job, listed);
            if (entry && IsDrawable(*entry, settings)) settings.entries.push_back(*entry);
        }
    });
    if (result == kNotFound) return std::nullopt;
    ThrowIfFailed(result);
    CPerPageList::SortAndPrune(settings.entries);
    std::ranges::sort(settings.entries, {}, [](const TabEntry& e) { return std::tuple(e.PageNumber(), e.mode, e.id); });
    return settings;
}

}  // namespace orbelis::xps
