#include "common/stores/inter_sheet_store.h"

#include <cstring>

#include "base/format.h"
#include "base/text.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/model/model_context.h"

namespace orbelis {
namespace {

constexpr wchar_t kName[] = L"InterSheetListName";
constexpr wchar_t kCount[] = L"ISPageListNum";
constexpr wchar_t kTabPaper[] = L"TabSettingData";

constexpr int kMostSpace = 50;  // mm, above and below
constexpr int kMostGap = 20;    // mm

/// What the model cannot print, such as the zeros of a list that was stored without its tab stock, takes the model's
/// own values: a tab count of 0 would leave the tabs without numbers, and the tab filter drops all tabs of a count or
/// a gap outside its range.
void FitTabPaper(TabPaperSettings& tab) {
    const ModelContext& model = CurrentModel();
    if (!model.pCapabilities) return;
    const TabPaperSettings& own = model.tabPaperDefaults;
    const auto fit = [](int32_t& value, int least, int most, int32_t fallback) {
        if (value < least || value > most) value = fallback;
    };
    if (std::ranges::none_of(model.pCapabilities->pTabPaperPaperSizeList,
                             [&](const OptionRecord& size) { return size.nValue == tab.nPaperSize; })) {
        tab.nPaperSize = own.nPaperSize;
        tab.sizPaper = own.sizPaper;
        tab.ofsHorzTab = own.ofsHorzTab;
    }
    fit(tab.nNumberOfTab, 1, kMostTabs, own.nNumberOfTab);
    fit(tab.nSpaceAbove, 0, kMostSpace, own.nSpaceAbove);
    fit(tab.nSpaceBelow, 0, kMostSpace, own.nSpaceBelow);
    fit(tab.nGap, 0, kMostGap, own.nGap);
}

std::wstring PageName(size_t index) {
    return Format(L"ISPageListData%u", index + 1);
}

// Reading a list that was never stored finds no key, and leaves none behind. An account that is not named in full
// is no account: the list is the calling user's.
RegistryKey OpenInterSheetListKey(HANDLE printer, int number, const Account* account, KeyMode mode) {
    return UserKeyPath(printer).OpenAs(account, mode, Format(L"InterSheetList%d", number));
}

}  // namespace

InterSheetList LoadInterSheetList(HANDLE printer, int number, const Account* account) {
    const RegistryKey key = OpenInterSheetListKey(printer, number, account, KeyMode::Read);
    InterSheetList list;
    if (!CopyText(list.InterSheetListName, key.Read(kName).AsText().value_or(L"")))
        CopyText(list.InterSheetListName, L"");
    const size_t count = std::min<size_t>(key.Read(kCount).AsDword().value_or(0), kMaxPageEntries);
    while (list.pages.size() < count) {
        const auto page = key.Read(PageName(list.pages.size())).AsPadded<ISPerPage>();
        if (!page) break;
        list.pages.push_back(*page);
    }
    list.TabPaper = key.Read(kTabPaper).AsPadded<TabPaperSettings>().value_or(TabPaperSettings());
    NormalizeInterSheetList(list);
    return list;
}

InterSheetList ReadStoredInterSheetList(HANDLE printer, int number) {
    const RegistryKey key = OpenInterSheetListKey(printer, number, nullptr, KeyMode::Read);
    InterSheetList list;
    const size_t count = std::min<size_t>(key.Read(kCount).AsDword().value_or(0), kMaxPageEntries);
    ISPerPage zeroed;
    std::memset(static_cast<void*>(&zeroed), 0, sizeof zeroed);  // as stored bytes, not the defaults of a new page
    for (size_t index = 0; index < count; ++index) {
        ISPerPage& page = list.pages.emplace_back(key.Read(PageName(index)).AsPadded<ISPerPage>().value_or(zeroed));
        Terminate(page.szPageNumber, page.TabText.szText, page.TabText.szFontName);
    }
    list.TabPaper = key.Read(kTabPaper).AsPadded<TabPaperSettings>().value_or(TabPaperSettings{});
    return list;
}

bool SaveInterSheetList(HANDLE printer, int number, const InterSheetList& list, const Account* account) {
    const RegistryKey key = OpenInterSheetListKey(printer, number, account, KeyMode::Create);
    bool written = key.Write(kName, StoredValue::Text(TextOf(list.InterSheetListName)));
    for (size_t i = 0; written && i < list.pages.size(); ++i) {
        written = key.Write(PageName(i), StoredValue::Binary(BytesOfRecord(list.pages[i])));
    }
    return written && key.Write(kCount, StoredValue::Dword(list.pages.size())) &&
           key.Write(kTabPaper, StoredValue::Binary(BytesOfRecord(list.TabPaper)));
}

bool InitInterSheetListRecord(InterSheetList& list, int number) {
    if (list.InterSheetListName[0] != 0) return false;
    const ModelContext& model = CurrentModel();
    if (const OptionRecord* slot = FindOptionByValue(model.options["PerPageListSlots"], number)) {
        CopyText(list.InterSheetListName, slot->szText);
    }
    list.TabPaper = model.tabPaperDefaults;
    return true;
}

void NormalizeInterSheetList(InterSheetList& list) {
    list.pages.resize(std::min(list.pages.size(), kMaxPageEntries));
    std::vector<ISPerPage*> rows;
    for (ISPerPage& page : list.pages) {
        Terminate(page.szPageNumber, page.TabText.szText, page.TabText.szFontName);
        rows.push_back(&page);
    }
    std::ranges::stable_sort(rows, {}, [](const ISPerPage* page) { return page->nIndex; });
    for (size_t row = 0; row < rows.size(); ++row) rows[row]->nIndex = static_cast<int32_t>(row + 1);
    FitTabPaper(list.TabPaper);
}

}  // namespace orbelis
