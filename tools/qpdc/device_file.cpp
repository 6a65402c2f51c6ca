#include "tools/qpdc/device_file.h"

#include "tools/qpdc/option_sections.h"
#include "tools/qpdc/paper_sections.h"
#include "tools/qpdc/range_section.h"
#include "tools/qpdc/watermark_section.h"

namespace orbelis::qpdc {
namespace {

constexpr std::size_t kMaxDialogText = 63;
constexpr std::size_t kMaxCopyrightText = 90;

constexpr std::string_view kLongSettingLists[] = {"RegistryKeySetting", "ConsumSetting", "DLManagerSetting",
                                                  "NoCheckCreateDC"};

void AddSettings(DeviceSections& sections, const Node& list) {
    if (std::ranges::count(kLongSettingLists, list.Key()) != 0) {
        sections.AddSettingList<qpd::LongSettingItem>(list);
    } else {
        sections.AddSettingList<qpd::SettingItem>(list);
    }
}

template <std::size_t kMaxText>
void AddTexts(DeviceSections& sections, const Node& list) {
    sections.Begin(list);
    std::vector<ListItem> items;
    for (const Node& text : list.Items({"$default"})) {
        const std::size_t limit = text.Key().starts_with("Copyright") ? kMaxCopyrightText : kMaxText;
        items.push_back(sections.MakeItem(text.Key(), MarkLineBreaks(text.Text()), limit, text));
    }
    sections.EndList(items, list);
}

void AddTable(DeviceSections& sections, const Node& table) {
    sections.Begin(table);
    std::vector<Offset> groups;
    for (const Node& group : table.Items()) {
        const qpd::SettingListHead rows = table.Key() == "MachineInfo"
                                              ? sections.AppendSettings<qpd::MachineRowItem>(group)
                                              : sections.AppendSettings<qpd::SettingItem>(group);
        qpd::GroupItem record{.count = rows.count, .first = rows.first};
        CopyInto(record.name, group.Key(), group);
        groups.push_back(sections.Append(record));
    }
    sections.EndTable(groups);
}

void AddCountry(DeviceSections& sections, const Node& language) {
    sections.Begin("Country", language);
    sections.EndTable({sections.Append(qpd::CountryItem{.languageId = language.Integer()})});
}

void AddSuppliesLink(DeviceSections& sections, const Node& link) {
    sections.Begin("ZetShop", link);
    sections.EndTable({sections.Append(qpd::ShopItem{.linkEnabled = link.Flag()})});
}

void AddSeparatorPage(DeviceSections& sections, const Node& page) {
    const std::initializer_list<std::string_view> names{"start_title", "end_title",     "user_name",
                                                        "host_name",   "access_number", "sheet_count"};
    page.ExpectFields(names);
    sections.Begin("SeparatorPage", page);
    qpd::SeparatorPageItem record{};
    std::ranges::transform(names, record.lines, [&](std::string_view name) {
        const Node* const line = page.Find(name);
        if (!line) return qpd::SeparatorLine{};
        line->ExpectFields({"text", "font", "size"});
        const std::u16string text = ToWide(line->Get("text").Text(), kMaxMessageText, *line);
        return qpd::SeparatorLine{
            .label = sections.String(ToLabel(text)),
            .text = sections.String(text),
            .fontFace = sections.String(CheckKeyword(line->Get("font").Text(), kMaxKeyword, *line)),
            .fontSize = line->Get("size").Integer()};
    });
    sections.EndTable({sections.Append(record)});
}

struct SourceKind {
    std::string_view key;
    void (*add)(DeviceSections&, const Node&);
};

/// Keys of the source that hold a map of sections.
constexpr SourceKind kSectionMaps[] = {
    {"settings", AddSettings},
    {"options", AddOptionList},
    {"switches", AddSwitch},
    {"tables", AddTable},
    {"choices", AddTexts<kMaxOptionText>},
    {"dialogs", AddTexts<kMaxDialogText>},
    {"texts", AddTexts<kMaxMessageText>},
};

/// Keys that stand for sections with fixed names.
constexpr SourceKind kFixedSections[] = {
    {"papers", AddPapers},    {"device_options", AddDeviceOptions}, {"watermarks", AddWatermarks},
    {"language", AddCountry}, {"supplies_link", AddSuppliesLink},   {"separator_page", AddSeparatorPage},
};

}  // namespace

Bytes CompileDeviceBlock(const Node& model, MessageTables& messages) {
    DeviceSections sections;
    for (const auto& [key, add] : kSectionMaps) {
        if (const Node* map = model.Find(key)) {
            for (const Node& section : map->Items()) add(sections, section);
        }
    }
    for (const auto& [key, add] : kFixedSections) {
        if (const Node* source = model.Find(key)) add(sections, *source);
    }
    if (const Node* choices = model.Find("output_papers")) {
        AddOutputPapers(sections, *choices, model.Find("papers"));
    }
    if (const Node* ranges = model.Find("ranges")) {
        for (const Node& range : ranges->Items()) AddRange(sections, messages, range);
    }
    messages.WriteTo(sections);
    return sections.Finish();
}

}  // namespace orbelis::qpdc
