/*
 * Writes a model's watermarks as one section of the device file. AddWatermarks opens the section,
 * makes a list item and a WatermarkItem record for each entry, and closes the list with all the
 * items. DescribeStamp fills the record, with Choice and ParseColorRef turning words and colours
 * into numbers.
 */
#include "tools/qpdc/watermark_section.h"

#include <regex>

namespace orbelis::qpdc {
namespace {

// The message in AddWatermarks spells this number out, so the two have to change together.
constexpr std::size_t kMaxWatermarks = 20;
constexpr std::size_t kMaxName = 30;
constexpr std::size_t kMaxText = 128;
constexpr std::size_t kMaxFontFace = 31;

/// The place of the field's word among `words`, counted from 1. The first word is the default.
std::int32_t Choice(const Node& watermark, std::string_view field, std::initializer_list<std::string_view> words) {
    const Node* const word = watermark.Find(field);
    if (!word) return 1;
    const auto* found = std::ranges::find(words, word->Text());
    if (found == words.end()) word->Fail("'" + word->Text() + "' is not a " + word->Key());
    // Among the style words "bold" has index 2 and gives 3. An absent field gives 1, the same as
    // "regular".
    return static_cast<std::int32_t>(found - words.begin()) + 1;
}

std::uint32_t ParseColorRef(const Node& color) {
    static const std::regex kColor("#([[:xdigit:]]{2})([[:xdigit:]]{2})([[:xdigit:]]{2})");
    std::smatch match;
    if (!std::regex_match(color.Text(), match, kColor)) color.Fail("a colour reads \"#RRGGBB\"");
    // The pairs are joined in reverse, as a COLORREF holds red in its lowest byte: "#FF8000"
    // becomes 0x0080FF.
    return std::stoul(match.str(3) + match.str(2) + match.str(1), nullptr, 16);
}

void DescribeStamp(Block& block, const Node& watermark, qpd::WatermarkItem& record) {
    record.text = block.String(ToWide(watermark.Get("text").Text(), kMaxText, watermark));
    record.fontFace = block.String(ToWide(watermark.Get("font").Text(), kMaxFontFace, watermark));
    record.style = Choice(watermark, "style", {"regular", "italic", "bold", "bold italic"});
    record.size = watermark.Get("size").Integer();
    record.color = ParseColorRef(watermark.Get("color"));
    record.angle = watermark.IntegerOr("angle", 0);
    record.x = watermark.IntegerOr("x", 0);
    record.y = watermark.IntegerOr("y", 0);
    record.frame = Choice(watermark, "frame", {"none", "circle", "square"});
    record.transparent = watermark.IsSet("transparent");
    record.firstPageOnly = watermark.IsSet("first_page_only");
    record.repeat = watermark.IsSet("repeat");
}

}  // namespace

void AddWatermarks(DeviceSections& sections, const Node& watermarks) {
    sections.Begin("Watermark", watermarks);
    std::vector<ListItem> items;
    for (const Node& watermark : watermarks.Items({"$default"})) {
        watermark.ExpectFields({"name", "text", "font", "style", "size", "color", "angle", "x", "y", "frame",
                                "transparent", "first_page_only", "repeat"});
        if (items.size() == kMaxWatermarks) watermark.Fail("a model has at most 20 watermarks");
        ListItem& item =
            items.emplace_back(sections.MakeItem(watermark.Key(), watermark.Get("name").Text(), kMaxName, watermark));
        qpd::WatermarkItem record{.key = item.strings.key, .title = item.strings.text};
        // "WM_None" needs only a name: its record keeps the key and title and leaves the other
        // fields at their defaults.
        if (watermark.Key() != "WM_None") DescribeStamp(sections, watermark, record);
        // The record goes in only after DescribeStamp, which sets the fields that refer to the
        // stored strings.
        item.record = sections.Append(record);
    }
    sections.EndList(items, watermarks);
}

}  // namespace orbelis::qpdc
