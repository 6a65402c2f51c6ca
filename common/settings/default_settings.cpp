#include "common/settings/default_settings.h"

#include "common/devmode/mono_driver.h"
#include "common/model/model_context.h"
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
