#include "dproc/mfp/uni/frame/sample_texts.h"

#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/messages.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxDateTimeSampleLength = 31;

std::wstring_view Enclosed(std::wstring_view sample) {
    return sample.size() < 2 ? sample : sample.substr(1, sample.size() - 2);
}

}  // namespace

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

std::wstring FormatDateTimeSample(std::wstring_view dateSample, std::wstring_view timeSample, bool withTime) {
    std::wstring text{Enclosed(dateSample)};
    if (withTime) text.append(L" ").append(Enclosed(timeSample));
    if (text.size() > kMaxDateTimeSampleLength) text.resize(kMaxDateTimeSampleLength);
    return text;
}

std::optional<std::wstring> FormatDateTimeSample(const ModelContext& model, const DateTimeFormat& format) {
    const OptionRecord* date = FindOptionByValue(model.options["DateFormatOptions"], format.wDateFormat);
    const OptionRecord* time = FindOptionByValue(model.options["TimeFormatOptions"], format.wTimeFormat);
    if (!date || !time) return std::nullopt;
    return FormatDateTimeSample(date->szText, time->szText, format.bTimeFormat != 0);
}

std::wstring FormatStartNumber(int32_t number, bool plain) {
    return plain ? Format(L"%d", number) : Format(L"%08d", number);
}

}  // namespace orbelis::ui
