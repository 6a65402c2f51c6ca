#include "cpsui/normal/plugin/job/job_notice.h"

#include <algorithm>

#include "common/model/ui_variants.h"
#include "common/stores/user_switches.h"
#include "cpsui/normal/plugin/job/answer.h"
#include "platform/host_process.h"

namespace orbelis::plugin {
namespace {

constexpr int kExcelJobMessage = 205;
constexpr int kWhiteBackgroundMessage = 206;
constexpr int kOpeningMessage = 602;
constexpr int kClosingMessage = 603;

/// A model that has the notice has all of these.
constexpr int kNoticeMessages[] = {201,
                                   202,
                                   203,
                                   204,
                                   kExcelJobMessage,
                                   kWhiteBackgroundMessage,
                                   207,
                                   208,
                                   209,
                                   210,
                                   kJobCaptionMessage,
                                   kOpeningMessage,
                                   kClosingMessage};

}  // namespace

std::wstring JobStartNoticeText(const BoundPrinter& printer, const DocDMode& settings) {
    if (!printer.devOption.DisplayConstMsg || !IsUiVariantKey("OTHERTAB_ENABLE")) return {};
    if (std::ranges::any_of(kNoticeMessages, [](int number) { return JobMessage(number).empty(); })) return {};
    std::wstring features;
    if (GetExcelJobCtrl(printer.handle)) features += JobMessage(kExcelJobMessage) + L'\n';
    if (settings.bPPTRmvWhiteBkg) features += JobMessage(kWhiteBackgroundMessage) + L'\n';
    if (features.empty()) return {};
    return JobMessage(kOpeningMessage) + features + L'\n' + JobMessage(kClosingMessage) + L'\n';
}

bool ShowJobStartNotice(const BoundPrinter& printer, const DocDMode& settings) {
    if (!IsHostProcess(L"SPLWOW64.EXE")) return true;
    const std::wstring text = JobStartNoticeText(printer, settings);
    return text.empty() || ShowJobMessage(text, MB_YESNO | MB_DEFBUTTON2) != IDNO;
}

}  // namespace orbelis::plugin
