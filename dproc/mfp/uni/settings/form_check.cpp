// The export that asks, before a job is printed, whether its overlay forms can still be used.

#include "base/guard.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/stores/form_list_store.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

bool UsesForm(const ModelCapabilities& capabilities, const DocDMode& settings) {
    if (capabilities.nOverlay_DlgType == kSoftOverlay) return settings.bOverlay;
    return capabilities.nOverlay_DlgType == kSoftAndPrinter2Overlay && settings.nOverlay_Switch_op == kOverlayModePrint;
}

bool MayPrint(HANDLE printer, const DocDMode& settings, const DevOption& options) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (!UsesForm(capabilities, settings)) return true;

    const bool canAsk = std::ranges::all_of(
        std::array{kMessageJobCaption, kMessageFormMissing, kMessagePrintAnywayQuestion}, HasMessageStr);
    if (canAsk && !IsFormFileValid(printer, options, settings.nFormListPos)) {
        return ShowMessageBoxById(nullptr, kMessageJobCaption, kMessageFormMissing, kMessagePrintAnywayQuestion,
                                  MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    if (!capabilities.bOverlay_Shared) return true;

    const auto isUsable = [&](int index) {
        return (options.Overlay_Shared || !IsSharedFormIndex(printer, index)) &&
               IsFormFileValid(printer, options, index);
    };
    if (isUsable(settings.nFormListPos) && (!settings.bEnable2p || isUsable(settings.nFormListPos2p))) return true;
    ShowMessageBoxById(nullptr, kMessageJobCaption, kMessageJobCancelled, kMessageSharedFormUnavailable,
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
