#include "common/model/feature_table.h"

#include <cstdlib>
#include <numeric>

#include "base/text.h"
#include "common/model/option_templates.h"

namespace orbelis {
namespace {

namespace templates = option_templates;

// "Server09" gives "Server10", "List9" gives "List10".
std::string NextInRun(std::string keyword) {
    size_t end = keyword.size();
    for (; keyword[end - 1] == '9'; --end) {
        keyword[end - 1] = '0';
    }
    if (keyword[end - 1] >= '0' && keyword[end - 1] <= '8') {
        ++keyword[end - 1];
    } else {
        keyword.insert(end, 1, '1');
    }
    return keyword;
}

OptionTable Expand(std::initializer_list<templates::Option> options, const char* prefix = "") {
    OptionTable table;
    table.reserve(options.size());
    for (const templates::Option& option : options) {
        for (int step = 0; step < option.count; ++step) {
            table.push_back(
                {.szKeyword = step == 0 ? std::string(prefix) + option.keyword : NextInRun(table.back().szKeyword),
                 .nValue = option.value + step,
                 .szText = option.text,
                 .bSpecial = option.special,
                 .bDeviceSlot = option.deviceSlot});
        }
    }
    return table;
}

OptionTable Excerpt(const OptionTable& source, std::initializer_list<const char*> keywords) {
    if (keywords.size() == 0) return source;
    OptionTable table;
    for (const char* keyword : keywords) {
        table.push_back(*FindOption(source, keyword));
    }
    return table;
}

OptionTable SwitchOptions(std::string_view feature) {
    return {{std::string(feature) + "OFF", 0}, {std::string(feature) + "ON", 1}};
}

// The value holds the hours in its high and the minutes in its low word. The sign is on the hours,
// or on the minutes when there are no hours.
OptionRecord TimeZoneOption(int offsetMinutes) {
    const int hours = offsetMinutes / 60;
    const int minutes = std::abs(offsetMinutes % 60);
    const std::string digits = std::to_string(10000 + std::abs(hours) * 100 + minutes).substr(1);
    const std::string offset = (offsetMinutes < 0 ? '-' : '+') + digits;
    return {"InterimDATCTZ" + offset, MAKELONG(hours == 0 ? offsetMinutes : minutes, hours),
            std::wstring(offset.begin(), offset.end()).insert(3, L":")};
}

OptionTable TimeZoneOptions() {
    OptionTable table{{"InterimDATCTZNone", -1, L" "}};
    for (int offsetMinutes = -12 * 60; offsetMinutes <= 13 * 60; offsetMinutes += 30) {
        table.push_back(TimeZoneOption(offsetMinutes));
    }
    return table;
}

bool IsDataFileFeature(size_t feature) {
    return std::ranges::count(templates::kDataFileFeatures, feature, &TableName::Index) != 0;
}

}  // namespace

FeatureTable::FeatureTable() : tables_(kOptionTableCount) {
    std::iota(tableOfFeature_.begin(), tableOfFeature_.end(), 0);
}

FeatureTable FeatureTable::BuiltIn() {
    FeatureTable options;
    for (const templates::Table& table : templates::kTables) {
        options[table.name] = Expand(table.options);
    }
    for (const templates::ObjectTables& family : templates::kObjectTables) {
        for (size_t kind = 0; kind < std::size(family.names); ++kind) {
            options[family.names[kind]] = Expand(family.options, templates::kObjectPrefixes[kind]);
        }
    }
    for (const templates::Excerpt& excerpt : templates::kExcerpts) {
        options[excerpt.name] = Excerpt(options[excerpt.source], excerpt.keywords);
    }
    options["InterimTimeZoneOptions"] = TimeZoneOptions();
    for (OptionRecord& slot : options["PerPageListSlots"]) {
        slot.wIconId = kInformationIconId;
    }
    for (size_t feature = 0; feature < kFeatureCount; ++feature) {
        if (options.tables_[feature].empty() && !IsDataFileFeature(feature)) {
            options.tables_[feature] = SwitchOptions(kFeatureKeywords[feature]);
        }
    }
    return options;
}

const OptionTable* FeatureTable::FindFeature(std::string_view keyword) const {
    for (size_t feature = 0; feature < kFeatureCount; ++feature) {
        if (EqualsNoCase(kFeatureKeywords[feature], keyword)) {
            return IsDataFileFeature(feature) ? nullptr : &tables_[tableOfFeature_[feature]];
        }
    }
    return nullptr;
}

OptionTable* FeatureTable::FindFeature(std::string_view keyword) {
    return const_cast<OptionTable*>(std::as_const(*this).FindFeature(keyword));
}

void FeatureTable::LinkFeature(TableName feature, TableName table) {
    tableOfFeature_.at(feature.Index()) = table.Index();
}

void FeatureTable::RefreshExcerptsOf(TableName source) {
    for (const templates::Excerpt& excerpt : templates::kExcerpts) {
        if (excerpt.source.Index() == source.Index()) {
            (*this)[excerpt.name] = Excerpt((*this)[source], excerpt.keywords);
            RefreshExcerptsOf(excerpt.name);
        }
    }
}

}  // namespace orbelis
