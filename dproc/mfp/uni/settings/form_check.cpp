// The export that asks, before a job is printed, whether its overlay forms can still be used.

#include "base/guard.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/stores/form_list_store.h"
#include "dproc/mfp/uni/frame/messages.h"

namespace orbelis::ui {
namespace {

// Of MessageStr
constexpr int kJobStartCaption = 8;
constexpr int kFormMissingText = 605;
constexpr int kContinueQuestion = 603;
constexpr int kJobCancelledText = 442;
constexpr int kSharedFormUnavailableText = 443;

bool UsesForm(const ModelCapabilities& capabilities, const DocDMode& settings) {
    if (capabilities.nOverlay_DlgType == kSoftOverlay) return settings.bOverlay;
    return capabilities.nOverlay_DlgType == kSoftAndPrinter2Overlay && settings.nOverlay_Switch_op == kOverlayModePrint;
}

bool MayPrint(HANDLE printer, const DocDMode& settings, const DevOption& options) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (!UsesForm(capabilities, settings)) return true;

    const bool canAsk =
        std::ranges::all_of(std::array{kJobStartCaption, kFormMissingText, kContinueQuestion}, HasMessageStr);
    if (canAsk && !IsFormFileValid(printer, options, settings.nFormListPos)) {
        return ShowMessageBoxById(nullptr, kJobStartCaption, kFormMissingText, kContinueQuestion,
                                  MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    if (!capabilities.bOverlay_Shared) return true;

    const auto isUsable = [&](int index) {
        return (options.Overlay_Shared || !IsSharedFormIndex(printer, index)) &&
               IsFormFileValid(printer, options, index);
    };
    if (isUsable(settings.nFormListPos) && (!settings.bEnable2p || isUsable(settings.nFormListPos2p))) return true;
    ShowMessageBoxById(nullptr, kJobStartCaption, kJobCancelledText, kSharedFormUnavailableText,
                       MB_OK | MB_ICONINFORMATION);
    return false;
}

}  // namespace
}  // namespace orbelis::ui

using namespace orbelis;

extern "C" BOOL WINAPI CheckFormFile(HANDLE printer, DocDMode* settings, DevOption* devOption) {
    return Guard(false, [&] {
        AttachModelByPrinterHandle(printer);
        return settings && devOption && ui::MayPrint(printer, *settings, *devOption);
    });
}
