#include "tools/qpdc/range_section.h"

#include <tuple>

namespace orbelis::qpdc {
namespace {

constexpr std::pair<std::string_view, qpd::LengthKind> kLengthFields[] = {
    {"characters", qpd::LengthKind::WideCharacters},
    {"bytes", qpd::LengthKind::AnsiBytes},
    {"utf8_bytes", qpd::LengthKind::Utf8Bytes},
};

/// These sections hold a SizePair where the others have unused words.
constexpr std::string_view kSizePairs[] = {"UserLongLengthPaper_Width", "UserLongLengthPaper_Length",
                                           "UserLargePaper_Width", "UserLargePaper_Length"};

std::pair<std::int32_t, std::int32_t> ParseBounds(const Node& node) {
    const std::string_view text = node.Text();
    const std::size_t dots = text.find("..");
    if (dots == text.npos) node.Fail("a range reads like '1..99'");
    const std::pair bounds{ParseInteger(text.substr(0, dots), node), ParseInteger(text.substr(dots + 2), node)};
    if (bounds.first > bounds.second) node.Fail("the range is empty");
    return bounds;
}

qpd::RangeRecord RecordOf(const Node& range) {
    qpd::RangeRecord record{.lengthKind = qpd::LengthKind::None, .minimum = qpd::kNoBound, .maximum = qpd::kNoBound};
    if (const Node* values = range.Find("values")) {
        std::tie(record.minimum, record.maximum) = ParseBounds(*values);
        record.defaultValue = range.IntegerOr("default", record.minimum);
        if (record.defaultValue < record.minimum || record.defaultValue > record.maximum) {
            range.Get("default").Fail("the default lies outside the range");
        }
    }
    for (const auto& [field, kind] : kLengthFields) {
        const Node* const length = range.Find(field);
        if (!length) continue;
        if (record.lengthKind != qpd::LengthKind::None) length->Fail("the length is already limited");
        record.lengthKind = kind;
        std::tie(record.minLength, record.maxLength) = ParseBounds(*length);
    }
    return record;
}

const Node* CharacterList(const Node& range, std::string_view mode, std::string_view characterClass) {
    const Node* const classes = range.Find(mode);
    if (!classes) return nullptr;
    classes->ExpectFields({"letters", "digits", "symbols", "double_byte"});
    return classes->Find(characterClass);
}

void AppendCharacterBlock(Block& block, const Node& range, std::string_view characterClass) {
    const Node* const allowed = CharacterList(range, "allow", characterClass);
    const Node* const forbidden = CharacterList(range, "forbid", characterClass);
    if (allowed && forbidden) forbidden->Fail("a class of characters is either allowed or forbidden");
    const Node* const list = allowed ? allowed : forbidden;
    if (!list) {
        block.Append(qpd::CharacterBlock{});
        return;
    }

    const auto append = [&](const auto& characters) {
        block.Append(qpd::CharacterBlock{allowed ? qpd::CharacterMode::Allow : qpd::CharacterMode::Forbid,
                                         static_cast<std::uint32_t>(characters.size())});
        block.AppendAll(characters);
    };
    if (characterClass == "symbols") {
        append(ToWide(list->Text(), qpd::kMaxStringLength, *list));
    } else if (characterClass == "double_byte" && !list->Text().empty()) {
        list->Fail("double-byte characters depend on the code page and cannot be listed");
    } else {
        append(CheckKeyword(list->Text(), qpd::kMaxStringLength, *list));
    }
}

void AppendChecks(Block& block, MessageTables& messages, const Node& range) {
    const auto number = [&](std::string_view field) { return messages.Number("MessageStr", range.Get(field)); };
    qpd::ValueCheck valueCheck{.mode = qpd::ValueMode::Filter};
    if (range.Find("message")) {
        valueCheck = {qpd::ValueMode::Message, number("caption"), number("message"), number("range_format"),
                      number(range.Find("inch_range_format") ? "inch_range_format" : "range_format")};
    }
    block.Append(valueCheck);

    qpd::LengthCheck lengthCheck{};
    if (range.Find("length_message")) {
        lengthCheck = {qpd::LengthMode::Check, number("caption"), number("length_message"), number("length_format")};
    }
    block.Append(lengthCheck);
}

}  // namespace

void AddRange(DeviceSections& sections, MessageTables& messages, const Node& range) {
    range.ExpectFields({"values", "default", "characters", "bytes", "utf8_bytes", "allow", "forbid", "caption",
                        "message", "range_format", "inch_range_format", "length_message", "length_format"});
    sections.Begin(range);
    const Offset record = sections.Append(RecordOf(range));
    if (std::ranges::count(kSizePairs, range.Key()) != 0) {
        qpd::SizePair pair;
        std::tie(pair.minimum, pair.maximum) = ParseBounds(range.Get("values"));
        sections.Overwrite(record, pair);
    }
    for (const char* characterClass : {"letters", "digits", "symbols", "double_byte"}) {
        AppendCharacterBlock(sections, range, characterClass);
    }
    AppendChecks(sections, messages, range);
}

}  // namespace orbelis::qpdc
