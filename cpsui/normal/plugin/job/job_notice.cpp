#include "cpsui/normal/plugin/job/job_notice.h"

#include <algorithm>

#include "common/model/ui_variants.h"
#include "common/stores/user_switches.h"
#include "cpsui/normal/plugin/job/answer.h"
#include "generated/text_ids.h"
#include "platform/host_process.h"

namespace orbelis::plugin {
namespace {

/// A model that has the notice has all of these.
constexpr int kNoticeMessages[] = {201,
                                   202,
                                   203,
                                   204,
                                   kMessageExcelJobNotice,
                                   kMessageWhiteBackgroundNotice,
                                   207,
                                   208,
                                   209,
                                   210,
                                   kMessageJobCaption,
                                   kMessageProgramIgnoresSettings,
                                   kMessagePrintAnywayQuestion};

}  // namespace

std::wstring JobStartNoticeText(const BoundPrinter& printer, const DocDMode& settings) {
    if (!printer.devOption.DisplayConstMsg || !IsUiVariantKey("OTHERTAB_ENABLE")) return {};
    if (std::ranges::any_of(kNoticeMessages, [](int number) { return JobMessage(number).empty(); })) return {};
    std::wstring features;
    if (GetExcelJobCtrl(printer.handle)) features += JobMessage(kMessageExcelJobNotice) + L'\n';
    if (settings.bPPTRmvWhiteBkg) features += JobMessage(kMessageWhiteBackgroundNotice) + L'\n';
    if (features.empty()) return {};
    return JobMessage(kMessageProgramIgnoresSettings) + features + L'\n' + JobMessage(kMessagePrintAnywayQuestion) +
           L'\n';
}

bool ShowJobStartNotice(const BoundPrinter& printer, const DocDMode& settings) {
    if (!IsHostProcess(L"SPLWOW64.EXE")) return true;
    const std::wstring text = JobStartNoticeText(printer, settings);
    return text.empty() || ShowJobMessage(text, MB_YESNO | MB_DEFBUTTON2) != IDNO;
}

}  // namespace orbelis::plugin
