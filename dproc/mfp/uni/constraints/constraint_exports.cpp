/*
 * Exposes a constraint pass and the download manager query as WINAPI functions, which both attach
 * the model of the given printer before they ask anything of it.
 */
#include "base/guard.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/constraints/constraint_engine.h"
#include "dproc/mfp/uni/constraints/download_manager.h"
#include "dproc/mfp/uni/frame/dialog.h"

using namespace orbelis;
using namespace orbelis::ui;

int WINAPI DoConstraints(int mode, HWND dialog, HWND, int changedControl, int deviceOption, int) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(GetPagePrinterHandle(GetPageContext(dialog)));
        // Any other mode attaches the model and runs no pass.
        if (mode != 0) return 0;
        // A negative position means that no device option is being edited.
        const auto option = deviceOption >= 0 ? std::optional<size_t>(deviceOption) : std::nullopt;
        const CheckResult result = RunConstraints(dialog, changedControl, option);
        if (Dialog* ofFrame = Dialog::Of(dialog)) ofFrame->Update();
        return static_cast<int>(result);
    });
}

BOOL WINAPI IsInstalledDLManager(HANDLE printer) {
    return Guard(FALSE, [&] {
        AttachModelByPrinterHandle(printer);
        return IsDLManagerInstalled();
    });
}
