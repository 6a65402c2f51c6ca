/*
 * Collects the names that message keys carry and writes them out as C++ constants. Add parses a
 * key, returns its number and records the name under its table, so that calls for several models
 * share one set of names. Header prints what has been gathered so far, so it belongs after the
 * last Add.
 */
#include "tools/qpdc/text_ids.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace orbelis::qpdc {
namespace {

/// The tables in the order that the driver fills them, with the prefix of their names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPrefixes{{
    {"MessageStr", "kMessage"},
    {"ChgMessageStr", "kChangeMessage"},
    {"CstMessageStr", "kRefusalMessage"},
    {"ToolChipStr", "kTip"},
    {"ViewTipsStr", "kViewTip"},
    {"HintStr", "kHint"},
}};

bool IsName(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

int TextIds::Add(const std::string& table, const Node& message) {
    const std::string& key = message.Key();
    const size_t blank = key.find(' ');
    const int number = ParseInteger(std::string_view(key).substr(0, blank), message);
    if (blank == std::string::npos) return number;

    const std::string name = key.substr(blank + 1);
    if (!IsName(name)) message.Fail("'" + name + "' is no name: a capital letter, then letters and digits");
    auto& names = tables_[table];
    // The pairing is checked in both directions. After "5 DeleteCaption", a key "7 DeleteCaption"
    // fails in this loop, and "5 Other" fails after try_emplace below. The same pair from another
    // model passes both and keeps the first place.
    for (const auto& [other, named] : names) {
        if (named.name == name && other != number) {
            message.Fail("'" + name + "' names message " + std::to_string(other) + " at " + named.place);
        }
    }
    const auto [found, added] = names.try_emplace(number, Named{name, message.Place()});
    if (!added && found->second.name != name) {
        message.Fail("message " + std::to_string(number) + " is named '" + found->second.name + "' at " +
                     found->second.place);
    }
    return number;
}

std::string TextIds::Header() const {
    std::string header =
        "// The numbers of the models' texts that the driver's code asks for by name, as the keys of the model "
        "sources\n"
        "// name them. Written by qpdc from models/.\n"
        "#pragma once\n\n"
        "namespace orbelis {\n";
    // The order comes from kPrefixes and, within a table, from the map's ascending numbers, so the
    // order of the Add calls does not show. "5 DeleteCaption" in MessageStr becomes
    // kMessageDeleteCaption = 5.
    for (const auto& [table, prefix] : kPrefixes) {
        const auto names = tables_.find(std::string(table));
        if (names == tables_.end()) continue;
        header += "\n// " + std::string(table) + "\n";
        for (const auto& [number, named] : names->second) {
            header +=
                "inline constexpr int " + std::string(prefix) + named.name + " = " + std::to_string(number) + ";\n";
        }
    }
    return header + "\n}  // namespace orbelis\n";
}

}  // namespace orbelis::qpdc
