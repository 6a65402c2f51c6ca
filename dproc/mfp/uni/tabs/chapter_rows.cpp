/*
 * Pairs a check box with a list of page numbers and guards that list at three moments.
 * LimitChapterPages caps its length in characters when the page opens, OnPagesTyped cuts it by
 * ANSI bytes at each edit, and NormalizePages parses it at validation and writes the tidied form
 * back. MaxChapters gives the first and the last the same limit on the count.
 */
#include "dproc/mfp/uni/tabs/chapter_rows.h"

#include <windowsx.h>

#include <algorithm>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/page_ranges.h"
#include "generated/text_ids.h"
#include "resources/dialogs/layout.h"

namespace orbelis::ui {
namespace {

constexpr uint32_t kHighestPage = 9999;
constexpr int kCharactersPerChapter = 5;
constexpr int kLeastTextLimit = 160;
constexpr size_t kMaxAnsiBytes = 511;

// Counts from 31 to 99 are taken as they are; 0, 30 or 100 all give 30.
int MaxChapters(Dialog& page) {
    constexpr int kUsual = 30;
    constexpr int kGreatest = 99;
    const int count = page.Capabilities().nChapterMaxCnt;
    return count > kUsual && count <= kGreatest ? count : kUsual;
}

void OnPagesTyped(Dialog& page) {
    const HWND edit = page.Control(IDC_CHAPTER_PAGES);
    const std::wstring text = WindowText(edit);
    const std::wstring cut(CutToAnsiBytes(text, kMaxAnsiBytes));
    // Setting the text moves the caret to the start, so the selection is read first and put back,
    // and text that fits is left alone.
    if (cut != text) {
        const DWORD selection = Edit_GetSel(edit);
        SetWindowTextW(edit, cut.c_str());
        Edit_SetSel(edit, LOWORD(selection), HIWORD(selection));
    }
    page.Change(IDC_CHAPTER_PAGES);
}

bool Refuse(Dialog& page, int message, std::initializer_list<FormatArgument> arguments = {}) {
    ShowMessageBoxById(page.Window(), kMessageInputErrorCaption, kMessageEntryUnusable, message, MB_ICONWARNING,
                       arguments);
    return false;
}

bool NormalizePages(Dialog& page) {
    const std::wstring typed = DlgItemText(page.Window(), IDC_CHAPTER_PAGES);
    if (typed.empty()) return Refuse(page, kMessagePagesMissing);
    const auto [result, text] = NormalizePageRangeText(typed, {kHighestPage, static_cast<uint32_t>(MaxChapters(page))});
    switch (result) {
        using enum PageRangeResult;
        case Good: break;
        // Here the text returned fills in the message instead of going back into the field.
        case Overlap: return Refuse(page, kMessagePagesRepeated, {text.c_str()});
        case PageTooHigh: return Refuse(page, kMessagePageTooHigh);
        case TooManyPages: return Refuse(page, kMessagePageCountLimit, {MaxChapters(page)});
        default: return Refuse(page, kMessagePagesMalformed);
    }
    if (text != typed) SetDlgText(page.Window(), IDC_CHAPTER_PAGES, text);
    return true;
}

}  // namespace

Rows ChapterRows() {
    return {
        Check(IDC_CHAPTERS, "Chapter", DOC_FIELD(bChapterMode)).StopIcon(IDC_CHAPTERS_STOP).Help(2500),
        TextEdit(IDC_CHAPTER_PAGES, "ChapterText", DOC_FIELD(szChapterPage))
            .Label(IDC_CHAPTER_PAGES_LABEL)
            .EnabledIf(IsOn(DOC_FIELD(bChapterMode)))
            .OnEdit(OnPagesTyped)
            .Validate(NormalizePages)
            .Help(2500),
    };
}

void LimitChapterPages(Dialog& page) {
    // 30 chapters need 5 * 30 = 150 characters, so the floor of 160 holds; 99 chapters get 495.
    Edit_LimitText(page.Control(IDC_CHAPTER_PAGES),
                   std::max(kLeastTextLimit, kCharactersPerChapter * MaxChapters(page)));
}

}  // namespace orbelis::ui
