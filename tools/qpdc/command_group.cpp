#include "tools/qpdc/command_group.h"

#include <regex>
#include <set>
#include <sstream>

#include "tools/qpdc/feature_shorthand.h"
#include "tools/qpdc/field_text.h"

namespace orbelis::qpdc {
namespace {

constexpr std::size_t kMaxJoinedCommand = 2047;
constexpr std::string_view kOmitMark = "/OMIT";

struct Line {
    std::string text;  ///< With macros and escapes, without the enclosing quotes.
    bool opensOutermostElement;
};

std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::vector<Line> LinesOf(const std::string& xml) {
    std::vector<Line> lines;
    std::istringstream stream(xml);
    for (std::string line; std::getline(stream, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == line.npos) continue;
        const bool opens = line.starts_with('<') && !line.starts_with("</");
        lines.push_back({Escape(WithNamespaceMacros(line.substr(indent))), opens});
    }
    return lines;
}

/// Joins the lines of each outermost element, as far as they fit into one entry.
std::vector<Line> PiecesOf(const std::string& xml) {
    constexpr std::size_t kRoom = kMaxCommandText - 2 - kOmitMark.size();
    std::vector<Line> pieces;
    for (Line line : LinesOf(xml)) {
        // A line break next to a tag vanishes; any other is a blank.
        if (!line.text.starts_with('<') && !pieces.back().text.ends_with('>')) line.text.insert(0, " ");
        if (pieces.empty() || line.opensOutermostElement || pieces.back().text.size() + line.text.size() > kRoom) {
            pieces.push_back(std::move(line));
        } else {
            pieces.back().text += line.text;
        }
    }
    return pieces;
}

/// The start tag up to the end of its name attribute; empty for an element without one.
std::string ElementName(const std::string& text) {
    static const std::regex kNamedElement(R"(^<[^ >]+ name=\\"[^\\]+)");
    std::smatch match;
    return std::regex_search(text, match, kNamedElement) ? match.str() : "";
}

std::string TemplateName(std::string_view prefix, std::size_t index) {
    return std::string(prefix) + (index < 9 ? "0" : "") + std::to_string(index + 1);
}

void AppendToList(std::string& list, const std::string& name) {
    list += list.empty() ? name : ',' + name;
}

class GroupBuilder {
public:
    void AddCapabilities(const std::string& xml, const Node& source) {
        for (const Line& line : LinesOf(xml)) {
            const std::string name = TemplateName("PC_", capabilities_.size());
            if (line.opensOutermostElement) AppendToList(capabilityRemovals_, name);
            capabilities_.push_back({name, '"' + line.text + '"', &source});
        }
    }

    void AddCommand(std::string xml, const Node& source) {
        xml.erase(xml.find_last_not_of(" \n") + 1);
        const bool omitWhenEmpty = xml.ends_with(kOmitMark);
        if (omitWhenEmpty) xml.erase(xml.find_last_not_of(" \n", xml.size() - kOmitMark.size() - 1) + 1);

        const std::size_t first = templates_.size();
        for (const Line& piece : PiecesOf(xml)) AddTemplate(piece, source);
        // The library joins the pieces before it unquotes them.
        templates_[first].text.insert(0, 1, '"');
        (templates_.back().text += '"') += omitWhenEmpty ? kOmitMark : "";

        CommandText list{source.Key(), "", &source};
        std::size_t size = 0;
        for (const CommandText& piece : std::span(templates_).subspan(first)) {
            AppendToList(list.text, piece.name);
            size += piece.text.size();
        }
        if (size > kMaxJoinedCommand) {
            source.Fail("the command takes " + std::to_string(size) + " bytes; the limit is 2047");
        }
        lists_.push_back(std::move(list));
    }

    void AddVerbatim(const Node& source) { lists_.push_back({source.Key(), source.Text(), &source}); }

    std::vector<CommandText> Entries(const Node& group) const {
        std::string removals = capabilityRemovals_;
        if (!commandRemovals_.empty()) AppendToList(removals, commandRemovals_);
        std::vector<CommandText> entries{{"FeatureName", removals, &group}};
        if (const Node* highest = group.Find("$numbered_to")) {
            entries.push_back({"MAX", std::to_string(highest->Integer()), highest});
        }
        for (const auto* part : {&capabilities_, &templates_, &lists_}) {
            entries.insert(entries.end(), part->begin(), part->end());
        }
        // "PT_01" is what ends the capabilities.
        if (templates_.empty() && !capabilities_.empty()) {
            entries.insert(entries.end() - lists_.size(), {"PT_01", "\"\"", &group});
        }
        return entries;
    }

private:
    void AddTemplate(const Line& piece, const Node& source) {
        const std::string name = TemplateName("PT_", templates_.size());
        templates_.push_back({name, piece.text, &source});
        const std::string element = piece.opensOutermostElement ? ElementName(piece.text) : "";
        if (!element.empty() && removed_.insert(element).second) AppendToList(commandRemovals_, name);
    }

    std::vector<CommandText> capabilities_;
    std::vector<CommandText> templates_;
    std::vector<CommandText> lists_;
    std::string capabilityRemovals_;
    std::string commandRemovals_;
    std::set<std::string> removed_;
};

}  // namespace

std::vector<CommandText> StartCommandEntries(const Node& group) {
    GroupBuilder builder;
    FeatureShorthand shorthand(group);
    for (const Node& entry : group.Items({"$capabilities", "$numbered_to", "$feature", "$options"})) {
        if (const std::string xml = shorthand.Expand(entry); xml.starts_with('<')) {
            builder.AddCommand(xml, entry);
        } else {
            builder.AddVerbatim(entry);
        }
    }
    builder.AddCapabilities(group.TextOr("$capabilities", shorthand.Capabilities()), group);
    return builder.Entries(group);
}

}  // namespace orbelis::qpdc
