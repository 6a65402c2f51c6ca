/*
 * Turns YAML source into a tree of Node values and answers typed questions about it. Node::Parse
 * loads the text, and YamlImporter copies the result recursively, noting places, refusing
 * duplicate keys and resolving merge keys, so nothing of the YAML library outlives the call. Merge
 * then lays further trees over the first. The accessors rest on Expect, and a mistake in a node
 * ends in Fail, which puts the node's place before the reason.
 */
#include "tools/qpdc/source_node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace orbelis::qpdc {

class YamlImporter {
public:
    explicit YamlImporter(std::string file) : file_(std::move(file)) {}

    std::string PlaceOf(const YAML::Mark& mark) const {
        if (mark.is_null()) return file_;
        return file_ + ':' + std::to_string(mark.line + 1) + ':' + std::to_string(mark.column + 1);
    }

    Node Import(const YAML::Node& yaml, std::string key, const YAML::Mark& mark, int depth) const {
        Node node;
        node.key_ = std::move(key);
        node.place_ = PlaceOf(mark);
        // Aliases are followed as if their content stood in place, so an anchor within itself
        // would recurse without end. The root has depth 0, and whatever lies deeper than 16 stops
        // here.
        if (depth > kMaxDepth) node.Fail("an anchor contains itself");
        if (yaml.IsMap()) {
            ImportEntries(yaml, node, depth);
        } else if (yaml.IsSequence()) {
            node.shape_ = Node::Shape::List;
            for (const YAML::Node& element : yaml) {
                node.children_.push_back(Import(element, node.key_, element.Mark(), depth + 1));
            }
        } else {
            node.shape_ = yaml.IsScalar() ? Node::Shape::Scalar : Node::Shape::Null;
            node.text_ = yaml.Scalar();
        }
        return node;
    }

private:
    static constexpr int kMaxDepth = 16;

    void ImportEntries(const YAML::Node& yaml, Node& map, int depth) const {
        std::vector<Node> own;
        for (const auto& pair : yaml) {
            Node entry = Import(pair.second, pair.first.Scalar(), pair.first.Mark(), depth + 1);
            if (entry.key_.empty()) entry.Fail("a key is missing");
            if (entry.key_.starts_with('.')) continue;  // only holds an anchor
            const auto twin =
                std::ranges::find_if(own, [&](const Node& other) { return SameName(other.key_, entry.key_); });
            if (twin != own.end()) entry.Fail("'" + entry.key_ + "' is already given at " + twin->place_);
            own.push_back(std::move(entry));
        }

        // The YAML library leaves the merge key to its callers.
        if (const auto base = std::ranges::find(own, "<<", &Node::key_); base != own.end()) {
            // Inherited entries go in first, and own ones replace them whole and in place: a base
            // {a: 1, b: 2} with own b: 3 and c: 4 gives a: 1, b: 3, c: 4. The base has resolved
            // its own merge key by now, as Import finishes children before their parent. A list of
            // bases is refused.
            base->Expect(Node::Shape::Map, "a map");
            map.children_ = std::move(base->children_);
            own.erase(base);
        }
        for (Node& entry : own) {
            const auto inherited = std::ranges::find(map.children_, entry.key_, &Node::key_);
            if (inherited != map.children_.end()) {
                *inherited = std::move(entry);
            } else {
                map.children_.push_back(std::move(entry));
            }
        }
    }

    std::string file_;
};

bool SameName(std::string_view a, std::string_view b) {
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char may hold.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::int32_t ParseInteger(std::string_view text, const Node& origin) {
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars skips no blanks and takes no plus sign. The test of `stop` refuses a rest, as in
    // "12x"; `error` covers empty text and values beyond 32 bits.
    if (error != std::errc{} || stop != end) {
        origin.Fail("'" + std::string(text) + "' is not a whole number");
    }
    return value;
}

Node Node::Parse(const std::string& source, const std::string& file) {
    const YamlImporter importer(file);
    try {
        const YAML::Node yaml = YAML::Load(source);
        Node root = importer.Import(yaml, file, YAML::Mark::null_mark(), 0);
        // An empty source loads as Null. Its root becomes a map so that callers can search and
        // merge it like any other.
        if (root.shape_ == Shape::Null) root.shape_ = Shape::Map;
        root.Expect(Shape::Map, "a map");
        return root;
    } catch (const YAML::Exception& error) {
        throw SourceError(importer.PlaceOf(error.mark) + ": " + error.msg);
    }
}

void Node::Merge(Node other, OnClash onClash) {
    // Maps and lists join in either mode; OnClash decides only for the remaining pairs of shapes.
    // A refusal is reported at the newcomer's place and names the earlier one.
    if (shape_ == Shape::Map && other.shape_ == Shape::Map) {
        for (Node& entry : other.children_) MergeEntry(std::move(entry), onClash);
    } else if (shape_ == Shape::List && other.shape_ == Shape::List) {
        std::ranges::move(other.children_, std::back_inserter(children_));
    } else if (onClash == OnClash::Override) {
        *this = std::move(other);
    } else {
        other.Fail("'" + key_ + "' is already given at " + place_);
    }
}

void Node::MergeEntry(Node entry, OnClash onClash) {
    const auto twin =
        std::ranges::find_if(children_, [&](const Node& child) { return SameName(child.key_, entry.key_); });
    if (twin == children_.end()) {
        children_.push_back(std::move(entry));
    } else if (twin->key_ != entry.key_) {
        // Two spellings of one key are refused even when overriding, since Find compares exactly
        // and would see only one of them.
        entry.Fail("'" + entry.key_ + "' is spelt '" + twin->key_ + "' at " + twin->place_);
    } else if (entry.shape_ == Shape::Null && onClash == OnClash::Override) {
        children_.erase(twin);
    } else {
        twin->Merge(std::move(entry), onClash);
    }
}

const std::string& Node::Text() const {
    Expect(Shape::Scalar, "a text or a number");
    return text_;
}

std::int32_t Node::Integer() const {
    return ParseInteger(Text(), *this);
}

bool Node::Flag() const {
    if (Text() != "true" && Text() != "false") Fail("'" + key_ + "' must be true or false");
    return text_ == "true";
}

const std::vector<Node>& Node::Elements() const {
    Expect(Shape::List, "a list");
    return children_;
}

// The pointer leads into children_, so a later Merge on this node may leave it dangling.
const Node* Node::Find(std::string_view key) const {
    Expect(Shape::Map, "a map");
    const auto found = std::ranges::find(children_, key, &Node::key_);
    return found == children_.end() ? nullptr : &*found;
}

const Node& Node::Get(std::string_view key) const {
    const Node* const found = Find(key);
    if (!found) Fail("'" + key_ + "' needs '" + std::string(key) + "'");
    return *found;
}

std::string Node::TextOr(std::string_view key, std::string fallback) const {
    // The fallback is for an absent field only. One that is present without a value fails in Text,
    // as its shape is Null.
    const Node* const found = Find(key);
    return found ? found->Text() : fallback;
}

std::int32_t Node::IntegerOr(std::string_view key, std::int32_t fallback) const {
    const Node* const found = Find(key);
    return found ? found->Integer() : fallback;
}

bool Node::IsSet(std::string_view key) const {
    const Node* const found = Find(key);
    return found && found->Flag();
}

void Node::Fail(const std::string& reason) const {
    throw SourceError(place_ + ": " + reason);
}

void Node::Expect(Shape shape, std::string_view description) const {
    if (shape_ != shape) Fail("'" + key_ + "' must be " + std::string(description));
}

void Node::CheckKeys(std::initializer_list<std::string_view> known, bool attributesOnly) const {
    Expect(Shape::Map, "a map");
    for (const Node& child : children_) {
        // Items checks only the `$` keys and leaves the others free; ExpectFields checks them all.
        if (attributesOnly && !child.IsAttribute()) continue;
        if (std::ranges::find(known, child.key_) != known.end()) continue;
        std::string reason = "'" + child.key_ + "' is not known here";
        for (const std::string_view& name : known) {
            (reason += &name == known.begin() ? "; expected " : ", ") += name;
        }
        child.Fail(reason);
    }
}

}  // namespace orbelis::qpdc
