#include "common/model/capabilities/capability_lists.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/text.h"
#include "common/datafile/value_text.h"
#include "common/model/capabilities/option_list_reader.h"

namespace orbelis {
namespace {

using Caps = ModelCapabilities;

constexpr std::uint16_t kNoIcon = 0;

template <class Entry>
struct NamedList {
    std::string_view section;
    std::vector<Entry> Caps::*list;
    std::size_t maxTextLength;
    std::uint16_t icon = kWarningIconId;
};

constexpr NamedList<NamedOption> kNamedLists[] = {
    {"OutputTray", &Caps::pOutputTrayList, kMaxOptionTextLength},
    {"MediaWeight", &Caps::pMediaWeightList, qpd::kMaxStringLength},
    {"MediaColor", &Caps::pMediaColorList, kShortOptionTextLength},
    {"MediaPrePunched", &Caps::pMediaPrePunchedList, kShortOptionTextLength},
    {"Combination", &Caps::pCombinationList, kShortOptionTextLength, kNoIcon},
    {"Folding", &Caps::pFoldingList, kMaxOptionTextLength, kNoIcon},
    {"OutputOrder", &Caps::pOutputOrderList, kShortOptionTextLength},
    {"PerPageListPrintType", &Caps::pPerPageListPrintTypeList, kShortOptionTextLength},
    {"PerPageListStaple", &Caps::pPerPageListStapleList, kShortOptionTextLength},
    {"Prof_Location", &Caps::pProf_LocationList, kMaxOptionTextLength},
    {"OvlForm_Location", &Caps::pOvlForm_LocationList, kMaxOptionTextLength},
    {"OutputMethod", &Caps::pOutputMethodList, kMaxOptionTextLength},
    {"OHP_Interleave", &Caps::pOHP_InterleaveList, kMaxOptionTextLength},
    {"PaperArrangement", &Caps::pPaperArrangementList, kMaxOptionTextLength},
};

constexpr NamedList<FinishingEntry> kFinishingLists[] = {
    {"Staple", &Caps::pStapleList, kShortOptionTextLength},
    {"HolePunch", &Caps::pHolePunchList, kShortOptionTextLength},
};

constexpr std::pair<std::string_view, OptionTable Caps::*> kTrayLists[] = {
    {"FCoverTray", &Caps::pFCoverTrayList},
    {"BCoverTray", &Caps::pBCoverTrayList},
    {"SeparatePageTray", &Caps::pSeparatePageTrayList},
    {"OHPIntTray", &Caps::pOHPIntTrayList},
    {"PIFrontCover", &Caps::pPIFrontCoverList},
    {"PIBackCover", &Caps::pPIBackCoverList},
    {"PerPageListPaperSrc", &Caps::pPerPageListPaperSrcList},
};

template <class Entry>
void ReadNamedList(const DataFileReader& file, const NamedList<Entry>& row, Caps& caps) {
    caps.*row.list = ReadOptionList<Entry, qpd::OptionItem>(file, row.section, row.maxTextLength,
                                                            [&](Entry& entry, const qpd::OptionItem& item) {
                                                                entry.szName = TextOf(item.name);
                                                                entry.wIconId = row.icon;
                                                            });
}

/// A list whose items have no value: `valueOf(keyword)` gives it.
OptionTable ReadKeywordList(const DataFileReader& file, std::string_view section, auto valueOf) {
    OptionTable list = ReadOptionList(file, section);
    for (OptionRecord& entry : list) entry.nValue = valueOf(entry.szKeyword);
    return list;
}

std::string DigitsOf(std::string keyword) {
    std::erase_if(keyword, [](char c) { return c < '0' || c > '9'; });
    return keyword;
}

// All the digits of the keyword as one decimal number, kept to its low 16 bits however long it is.
std::int16_t IconNumberOf(const std::string& keyword) {
    std::uint16_t number = 0;
    for (const char digit : DigitsOf(keyword)) number = static_cast<std::uint16_t>(number * 10 + (digit - '0'));
    return static_cast<std::int16_t>(number);
}

int LastDigitOf(const std::string& keyword) {
    const std::string digits = DigitsOf(keyword);
    return digits.empty() ? 0 : digits.back() - '0';
}

int NumberingDensityOf(std::string_view keyword) {
    constexpr int kLight = 1, kNormal = 2, kDark = 3;
    if (EqualsNoCase(keyword, "NME_Density_Light")) return kLight;
    return EqualsNoCase(keyword, "NME_Density_Dark") ? kDark : kNormal;
}

SlotFlags SlotFlagsOf(const std::uint8_t (&bytes)[qpd::kTraySlots]) {
    SlotFlags flags;
    std::ranges::transform(bytes, flags.begin(), [](std::uint8_t bits) { return bits & 0x0F; });
    return flags;
}

void FillOutPaper(const DataFileReader& file, const qpd::PaperHead& head, const qpd::PaperFeed& feed,
                  OutPaperSizeEntry& entry) {
    entry.szText2 = file.ReadDataStringW(head.secondText).substr(0, kMaxOptionTextLength);
    entry.nFeedDirection = feed.feedDirection;
    entry.bPrintPosition = feed.printPosition;
}

// Its second name is a keyword; its text fills a field of 128 with its terminator.
HalfPaperSize HalfPaperOf(const qpd::HalfPaper& half) {
    constexpr std::size_t kMaxHalfTextLength = sizeof half.names - 1;
    HalfPaperSize paper{.complete = half.key[0] != '\0' && half.value != 0 && half.names[0] != '\0',
                        .szKeyword = std::string(TextOf(half.key).substr(0, kMaxKeywordLength)),
                        .nValue = half.value,
                        .nWidth = half.width,
                        .nLength = half.length,
                        .szName = std::string(TextOf(half.names).substr(0, kMaxHalfTextLength)),
                        .hasDotSizes = half.hasDotSizes};
    if (half.hasDotSizes) paper.dotSizes = std::to_array(half.dotSizes);
    return paper;
}

void FillPaperMetrics(const qpd::PaperHead& head, PaperSizeEntry& entry) {
    entry.nWidth = head.width;
    entry.nLength = head.length;
    entry.hasDotSizes = head.hasDotSizes;
    entry.hasAltSize = head.hasAltSize;
    entry.hasMargins = head.hasMargins;
    entry.hasDotMargins = head.hasDotMargins;
    entry.hasPointMargins = head.hasPointMargins;
    if (head.hasDotSizes) entry.dotSizes = std::to_array(head.dotSizes);
    if (head.hasAltSize) entry.altSize = std::to_array(head.altSize);
    if (head.hasMargins) entry.margins = head.margins;
    if (head.hasDotMargins) entry.dotMargins = std::to_array(head.dotMargins);
    if (head.hasPointMargins) entry.pointMargins = head.pointMargins;
}

// Each group of margins only when the file gives it; the others keep what the model has so far.
void SetUserPaperLimits(const qpd::PaperHead& head, const PaperSizeEntry& entry, Caps& caps) {
    caps.nUserPaperMinWidth = head.width;
    caps.nUserPaperMaxWidth = head.maxWidth;
    caps.nUserPaperMinLength = head.length;
    caps.nUserPaperMaxLength = head.maxLength;
    if (entry.hasMargins) caps.rcUserPaperArea = entry.margins;
    if (entry.hasDotMargins) caps.abUserPaperBlock = entry.dotMargins;
    if (entry.hasPointMargins) caps.anUserPaperExtra = entry.pointMargins;
}

void ReadPaperLists(const DataFileReader& file, Caps& caps) {
    // Every item is read, the user paper's limits too, though the list ends at an empty keyword for all that read it.
    caps.pPaperSizeList = ReadOptionList<PaperSizeEntry, qpd::PaperItem>(
        file, "PaperSize", kMaxOptionTextLength, ListEnd::AfterLastItem,
        [&](PaperSizeEntry& entry, const qpd::PaperItem& item) {
            FillOutPaper(file, item.head, item.feed, entry);
            FillPaperMetrics(item.head, entry);
            entry.szName = TextOf(item.names);
            entry.half = HalfPaperOf(item.half);
            entry.countries.assign(std::begin(item.countries), std::ranges::find(item.countries, 0));
            if (EqualsNoCase(entry.szKeyword, "UserPaper")) {
                SetUserPaperLimits(item.head, entry, caps);
            }
        });
    caps.pOutPaperSizeList = ReadOptionList<OutPaperSizeEntry, qpd::OutPaperItem>(
        file, "OutPaperSize", kMaxOptionTextLength, [&](OutPaperSizeEntry& entry, const qpd::OutPaperItem& item) {
            FillOutPaper(file, item.head, item.feed, entry);
        });
    caps.pTabPaperPaperSizeList = ReadOptionList<TabPaperSizeEntry, qpd::ValueItem>(
        file, "TabPaperPaperSize", kMaxOptionTextLength,
        [](TabPaperSizeEntry& entry, const qpd::ValueItem& item) { entry.sizes = std::to_array(item.sizes); });
}

void ReadMediaTypeLists(const DataFileReader& file, Caps& caps) {
    caps.pMediaTypeList = ReadOptionList<MediaTypeEntry, qpd::MediaTypeItem>(
        file, "MediaType2", kShortOptionTextLength, [](MediaTypeEntry& entry, const qpd::MediaTypeItem& item) {
            entry.szName = TextOf(item.name);
            entry.szName2 = TextOf(item.name2);
            entry.slotFlags = SlotFlagsOf(item.slotFlags);
        });
    if (!file.FindDataSection("MediaType2")) return;

    caps.pCustomMediaTypeList = ReadOptionList<MediaTypeEntry>(file, "CustomMediaType");
    const MediaTypeEntry unknown;
    for (MediaTypeEntry& entry : caps.pCustomMediaTypeList) {
        const MediaTypeEntry* found = FindOption(caps.pMediaTypeList, entry.szKeyword);
        const MediaTypeEntry& base = found ? *found : unknown;
        entry.nValue = base.nValue;
        entry.szText = base.szText;
        entry.szName = base.szName;
    }
}

/// The trays as the media dialogs name them: an item's key is a prefix and a tray's keyword.
OptionTable ReadMediaTypeListTray(const DataFileReader& file, const Caps& caps) {
    constexpr std::string_view kSection = "MediaTypeList_Tray";
    if (!file.FindDataSection(kSection)) return {};
    OptionTable trays;
    for (const NamedOption& tray : caps.pInTrayList) trays.push_back({tray.szKeyword, tray.nValue});
    constexpr std::size_t kMaxKeyLength = 127;
    for (const SectionText& item : ReadKeyedTextChain(file, kSection)) {
        const std::string key = item.key.substr(0, kMaxKeyLength);
        const auto tray = std::ranges::find_if(trays, [&](const OptionRecord& candidate) {
            return key.size() > candidate.szKeyword.size() && EndsWithNoCase(key, candidate.szKeyword);
        });
        if (tray == trays.end()) continue;
        tray->szKeyword = key.substr(0, kMaxKeywordLength);
        tray->szText = item.text.substr(0, kShortOptionTextLength);
    }
    return trays;
}

void ReadTrayLists(const DataFileReader& file, Caps& caps) {
    caps.pInTrayList = ReadOptionList<NamedOption, qpd::TrayItem>(file, "InTray", kShortOptionTextLength,
                                                                  [](NamedOption& entry, const qpd::TrayItem& item) {
                                                                      entry.szName = TextOf(item.name);
                                                                      if (!item.present) entry.szKeyword.clear();
                                                                  });
    caps.pMediaTypeList_TrayList = ReadMediaTypeListTray(file, caps);
    for (const auto& row : kTrayLists) {
        caps.*row.second = ReadKeywordList(file, row.first, [&](std::string_view keyword) {
            return caps.inputTrays.FindTrayBinByFeatureOption(row.first, keyword).value_or(0);
        });
    }
}

std::vector<ResolutionEntry> ReadResolutionList(const DataFileReader& file) {
    auto list = ReadOptionList<ResolutionEntry, qpd::ResolutionItem>(
        file, "Resolution", kShortOptionTextLength, [](ResolutionEntry& entry, const qpd::ResolutionItem& item) {
            entry.nHorizontal = static_cast<std::uint16_t>(item.horizontal);
            entry.nVertical = static_cast<std::uint16_t>(item.vertical);
            entry.nThird = static_cast<std::uint16_t>(item.third);
            entry.nColorDepth = item.colorDepth == 1 ? 1 : 24;
            entry.nPlanes = item.planes == 8 ? 8 : 4;
        });
    NumberByPosition(list);
    return list;
}

std::vector<CollateEntry> ReadCollateList(const DataFileReader& file) {
    return ReadOptionList<CollateEntry, qpd::TrayItem>(file, "Collate", 0,
                                                       [](CollateEntry& entry, const qpd::TrayItem& item) {
                                                           char names[2][sizeof item.name / 2];
                                                           std::memcpy(names, item.name, sizeof names);
                                                           entry.nExtra = item.present;
                                                           entry.szNameA = TextOf(names[0]);
                                                           entry.szNameB = TextOf(names[1]);
                                                       });
}

void ReadSelectColorList(const DataFileReader& file, Caps& caps) {
    const auto offersTwoColors = [&] { return FindOption(caps.pSelectColorList, "2Color") != nullptr; };
    caps.pSelectColorList = ReadOptionList<SelectColorEntry>(file, "SelectColor");
    caps.b2ColorSelectable = offersTwoColors();
    if (!file.FindDataSection("SelectColor2")) return;

    caps.pSelectColorList = ReadOptionList<SelectColorEntry, qpd::ColorItem>(
        file, "SelectColor2", kMaxOptionTextLength, [](SelectColorEntry& entry, const qpd::ColorItem& item) {
            entry.slotFlags = SlotFlagsOf(item.slotFlags);
            entry.wIconId = kNoIcon;
        });
    caps.b2ColorSelectable |= offersTwoColors();
}

OptionTable ReadTwoColorsList(const DataFileReader& file, const Caps& caps) {
    if (!caps.bTwoColors) {
        return {{"BlackRed", 0},  {"BlackGreen", 1},   {"BlackBlue", 2},
                {"BlackCyan", 3}, {"BlackMagenta", 4}, {"BlackYellow", 5}};
    }
    OptionTable list = ReadOptionList(file, "TwoColors");
    for (OptionRecord& entry : list) entry.wIconId = kNoIcon;
    return list;
}

void ReadEasySetIconList(const DataFileReader& file, Caps& caps) {
    constexpr std::string_view kSection = "EasySet_Icon_CB";
    caps.pEasySet_Icon_CBList = ReadOptionList<EasySetIconEntry>(file, kSection);
    for (EasySetIconEntry& icon : caps.pEasySet_Icon_CBList) {
        icon.nItemNumber = static_cast<std::int16_t>(icon.nValue);
        icon.nValue = IconNumberOf(icon.szKeyword);
    }
    const std::string defaultKey = ReadSectionString(file, kSection).value_or("");
    if (const auto* icon = FindOption(caps.pEasySet_Icon_CBList, defaultKey)) {
        caps.nEasySet_Icon_CBDefault = icon->nItemNumber;
    }
}

}  // namespace

void ReadCapabilityLists(const DataFileReader& file, const OptionTable* bindingPositions, ModelCapabilities& caps) {
    for (const auto& row : kNamedLists) ReadNamedList(file, row, caps);
    for (const auto& row : kFinishingLists) ReadNamedList(file, row, caps);
    ReadPaperLists(file, caps);
    ReadMediaTypeLists(file, caps);
    ReadTrayLists(file, caps);
    ReadSelectColorList(file, caps);
    ReadEasySetIconList(file, caps);

    caps.pResolutionList = ReadResolutionList(file);
    caps.pCollateList = ReadCollateList(file);
    caps.pTwoColorsList = ReadTwoColorsList(file, caps);
    caps.pDoubleSidesList = ReadOptionList(file, "DoubleSides");
    caps.pJobRetentionList = ReadOptionList(file, "JobRetention");
    caps.pNME_DensityList = ReadKeywordList(file, "NME_Density", NumberingDensityOf);
    caps.pSmoothing_opList = ReadKeywordList(file, "Smoothing_op", LastDigitOf);
    caps.pThinning_opList = ReadKeywordList(file, "Thinning_op", LastDigitOf);
    caps.pBindingEdge_MFPList = ReadKeywordList(file, "BindingEdge_MFP", [&](std::string_view key) {
        const OptionRecord* position = bindingPositions ? FindOption(*bindingPositions, key) : nullptr;
        return position ? position->nValue : 0;
    });
}

}  // namespace orbelis
