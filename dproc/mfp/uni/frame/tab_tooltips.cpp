#include "dproc/mfp/uni/frame/tab_tooltips.h"

#include <commctrl.h>

#include "common/datafile/sections.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/tooltips.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxLineLength = 256;
constexpr size_t kTextCapacity = 512;

struct TextBlockEntry {
    std::string_view titleSection;
    std::string_view titleKey;
    std::string_view textSection;
};

constexpr TextBlockEntry kTextBlocks[] = {
    {"Property_MT1", "Prop_MyTab1", "Tab_Prop_MyTab"},
    {"Property_1", "Prop_Basic", "Tab_Prop_Basic"},
    {"Property_2", "Prop_Layout", "Tab_Prop_Layout"},
    {"Property_12", "Prop_Finisher", "Tab_Prop_FinishingPage"},
    {"Property_3", "Prop_CoverPage", "Tab_Prop_CoverPage"},
    {"Property_4", "Prop_WatermarksForms", "Tab_Prop_WatermarksForms"},
    {"Property_6", "Prop_Quality", "Tab_Prop_Quality"},
    {"Property_Other", "Prop_Other", "Tab_Prop_Other"},
    {"Property_13", "Prop_Initialize", "Tab_Prop_Initialize"},
};

std::wstring GetTabTextBlock(const DataFileReader& file, std::wstring_view title) {
    const auto block = std::ranges::find(kTextBlocks, title, [&](const TextBlockEntry& entry) {
        return ReadItemText(file, entry.titleSection, entry.titleKey);
    });
    std::wstring text;
    if (block == std::end(kTextBlocks)) return text;
    for (const SectionText& line : ReadTextChain(file, block->textSection)) {
        if (!line.text.empty())
            AppendTextLine(text, BreakStaticLines(line.text.substr(0, kMaxLineLength)), kTextCapacity);
    }
    return text;
}

}  // namespace

void InitSheetTabTooltips(HWND page) {
    const HWND sheet = GetParent(page);
    const HWND tabs = PropSheet_GetTabControl(sheet);
    const auto& file = CurrentModel().dataFile;
    if (!tabs || !file || TabCtrl_GetToolTips(tabs)) return;

    // Goes with the sheet, which owns it.
    const HWND tooltip = CreateTooltipWindow(sheet).Detach();
    TabCtrl_SetToolTips(tabs, tooltip);
    for (int index = 0; index < TabCtrl_GetItemCount(tabs); ++index) {
        wchar_t title[kMaxLineLength]{};
        TCITEMW item{.mask = TCIF_TEXT, .pszText = title, .cchTextMax = kMaxLineLength};
        RECT area{};
        if (TabCtrl_GetItem(tabs, index, &item) && TabCtrl_GetItemRect(tabs, index, &area)) {
            SetTooltipTool(tooltip, tabs, index, area, GetTabTextBlock(*file, title));
        }
    }
}

}  // namespace orbelis::ui
