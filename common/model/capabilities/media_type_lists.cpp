/*
 * Turns the model's option lists into the columns a dialog shows. Five columns start as copies of
 * lists in the capabilities, while the orientation column is made only from texts in the data
 * file. Entries with texts from the file go in after the copies, so they stand at the end. The
 * three column switches look at the capabilities alone, so a column can be filled and still be
 * off.
 */
#include "common/model/capabilities/media_type_lists.h"

#include <algorithm>
#include <type_traits>

#include "common/datafile/sections.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

using Column = std::vector<MediaTypeItem>;

// An empty list in the capabilities does not tell a missing section from one without items, so the
// file itself is asked for these.
constexpr std::string_view kSourceSections[] = {"OutPaperSize", "MediaType2", "MediaWeight", "MediaColor",
                                                "MediaPrePunched"};

MediaTypeItem MakeItem(std::string_view keyword, int value, std::wstring_view text) {
    // The inner braces fill the OptionRecord base and the last pair leaves szKeyword2 empty. Only
    // the text is cut to length here.
    return {{std::string(keyword), value, std::wstring(text.substr(0, kMaxOptionTextLength))}, {}};
}

template <class Entry>
Column CopyOf(const std::vector<Entry>& source) {
    Column column;
    for (const Entry& entry : source) {
        column.push_back(MakeItem(entry.szKeyword, entry.nValue, entry.szText));
        // The other entry types need no szName2, as this branch is not compiled for them.
        if constexpr (std::is_same_v<Entry, MediaTypeEntry>) {
            column.back().szKeyword2 = entry.szName2.substr(0, kMaxKeywordLength);
        }
    }
    return column;
}

/// Output sizes that are rules rather than paper.
bool IsComputedSize(const MediaTypeItem& size) {
    return size.szKeyword == "UsePaperSize" || size.szKeyword == "PaperSizeTwice" || size.szKeyword == "OutPaperAuto";
}

}  // namespace

std::optional<MediaTypeLists> BuildMediaTypeLists(const DataFileReader& file, const ModelCapabilities& capabilities) {
    for (const std::string_view section : kSourceSections) {
        if (!file.FindDataSection(section)) return std::nullopt;
    }
    MediaTypeLists lists{.size = CopyOf(capabilities.pOutPaperSizeList),
                         .orient = {},
                         .type = CopyOf(capabilities.pMediaTypeList),
                         .weight = CopyOf(capabilities.pMediaWeightList),
                         .color = CopyOf(capabilities.pMediaColorList),
                         .hole = CopyOf(capabilities.pMediaPrePunchedList)};
    // Works on the copy, so pOutPaperSizeList keeps these rules for its other users.
    std::erase_if(lists.size, IsComputedSize);

    const auto add = [&](Column& column, std::string_view section, std::string_view key, int value) {
        const std::wstring text = ReadItemText(file, section, key);
        // An item without text is dropped, so a column may lack its "unknown" entry and the
        // orientation column may be empty.
        if (!text.empty()) column.push_back(MakeItem(key, value, text));
    };
    add(lists.size, "MediaTypeList_Size", "MediaTypeList_Size_Unknown", kUnknownMediaValue);
    add(lists.orient, "MediaTypeList_Orient", "MediaTypeList_Portrait", kOrientationPortrait);
    add(lists.orient, "MediaTypeList_Orient", "MediaTypeList_Landscape", kOrientationLandscape);
    add(lists.orient, "MediaTypeList_Orient", "MediaTypeList_Orient_Unknown", kUnknownMediaValue);
    add(lists.type, "MediaTypeList_Type", "MediaTypeList_Type_Unknown", kUnknownMediaValue);
    add(lists.weight, "MediaTypeList_Weight", "MediaTypeList_Weight_Unknown", kUnknownMediaValue);
    add(lists.color, "MediaTypeList_Color", "MediaTypeList_Color_Unknown", kUnknownMediaValue);
    add(lists.hole, "MediaTypeList_Hole", "MediaTypeList_Hole_Unknown", kUnknownHoleValue);
    return lists;
}

// An nDlg_MediaType of 2 turns off the weight column alone; 3 turns off weight, color and hole
// together, whatever their flags say.
bool IsMediaWeightColumnOn(const ModelCapabilities& capabilities) {
    return capabilities.nDlg_MediaType != 2 && capabilities.nDlg_MediaType != 3 && capabilities.bMediaWeight;
}

bool IsMediaColorColumnOn(const ModelCapabilities& capabilities) {
    return capabilities.nDlg_MediaType != 3 && capabilities.bMediaColor;
}

bool IsMediaHoleColumnOn(const ModelCapabilities& capabilities) {
    return capabilities.nDlg_MediaType != 3 && capabilities.bMediaPrePunched;
}

}  // namespace orbelis
