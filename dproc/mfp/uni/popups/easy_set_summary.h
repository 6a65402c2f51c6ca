// The summary of a favourite in the favourites editor: a strip with one tab for each document page, and a list view of
// three columns (Control, Value 1, Value 2) whose rows name a setting and give what the favourite sets it to.
//
// A summary is built from what applying the favourite would give, on a copy of its header that takes every group of
// its settings; the favourite itself is never changed. The row labels come from the model's data file, read anew each
// time the editor opens. The tab builders clear the list view and fill it again. UI thread, current model.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafile/sections.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/settings/easy_set.h"

namespace orbelis::ui {

// The tabs, by the parameter of their items.
enum class SummaryTab { Basic = 1, Layout, Finisher, Cover, WatermarksForms, Quality, Other };

// The labels of the rows by their keys.
class SummaryLabels {
public:
    // From the model's data file; none when it or its section cannot be read.
    static SummaryLabels Load();
    explicit SummaryLabels(std::vector<SectionText> rows = {}) : rows_(std::move(rows)) {}

    // The first of that key, whatever its case; empty for a key that has none.
    std::wstring_view Of(std::string_view key) const;

private:
    std::vector<SectionText> rows_;
};

// What the favourite sets, laid over `settings`, with all its lists. Nothing for a damaged favourite.
std::optional<SettingsBundle> BuildPresetSummaryRecord(HANDLE printer, const EasySetPreset& preset,
                                                       const DocDMode& settings, const FixSettingRecord& fixed);

// A tab's title as its page shows it, without the mnemonic: "&&" gives "&", and an ampersand at the end stays.
std::wstring WithoutMnemonics(std::wstring_view text);

// The tabs that the model has, in their order.
std::vector<SummaryTab> SummaryTabs();
void InitPresetSummaryTabs(HWND tabs);

// The columns, their titles from the editor's texts, the check pictures and full-row selection.
void InitPresetSummaryColumns(HWND list);

// Adds the rows of a tab to an empty list, one after the other.
class SummaryRows {
public:
    SummaryRows(HWND list, const SummaryLabels& labels) : list_(list), labels_(labels) {}

    // A row without a key has an empty label; a check row shows whether `checked`.
    SummaryRows& Row(std::string_view key, int indent = 0, std::optional<bool> checked = {});
    SummaryRows& Check(std::string_view key, bool checked, int indent = 0) { return Row(key, indent, checked); }

    // Of the row added last.
    SummaryRows& Value(std::wstring_view text, int column = 1);
    SummaryRows& Label(std::wstring_view text) { return Value(text, 0); }

    SummaryRows& Separator();

    // The columns fit their texts; separators are dashes in every column that has a text anywhere.
    void Finish(bool dashes);

private:
    HWND list_;
    const SummaryLabels& labels_;
    int count_ = 0;
};

// A tab builder's frame: the list begins empty and is drawn again, once, at the end.
class SummaryRedraw {
public:
    explicit SummaryRedraw(HWND list);
    ~SummaryRedraw();
    SummaryRedraw(const SummaryRedraw&) = delete;
    SummaryRedraw& operator=(const SummaryRedraw&) = delete;

private:
    HWND list_;
};

// The text of the option of this value in a list; empty when none has it.
std::wstring OptionText(OptionList options, int value);

// value / divisor with as many decimals as the divisor has zeros, less the trailing zeros; no point for a whole number.
// A divisor below 2 gives the whole part alone.
std::wstring FormatFraction(int value, int divisor);

// The paper and output paper of the settings, with their sizes where they are the user's. `context` gives the sheet's
// lists of papers.
std::pair<std::wstring, std::wstring> FormatSummaryPaperSizes(const PageContext* context, const DocDMode& settings);

// Each clears the list and shows the rows of its tab.
void ShowBasicTabSummary(const PageContext* context, HWND list, const SummaryLabels& labels,
                         const SettingsBundle& summary);
void ShowLayoutTabSummary(const PageContext* context, HWND list, const SummaryLabels& labels,
                          const SettingsBundle& summary);
void ShowFinisherTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary);
void ShowCoverTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary);
void ShowOtherTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary);
void ShowWatermarkFormsTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary);
// The profiles that a code above the model's own refers to are those of the sheet, and the favourite's own lists
// close the tab.
void ShowQualityTabSummary(const PageContext* context, HWND list, const SummaryLabels& labels,
                           const SettingsBundle& summary);

}  // namespace orbelis::ui
