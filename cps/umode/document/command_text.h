// How the entries of "PJL_StartCommand" are written. A list names other entries of its group, with commas between. A
// template is quoted like a C string, may hold placeholders "%s{...}", and may be followed by "/OMIT".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/commands/command_file.h"

namespace orbelis::render {

inline constexpr std::string_view kElementListEntry = "FeatureName";

/// The first entry whose name starts like this; null when there is none.
const JobCommandEntry* FindEntryByStart(std::span<const JobCommandEntry> entries, std::string_view start);

/// The texts of the entries that a list names, one after the other. Unknown names add nothing.
std::string JoinListedEntries(const JobCommandGroup& group, std::string_view listName);

struct UnquotedCommand {
    std::string command;
    bool omitWhenEmpty = false;  ///< whether an empty value cancels the command
};

UnquotedCommand UnquoteCommandText(std::string_view text);

struct TemplatePiece {
    std::string_view before;
    std::string_view placeholder;  ///< what stands between the braces
    bool closed;
};

/// Takes all up to the end of the next placeholder off the text. Nothing, with the text as it was, when there is no "%"
/// or the first one starts no placeholder.
std::optional<TemplatePiece> TakePlaceholder(std::string_view& text);

/// A placeholder's fields: SOURCE(NAME)REST.
struct PlaceholderCall {
    std::string_view source;
    std::string_view name;
    std::string_view rest;
};

std::optional<PlaceholderCall> SplitPlaceholder(std::string_view placeholder);

/// The number in a name or in an entered value. Each of the last ten characters is one place, and counts by its low
/// four bits unless they exceed 9: so a sign is passed over.
int ParseDecimalDigits(std::string_view text);

}  // namespace orbelis::render
