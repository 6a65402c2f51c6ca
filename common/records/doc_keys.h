// The settings keys of DocDMode: the one list of its named fields, in the order in which a settings file holds them.
#pragma once

#include <span>
#include <string_view>

#include "common/records/doc_dmode.h"

namespace orbelis {

/// When a settings file or a preset carries a key.
enum class KeyCondition : uint8_t {
    Always,
    PresetOnly,
    FileOnly,
    // Always written; read as the preset's switches and the fixed settings allow.
    ReadWithPaper,
    ReadWithCopies,
    ReadWithPaperTypes,
    ReadUnlessColorFixed,
    MediaTypeRule,
    // Always read; written as 0 while the protection is a password copy.
    CopyProtectRule,
    // By UI variant, in both directions.
    ImageShiftType1,
    NotImageShiftType1,
    CoverType1,
    NotCoverType1,
    ColorAdjustType1,
    NotColorAdjustType1,
    ColorAdjustType2,  // not the type 1 variant, and the model's colour adjustment is of type 2
};

struct DocKey {
    std::string_view name;
    DocField field;
    KeyCondition condition;
};

/// Arrays appear entry by entry: "PTInfoEach[0].szKey", "SubTTFontName[26]".
std::span<const DocKey> DocKeys();

/// Null for an unknown name. Case matters.
const DocKey* FindDocKey(std::string_view name);

}  // namespace orbelis
