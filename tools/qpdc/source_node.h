// The model sources as one tree whose nodes know where they were written. Every accessor checks
// the node's shape, and reports a mistake by throwing a SourceError that names file and place.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::qpdc {

/// what() reads "file:line:column: reason".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Names in the data files are told apart without regard to the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

class Node {
public:
    /// `file` only names the source in messages. An empty source gives an empty map.
    static Node Parse(const std::string& source, const std::string& file);

    enum class OnClash { Refuse, Override };
    /// Joins maps key by key and appends lists. An overriding `~` removes what it meets.
    void Merge(Node other, OnClash onClash);

    /// The key under which the node stands in its map.
    const std::string& Key() const { return key_; }

    bool IsMap() const { return shape_ == Shape::Map; }
    const std::string& Text() const;
    std::int32_t Integer() const;
    bool Flag() const;
    const std::vector<Node>& Elements() const;

    /// The entries of a map in source order, but for its `$` attributes, of which only those named
    /// may be present.
    auto Items(std::initializer_list<std::string_view> attributes = {}) const {
        CheckKeys(attributes, true);
        return children_ | std::views::filter([](const Node& child) { return !child.IsAttribute(); });
    }
    /// For a map that is a record: refuses any other field.
    void ExpectFields(std::initializer_list<std::string_view> fields) const { CheckKeys(fields, false); }
    const Node* Find(std::string_view key) const;
    const Node& Get(std::string_view key) const;

    std::string TextOr(std::string_view key, std::string fallback) const;
    std::int32_t IntegerOr(std::string_view key, std::int32_t fallback) const;
    /// False when the field is absent.
    bool IsSet(std::string_view key) const;

    std::string Place() const { return place_; }
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    friend class YamlImporter;
    enum class Shape { Null, Scalar, List, Map };

    bool IsAttribute() const { return key_.starts_with('$'); }
    void Expect(Shape shape, std::string_view description) const;
    void CheckKeys(std::initializer_list<std::string_view> known, bool attributesOnly) const;
    void MergeEntry(Node entry, OnClash onClash);

    Shape shape_ = Shape::Map;
    std::string key_;
    std::string place_;
    std::string text_;
    std::vector<Node> children_;
};

/// `text` is `origin`'s text, or a part of it or of its key.
std::int32_t ParseInteger(std::string_view text, const Node& origin);

}  // namespace orbelis::qpdc
