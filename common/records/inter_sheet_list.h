// The per-page settings of a document: ten lists for each user and printer, of which CoverMFP.nPerPageList names one.
// Entries and the tab-paper block are stored byte for byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/records/doc_dmode_groups.h"
#include "common/records/option_values.h"

namespace orbelis {

inline constexpr int kInterSheetListCount = 10;  // numbered from 1
inline constexpr size_t kMaxPageEntries = 256;
inline constexpr int kUsualPageEntries = 20;

/// How many entries a list may hold, from the model's stated count: the popup offers no more than the job can take.
constexpr int PageEntryLimit(int stated) {
    return stated > 0 && stated <= static_cast<int>(kMaxPageEntries) ? stated : kUsualPageEntries;
}

/// ISPerPage::nPrintType
inline constexpr int kPageBlank = 0;
inline constexpr int kPageOneSided = 1;
inline constexpr int kPageTwoSided = 2;
inline constexpr int kPageAsBody = 3;
inline constexpr int kPageBlankFirst = 4;  // only with the page text "1"

/// ISPerPage::nStaple and nHolePunch
inline constexpr int kFinishAsBody = 255;

/// TabPaperSettings::nNumberOfTab: the most tabs that a stock can have.
inline constexpr int kMostTabs = 15;

#pragma pack(push, 1)
struct TabTextSettings {
    wchar_t szText[193] = {};  // lines end with CR LF
    int32_t nTabPos = 0;       // from 1; 0 continues after the previous tab
    int32_t nOrient = 0;       // normal, flipped, vertical
    int32_t nPositionV = 1;    // top, centre, bottom
    int32_t nPositionH = 1;    // left, centre, right
    wchar_t szFontName[32] = L"Arial";
    int32_t nStyle = 0;   // regular, bold, italic, both
    int32_t dwSize = 12;  // points
    int32_t nRealTabPos = 1;
    uint32_t TextColor = 0;  // a COLORREF
};

/// How one set of pages is printed.
struct ISPerPage {
    wchar_t szPageNumber[33] = {};  // such as "1,5-6"
    int32_t nPrintType = kPageBlank;
    int32_t nPaperSource = kTraySameAsBody;
    int16_t nStaple = kFinishAsBody;
    int16_t nHolePunch = kFinishAsBody;
    int32_t fgStapleEnd = 0;
    int32_t fgUseTabPaper = 0;
    TabTextSettings TabText;
    int32_t nIndex = 0;  // the row in which it is shown, from 1
    int16_t nInsertPageNum = 1;
    int16_t fgConflict = 0;  // with a constraint
    int16_t fgDeclined = 0;  // the user refused the change that would end the conflict
};

/// The tab stock of a list.
struct TabPaperSettings {
    int32_t nPaperSize;
    Size32 sizPaper;     // 0.1 mm
    int32_t ofsHorzTab;  // 0.1 mm
    int32_t nNumberOfTab;
    int32_t nSpaceAbove, nSpaceBelow, nGap;  // mm
    int32_t nTextPosition;
};
#pragma pack(pop)

static_assert(sizeof(TabTextSettings) == 482);
static_assert(sizeof(ISPerPage) == 578 && offsetof(ISPerPage, TabText) == 86);
static_assert(sizeof(TabPaperSettings) == 36);

struct InterSheetList {
    wchar_t InterSheetListName[17] = {};
    std::vector<ISPerPage> pages;
    TabPaperSettings TabPaper{};
};

/// Whether an entry asks for a tab sheet; with `withText`, for one that has a text.
inline bool HasMarkedInterSheetPage(const InterSheetList& list, bool withText) {
    return std::ranges::any_of(list.pages, [&](const ISPerPage& page) {
        return page.fgUseTabPaper != 0 && (!withText || page.TabText.szText[0] != 0);
    });
}

}  // namespace orbelis
