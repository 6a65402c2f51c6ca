#include "tools/qpdc/option_sections.h"

#include "tools/qpdc/measure.h"

namespace orbelis::qpdc {
namespace {

void CopySchemaName(std::span<char> field, const Node& option) {
    CopyInto(field, WithNamespaceMacros(option.TextOr("schema", "")), option);
}

qpd::OptionHead HeadOf(const ListItem& item, const Node& option) {
    return item.WithValue(option.Get("value").Integer());
}

// The driver takes a value of 0 for the end of these lists.
qpd::OptionHead NonZeroHeadOf(const ListItem& item, const Node& option) {
    if (option.Get("value").Integer() == 0) option.Fail("a value of 0 would end this list");
    return HeadOf(item, option);
}

Offset AppendOption(Block& block, const ListItem& item, const Node& option) {
    option.ExpectFields({"value", "text", "schema"});
    qpd::OptionItem record{.head = HeadOf(item, option)};
    CopySchemaName(record.name, option);
    return block.Append(record);
}

Offset AppendTray(Block& block, const ListItem& item, const Node& option) {
    option.ExpectFields({"value", "text", "schema"});
    qpd::TrayItem record{.head = HeadOf(item, option), .present = 1};
    CopySchemaName(record.name, option);
    return block.Append(record);
}

Offset AppendMediaType(Block& block, const ListItem& item, const Node& option) {
    option.ExpectFields({"value", "text", "schema", "side2"});
    qpd::MediaTypeItem record{.head = NonZeroHeadOf(item, option)};
    CopySchemaName(record.name, option);
    CopyInto(record.name2, option.TextOr("side2", ""), option);
    return block.Append(record);
}

Offset AppendResolution(Block& block, const ListItem& item, const Node& option) {
    option.ExpectFields({"text", "dpi", "color_depth", "plane_bits"});
    const std::int32_t dpi = option.Get("dpi").Integer();
    return block.Append(qpd::ResolutionItem{.head = item.WithValue(0),
                                            .horizontal = dpi,
                                            .vertical = dpi,
                                            .third = dpi,
                                            .colorDepth = option.Get("color_depth").Integer(),
                                            .planes = option.Get("plane_bits").Integer()});
}

Offset AppendTabPaper(Block& block, const ListItem& item, const Node& option) {
    option.ExpectFields({"value", "text", "size", "tab_starts_at"});
    const Size size = ParseSize(option.Get("size"));
    return block.Append(qpd::ValueItem{
        HeadOf(item, option),
        {size.width.TenthsOfMm(), size.length.TenthsOfMm(), ParseLength(option.Get("tab_starts_at")).TenthsOfMm()}});
}

Offset AppendValue(Block& block, const ListItem& item, const Node& option) {
    option.ExpectFields({"value", "text"});
    return block.Append(qpd::ValueItem{.head = HeadOf(item, option)});
}

struct ListLayout {
    std::string_view section;
    Offset (*append)(Block&, const ListItem&, const Node&);
    std::size_t maxText;
};

constexpr ListLayout kOrdinaryLayout{"", AppendOption, kMaxOptionText};
constexpr ListLayout kLayouts[] = {
    {"InTray", AppendTray, kMaxShortOptionText},
    {"ALL_InTray", AppendTray, kMaxOptionText},
    {"Collate", AppendTray, kMaxOptionText},
    {"CustomMediaType", AppendTray, kMaxOptionText},
    {"MediaType2", AppendMediaType, kMaxShortOptionText},
    {"Resolution", AppendResolution, kMaxShortOptionText},
    {"TabPaperPaperSize", AppendTabPaper, kMaxOptionText},
    {"SelectColor2", AppendValue, kMaxOptionText},
    {"Combination", AppendOption, kMaxShortOptionText},
    {"HolePunch", AppendOption, kMaxShortOptionText},
    {"MediaColor", AppendOption, kMaxShortOptionText},
    {"MediaPrePunched", AppendOption, kMaxShortOptionText},
    {"OutputOrder", AppendOption, kMaxShortOptionText},
    {"PerPageListPrintType", AppendOption, kMaxShortOptionText},
    {"PerPageListStaple", AppendOption, kMaxShortOptionText},
    {"Staple", AppendOption, kMaxShortOptionText},
};

const ListLayout& LayoutOf(const Node& list) {
    const auto* found =
        std::ranges::find_if(kLayouts, [&](const ListLayout& layout) { return SameName(layout.section, list.Key()); });
    return found == std::end(kLayouts) ? kOrdinaryLayout : *found;
}

}  // namespace

void AddOptionList(DeviceSections& sections, const Node& list) {
    const ListLayout& layout = LayoutOf(list);
    sections.Begin(list);
    std::vector<ListItem> items;
    for (const Node& option : list.Items({"$default"})) {
        ListItem& item =
            items.emplace_back(sections.MakeItem(option.Key(), option.Get("text").Text(), layout.maxText, option));
        item.record = layout.append(sections, item, option);
    }
    sections.EndList(items, list);
}

void AddSwitch(DeviceSections& sections, const Node& setting) {
    sections.Begin(setting);
    std::vector<ListItem> items{sections.MakeItem(setting.Key() + "OFF", "Off", kMaxOptionText, setting),
                                sections.MakeItem(setting.Key() + "ON", "On", kMaxOptionText, setting)};
    for (const int value : {0, 1}) {
        items[value].record = sections.Append(qpd::OptionItem{.head = items[value].WithValue(value)});
    }
    sections.EndList(items, setting.Flag() ? 1 : 0);
}

void AddDeviceOptions(DeviceSections& sections, const Node& options) {
    constexpr std::size_t kMaxDeviceOptions = 64;

    sections.Begin("DeviceOption", options);
    std::vector<ListItem> items;
    for (const Node& option : options.Items()) {
        if (items.size() == kMaxDeviceOptions) option.Fail("a printer stores at most 64 options");
        ListItem& item =
            items.emplace_back(sections.MakeItem(option.Key(), option.Get("$text").Text(), kMaxOptionText, option));
        item.record = sections.Append(qpd::ValueItem{.head = item.WithValue(0)});
    }
    sections.EndList(items);

    for (const Node& option : options.Items()) {
        sections.Begin(option);
        std::vector<ListItem> values;
        for (const Node& value : option.Items({"$text", "$default"})) {
            values.push_back(sections.MakeItem(value.Key(), value.Text(), kMaxOptionText, value));
        }
        sections.EndList(values, option);
    }
}

}  // namespace orbelis::qpdc
