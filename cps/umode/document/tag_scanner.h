// Steps through the tags of text that a DOM document gave out, and which is therefore well-formed. On any other text it
// merely ends early. Views point into the text.
#pragma once

#include <optional>
#include <string_view>

namespace orbelis::render {

struct Tag {
    enum class Kind { Start, End, Empty };

    Kind kind;
    std::size_t begin;  ///< of the "<"
    std::size_t end;    ///< behind the ">"
    std::wstring_view name;
    std::wstring_view attributes;
};

/// The first tag at or behind `position`, leaving out comments, character data and processing instructions.
std::optional<Tag> NextTag(std::wstring_view text, std::size_t position);

/// Where the element that this start tag or empty tag opens ends.
std::size_t EndOfElement(std::wstring_view text, const Tag& opening);

struct Attribute {
    std::wstring_view name;
    std::wstring_view value;  ///< with its references as they stand
};

/// Takes the first attribute off a tag's attributes.
std::optional<Attribute> TakeAttribute(std::wstring_view& attributes);

}  // namespace orbelis::render
