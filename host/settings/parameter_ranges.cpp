/*
 * Finds ticket parameters whose value lies outside the range that the capabilities define. One
 * collector turns either document into pairs of path and text; pairs from the capabilities are
 * gathered into one range per parameter, and pairs from the ticket are looked up there by local
 * name. Nothing is kept between calls, so each call parses its texts anew.
 */
#include "host/settings/parameter_ranges.h"

#include <map>
#include <optional>

#include "base/format.h"
#include "base/text.h"
#include "platform/xml_reader.h"

namespace orbelis::host {
namespace {

// Drops the namespace prefix, which may differ between documents: "psk:Copies" and "Copies" both
// give "Copies".
std::wstring LocalPart(std::wstring_view name) {
    const std::size_t colon = name.find(L':');
    return std::wstring(colon == name.npos ? name : name.substr(colon + 1));
}

// The text of each Value under an element with a name, keyed by the names of the elements around it, innermost last.
class ValueCollector final : public XmlHandler {
public:
    using Path = std::vector<std::wstring>;

    void StartElement(const XmlElement& element) override {
        std::wstring name;
        for (const XmlAttribute& attribute : element.attributes) {
            if (attribute.name == L"name") name = LocalPart(attribute.value);
        }
        open_.push_back({std::wstring(element.localName), std::move(name)});
        text_.clear();
    }

    // A parser may deliver one text in several pieces, so they are joined until the element ends.
    void Characters(std::wstring_view text) override { text_ += text; }

    void EndElement() override {
        // A Value of 400 in a Property named "psf:MaxValue" in a ParameterDef named "psk:Scale"
        // gives the path "ParameterDef:Scale", "Property:MaxValue" and the text "400". Elements
        // without a name, such as Value itself, add nothing to the path.
        if (open_.back().first == L"Value") {
            Path path;
            for (const auto& [kind, name] : open_) {
                if (!name.empty()) path.push_back(kind + L":" + name);
            }
            values.emplace_back(std::move(path), std::wstring(Trim(std::wstring_view(text_))));
        }
        open_.pop_back();
        text_.clear();
    }

    std::vector<std::pair<Path, std::wstring>> values;

private:
    std::vector<std::pair<std::wstring, std::wstring>> open_;  // kind and name
    std::wstring text_;
};

std::vector<std::pair<ValueCollector::Path, std::wstring>> ValuesOf(std::string_view xml) {
    ValueCollector collector;
    ParseXml(xml, collector);
    return std::move(collector.values);
}

struct Range {
    std::optional<int> least, greatest, shortest, longest;
};

std::map<std::wstring, Range> RangesOf(std::string_view capabilities) {
    std::map<std::wstring, Range> ranges;
    for (const auto& [path, text] : ValuesOf(capabilities)) {
        // Only properties directly under a parameter's definition count, ignoring unnamed elements
        // between them; 13 is the length of "ParameterDef:".
        if (path.size() < 2 || !path[path.size() - 2].starts_with(L"ParameterDef:")) continue;
        Range& range = ranges[path[path.size() - 2].substr(13)];
        const std::wstring& property = path.back();
        if (property == L"Property:MinValue") range.least = ParseInt(text);
        if (property == L"Property:MaxValue") range.greatest = ParseInt(text);
        if (property == L"Property:MinLength") range.shortest = ParseInt(text);
        if (property == L"Property:MaxLength") range.longest = ParseInt(text);
    }
    return ranges;
}

std::optional<RangeFault> FaultOf(const Range& range, const std::wstring& parameter, const std::wstring& text) {
    const auto& [least, greatest, shortest, longest] = range;
    // A number is checked only when both ends are known, and both are allowed: from 25 to 400, 400
    // passes, while 401 and a text that is no number are faults. Otherwise the length is checked
    // if a greatest one is defined.
    if (least && greatest) {
        const auto number = ParseInt(text);
        if (!number || *number < *least || *number > *greatest)
            return RangeFault{parameter, text, Format(L"from %d to %d", *least, *greatest)};
    } else if (longest) {
        const auto length = static_cast<int>(text.size());
        if (length > *longest || length < shortest.value_or(0))
            return RangeFault{parameter, text, Format(L"of at most %d characters", *longest)};
    }
    return std::nullopt;
}

}  // namespace

std::map<std::wstring, std::wstring> ParameterValues(std::string_view ticket) {
    std::map<std::wstring, std::wstring> values;
    for (auto& [path, text] : ValuesOf(ticket)) {
        // If a parameter occurs twice, the later value stays; 14 is the length of
        // "ParameterInit:".
        if (!path.empty() && path.back().starts_with(L"ParameterInit:")) values[path.back().substr(14)] = text;
    }
    return values;
}

std::vector<RangeFault> ParametersOutOfRange(std::string_view ticket, std::string_view capabilities) {
    const std::map<std::wstring, Range> ranges = RangesOf(capabilities);
    std::vector<RangeFault> faults;
    for (const auto& [path, text] : ValuesOf(ticket)) {
        if (path.empty() || !path.back().starts_with(L"ParameterInit:")) continue;
        const std::wstring parameter = path.back().substr(14);
        const auto range = ranges.find(parameter);
        // A parameter that the capabilities do not define has nothing to be measured against.
        if (range == ranges.end()) continue;
        if (auto fault = FaultOf(range->second, parameter, text)) faults.push_back(std::move(*fault));
    }
    return faults;
}

std::optional<RangeFault> ValueOutOfRange(std::string_view capabilities, const std::wstring& parameter,
                                          const std::wstring& value) {
    const std::map<std::wstring, Range> ranges = RangesOf(capabilities);
    const auto range = ranges.find(parameter);
    // No fault can also mean that the parameter has no known range.
    return range == ranges.end() ? std::nullopt : FaultOf(range->second, parameter, value);
}

}  // namespace orbelis::host
