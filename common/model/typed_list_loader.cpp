#include "common/model/typed_list_loader.h"

#include "common/datafile/sections.h"
#include "common/model/option_text_loader.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

enum class Values {
    KnownKeywords,  // an item with an unknown keyword is left out
    AnyKeyword,     // it is kept with the value 0
    Position,
};

// The first `capacity` options that the section offers, with the values of `known`.
OptionTable ReadOptions(const DataFileReader& file, std::string_view section, const OptionTable& known, Values values,
                        size_t capacity) {
    OptionTable table;
    for (const SectionText& item : ReadTextTable(file, section)) {
        if (item.key.empty() || table.size() == capacity) break;
        const OptionRecord* match = FindOption(known, item.key);
        if (!match && values == Values::KnownKeywords) continue;
        const int knownValue = match ? match->nValue : 0;
        table.push_back({item.key.substr(0, kMaxKeywordLength),
                         values == Values::Position ? static_cast<int>(table.size()) : knownValue,
                         item.text.substr(0, kMaxOptionTextLength)});
    }
    return table;
}

// Returns whether the table has a section that could be read.
bool Rebuild(const DataFileReader& file, FeatureTable& options, TableName name, Values values,
             const OptionTable& known) {
    if (!HasReadableItems<qpd::TextItem>(file, name.Name())) return false;
    options[name] = ReadOptions(file, name.Name(), known, values, options[name].size());
    return true;
}

bool Rebuild(const DataFileReader& file, FeatureTable& options, TableName name, Values values) {
    return Rebuild(file, options, name, values, options[name]);
}

// The built-in options behind those that the section offers stay.
void OverwriteStart(const DataFileReader& file, std::string_view section, OptionTable& table) {
    std::ranges::move(ReadOptions(file, section, table, Values::KnownKeywords, table.size()), table.begin());
}

void LoadRgbProfileList(const DataFileReader& file, FeatureTable& options, TableName name, TableName shortName) {
    if (Rebuild(file, options, name, Values::AnyKeyword)) {
        const size_t count = std::min(options[name].size(), options[shortName].size());
        options[shortName].assign(options[name].begin(), options[name].begin() + count);
    }
}

void LoadOverlaySwitchList(const DataFileReader& file, bool canShare, FeatureTable& options) {
    OptionTable known = options["Overlay_Switch"];
    std::erase_if(known,
                  [&](const OptionRecord& option) { return !canShare && option.szKeyword == "Ovl_Host_CreateShare"; });
    Rebuild(file, options, "Overlay_Switch", Values::KnownKeywords, known);
}

void LoadColorSettingList(const DataFileReader& file, FeatureTable& options) {
    OptionTable known = options["ColorSetting"];
    known.push_back({"Color_Disable", kColorMatchNone});
    Rebuild(file, options, "ColorSetting", Values::AnyKeyword, known);
}

void OrderSimulationProfiles(const DataFileReader& file, OptionTable& table) {
    if (!HasReadableItems<qpd::TextItem>(file, "ColAdj_SimulationProf")) return;
    const std::vector<SectionText> items = ReadTextTable(file, "ColAdj_SimulationProf");
    for (size_t position = 0; position < items.size(); ++position) {
        if (OptionRecord* found = FindOption(table, items[position].key)) {
            OptionRecord profile = std::move(*found);
            SetOptionText(profile, items[position].text, kMaxProfileTextLength);
            table.erase(table.begin() + (found - table.data()));
            table.insert(table.begin() + std::min(position, table.size()), std::move(profile));
        }
    }
    // The profiles that the section does not name go; the download slots behind them stay.
    const auto unnamed = table.begin() + std::min(items.size(), table.size());
    table.erase(unnamed, std::ranges::find(unnamed, table.end(), true, &OptionRecord::bSpecial));
}

void LoadSimulationProfileList(const DataFileReader& file, bool orderedByFile, FeatureTable& options) {
    OptionTable& table = options["ColAdj_SimulationProf"];
    if (orderedByFile) {
        OrderSimulationProfiles(file, table);
        return;
    }
    std::erase_if(table, [&](const OptionRecord& profile) {
        return FindOption(options["ColAdjSimulationExtraOptions"], profile.szKeyword) != nullptr;
    });
    SetOptionListTexts(file, "ColAdj_SimulationProf", table, kMaxProfileTextLength);
}

struct TypedList {
    TableName name;
    Values values;
};

constexpr TypedList kProfileLists[] = {
    {"RGBProf", Values::Position},
    {"DestinationProf", Values::Position},
    {"Simu_CMYKGray", Values::Position},
    {"SimulationProf", Values::KnownKeywords},
    {"Text_RGBColorMatch", Values::AnyKeyword},
    {"Text_RGBGray", Values::AnyKeyword},
    {"Text_Halftone", Values::AnyKeyword},
    {"Img_RGBColorMatch", Values::AnyKeyword},
    {"Img_RGBGray", Values::AnyKeyword},
    {"Img_Halftone", Values::AnyKeyword},
    {"Graph_RGBColorMatch", Values::AnyKeyword},
    {"Graph_RGBGray", Values::AnyKeyword},
    {"Graph_Halftone", Values::AnyKeyword},
};

constexpr TableName kDestinationLists[] = {"Text_Destination", "Img_Destination", "Graph_Destination"};

constexpr TableName kKeywordLists[] = {"HFE_HeaderPosition", "HFE_FooterPosition", "PrintWithBlack_op",
                                       "BlackOverPrint_op"};

}  // namespace

void LoadProfileLists(const DataFileReader& file, FeatureTable& options) {
    for (const TypedList& list : kProfileLists) {
        Rebuild(file, options, list.name, list.values);
    }
    LoadRgbProfileList(file, options, "Text_RGBProf", "TextRGBProfShortOptions");
    LoadRgbProfileList(file, options, "Img_RGBProf", "ImgRGBProfShortOptions");
    LoadRgbProfileList(file, options, "Graph_RGBProf", "GraphRGBProfShortOptions");
}

// An item of a keyword that the list does not know is passed over, and those after it close up: left as a gap, it
// would end the list there and hide the known destinations behind it. A destination keeps the built-in spelling of
// its keyword, and its built-in text when the item names none.
void LoadDestinationLists(const DataFileReader& file, FeatureTable& options) {
    for (const TableName name : kDestinationLists) {
        if (!HasReadableItems<qpd::TextItem>(file, name.Name())) continue;
        const OptionTable builtIn = std::move(options[name]);
        OptionTable& table = options[name];
        table.clear();
        for (const SectionText& item : ReadTextTable(file, name.Name())) {
            if (item.key.empty() || table.size() == builtIn.size()) break;
            const OptionRecord* match = FindOption(builtIn, item.key);
            if (!match) continue;
            table.push_back({match->szKeyword, match->nValue,
                             item.hasText ? item.text.substr(0, kMaxOptionTextLength) : match->szText});
        }
    }
}

void LoadTypedLists(const DataFileReader& file, const ModelCapabilities& capabilities, FeatureTable& options) {
    OverwriteStart(file, "BindingEdge_PRN_Portrait", options["BindingEdgePortraitOptions"]);
    OverwriteStart(file, "BindingEdge_PRN_Landscape", options["BindingEdgeLandscapeOptions"]);
    OverwriteStart(file, "ColAdj_PureBlack", options["ColAdj_PureBlack"]);
    for (const TableName name : kKeywordLists) {
        Rebuild(file, options, name, Values::KnownKeywords);
    }
    LoadOverlaySwitchList(file, capabilities.bOverlay_Shared, options);
    LoadColorSettingList(file, options);
    LoadSimulationProfileList(file, capabilities.bColAdj_Simu_Order, options);

    LoadProfileLists(file, options);
    if (!HasReadableItems<qpd::TextItem>(file, "Graph_RGBProf")) {
        options["Graph_RGBProf"].clear();
        options["GraphRGBProfShortOptions"].clear();
    }
    if (capabilities.nColorSettingDlgType == 3) {
        LoadDestinationLists(file, options);
    }
}

}  // namespace orbelis
