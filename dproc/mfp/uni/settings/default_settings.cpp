#include "dproc/mfp/uni/settings/default_settings.h"

#include "base/guard.h"
#include "common/devmode/mono_driver.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "platform/spooler.h"

namespace orbelis::ui {

DocDMode ReadDefaultSettings(HANDLE printer) {
    if (const auto stored = ReadPrinterData(printer, kDefaultOemDev).As<DocDMode>()) return *stored;
    const ModelContext& model = CurrentModel();
    DocDMode settings = model.DocDModeDefault;
    ApplyMonoDriverSettings(*model.pCapabilities, printer, settings);
    return settings;
}

DevOption ReadDefaultDevOption(HANDLE printer) {
    return ReadPrinterData(printer, kDefaultDevOption).As<DevOption>().value_or(CurrentModel().DevOptionDefault);
}

}  // namespace orbelis::ui

using namespace orbelis;

BOOL WINAPI Prc_ResetDevOption(DevOption* options, HANDLE printer) {
    return Guard(FALSE, [&] {
        if (!AttachModelByPrinterHandle(printer)) return FALSE;
        if (options) *options = CurrentModel().DevOptionDefault;
        return TRUE;
    });
}
