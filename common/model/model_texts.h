// The wording of a model: dialog texts, numbered messages and single texts.
//
// All of it comes from the data file, so that one library serves every model and language. A text
// that the file does not give is empty, or keeps the English default shown here.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace orbelis {

/// The texts of one page or popup by key, letter case ignored.
/// Keyed by name, so every control that names a key shows its text, where a table with an entry for each control would
/// give it to the first entry of the key only: two controls of one dialog that share a key are meant to read alike.
class DialogTexts {
public:
    static constexpr size_t kMaxLength = 63;

    const std::wstring& operator[](std::string_view key) const;
    void Set(std::string_view key, std::wstring_view text);

private:
    std::map<std::string, std::wstring, LessNoCase> texts_;
};

/// The texts of all pages and popups by data-file section: dialogs["Property_1"]["PaperSize"].
class DialogTextTables {
public:
    const DialogTexts& operator[](std::string_view section) const;
    DialogTexts& Add(std::string_view section);

private:
    std::map<std::string, DialogTexts, LessNoCase> dialogs_;
};

/// Numbered texts as the data file has them: a line break is still a backslash and an "n".
class MessageStrTable {
public:
    static constexpr int kSlotCount = 1000;
    static constexpr size_t kMaxLength = 289;

    const std::wstring& operator[](int number) const;
    /// A number outside the table is dropped.
    void Set(int number, std::wstring_view text);

private:
    std::map<int, std::wstring> texts_;
};

/// A column title of a list view, a tab or a label of a drawing.
struct ListColumnEntry {
    std::wstring szTitle;
    std::string_view szKey;
    int nColumn = 0;  ///< per-page list only: what the column shows
};

using ListColumns = std::vector<ListColumnEntry>;

struct ModelTexts {
    ModelTexts();

    DialogTextTables dialogs;

    MessageStrTable MessageStr;     ///< general messages
    MessageStrTable ChgMessageStr;  ///< a constraint changes a setting
    MessageStrTable CstMessageStr;  ///< a constraint refuses a setting
    MessageStrTable ToolChipStr;    ///< tooltips
    MessageStrTable ViewTipsStr;    ///< tips of the printer view
    MessageStrTable HintStr;        ///< hints of the pages

    std::wstring szUntitled = L"Untitled";
    std::wstring szDefaultName = L"Default";
    std::wstring szNotUsedText = L"<Not use>";
    std::wstring szVersionTitle = L"Version";
    std::wstring szNoneText = L"<None>";   ///< no overlay form
    std::wstring szNoneText2 = L"<None>";  ///< no watermark
    std::wstring szSide2Suffix = L"(Side2)";
    std::wstring szPageNumPreview;
    std::wstring szImportFormTitle = L"Import Overlay Form File";
    std::wstring szCreateFormTitle = L"Create New Overlay Form File";
    std::array<std::wstring, 3> aszNoticeTexts;
    std::array<std::wstring, 6> aszPerPageViewTexts;
    std::array<std::wstring, 9> aszOverlayInfoLabels;
    std::array<std::wstring, 8> aszOverlayPageLabels;

    static constexpr std::wstring_view szSettingsFileExt = L"QSF";
    static constexpr std::wstring_view szFormFileExt = L"QFO";
    static constexpr std::wstring_view szFormFileFilter = L"Form file(*.QFO)|*.QFO||";
    static constexpr std::array<std::wstring_view, 4> aszOverlayInfoValues = {L"Portrait", L"Landscape", L"Grayscale",
                                                                              L"Color"};

    ListColumns PerPageListColumns;
    ListColumns TabPaperViewLabels;
    ListColumns OverlayFormColumns;
    ListColumns ProfileKindColumns;
    ListColumns ProfileListColumns;
    ListColumns ColorAdjustTabs;
    ListColumns MediaTypeListColumns;
    ListColumns CustomMediaListColumns;
};

}  // namespace orbelis
