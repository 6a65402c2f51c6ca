// The entries of the lists of ModelCapabilities that carry more than an OptionRecord does. Keywords
// hold at most 31 characters; lengths are in 0.1 mm.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/datafile/layout.h"
#include "common/model/option_table.h"

namespace orbelis {

struct NamedOption : OptionRecord {
    /// The print-schema name, which may start with a namespace macro; also the text of job commands.
    std::string szName;
};

/// What becomes of a staple or punch position when the binding edge does not allow it.
struct BindingEdgeRule {
    bool replaces = false;
    int refusalMessage = 0;  ///< In "CstMessageStr"
    int replacement = 0;
    int changeMessage = 0;  ///< In "ChgMessageStr"
};

struct FinishingEntry : NamedOption {
    std::array<BindingEdgeRule, 3> edgeRules{};  ///< For left, right and top binding.
};

/// Four flags, in the low bits, for each tray slot.
using SlotFlags = std::array<std::uint8_t, qpd::kTraySlots>;

struct MediaTypeEntry : NamedOption {
    std::string szName2;  ///< Keyword of the standard type on which this one is based, or empty.
    SlotFlags slotFlags{};
};

struct SelectColorEntry : OptionRecord {
    SlotFlags slotFlags{};
};

/// Its value is its position in the list.
struct ResolutionEntry : OptionRecord {
    std::uint16_t nHorizontal = 0;
    std::uint16_t nVertical = 0;
    std::uint16_t nThird = 0;
    std::uint16_t nColorDepth = 0;  ///< 1 or 24
    std::uint16_t nPlanes = 0;      ///< 4 or 8
};

struct TabPaperSizeEntry : OptionRecord {
    std::array<int, 3> sizes{};
};

/// Has no display text.
struct CollateEntry : OptionRecord {
    int nExtra = 0;
    std::string szNameA;
    std::string szNameB;
};

struct EasySetIconEntry : OptionRecord {
    std::int16_t nItemNumber = 0;
};

/// Its value is the paper code. The file's copies of the two texts are the texts themselves, and are not kept twice.
struct OutPaperSizeEntry : OptionRecord {
    std::wstring szText2;
    int nFeedDirection = 0;
    int bPrintPosition = 0;  ///< Not 0 when the print position can be chosen; kept as the file gives it.
};

/// The paper that a sheet folded once gives.
struct HalfPaperSize {
    bool complete = false;  ///< Whether it has a keyword, a code and a name.
    std::string szKeyword;
    int nValue = 0;
    int nWidth = 0;
    int nLength = 0;
    std::string szName;
    int hasDotSizes = 0;
    std::array<qpd::DotSize, qpd::kDotSets> dotSizes{};  ///< Only while hasDotSizes is set.
};

/// Each group of metrics comes with the flag that says whether the file gives it; a group that it does not give is
/// zero, and its flag is kept as the file has it.
struct PaperSizeEntry : OutPaperSizeEntry {
    std::string szName;  ///< The print-schema name; after a comma, the one for full bleed.
    int nWidth = 0;      ///< For "UserPaper" the least width, and so for the length.
    int nLength = 0;
    int hasDotSizes = 0;
    std::array<qpd::DotSize, qpd::kDotSets> dotSizes{};
    int hasAltSize = 0;
    std::array<int, 2> altSize{};
    int hasMargins = 0;
    qpd::Margins margins{};
    int hasDotMargins = 0;
    std::array<qpd::DotMargins, qpd::kDotSets> dotMargins{};
    int hasPointMargins = 0;
    qpd::Margins pointMargins{};
    HalfPaperSize half;
    std::vector<int> countries;  ///< Where this paper is the default.
};

}  // namespace orbelis
