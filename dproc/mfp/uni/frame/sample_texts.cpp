#include "dproc/mfp/uni/frame/sample_texts.h"

#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/messages.h"

namespace orbelis::ui {

std::wstring FormatPageNumberText(const DocDMode& settings) {
    enum Style { kOfTotal = 1, kBare, kBetweenDashes, kAfterChapter };
    const int number = settings.DateTimePageNo.nPN_StartNum;
    const int chapter = settings.DateTimePageNo.nPN_ChapterNum;
    switch (settings.DateTimePageNo.bPN_PageNumFormat) {
        case kOfTotal: return Format(L"%d/%s", number, CurrentModel().texts.szPageNumPreview.c_str());
        case kBare: return Format(L"%d", number);
        case kBetweenDashes: return Format(L"-%d-", number);
        case kAfterChapter: return Format(L"%d-%d", chapter, number);
        default: return Format(L"P%d", number);
    }
}

std::wstring FormatValueText(const std::wstring& format, int value, bool isSigned) {
    return FormatOrKeep(!format.empty() ? format : isSigned ? L"%d" : L"+%d", {value});
}

}  // namespace orbelis::ui
