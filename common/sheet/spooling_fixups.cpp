#include "common/sheet/spooling_fixups.h"

#include "common/model/model_context.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

bool IsRawOnly(const PageContext* context) {
    return IsPrinterRawOnly(GetPagePrinterHandle(context));
}

}  // namespace

bool ResetPosterNupIfUnsupported(const PageContext* context, DocDMode* settings) {
    if (!settings) settings = GetSettingsRecord(context);
    if (!settings || !IsPosterNup(settings->nNup)) return false;
    const ModelContext& model = CurrentModel();
    const bool spoolsMetafiles = QueryOsVersion().IsNt4() || IsMetafileSpoolingOn(context);
    if (model.pCapabilities->bPoster && spoolsMetafiles && !IsRawOnly(context)) return false;
    settings->nNup = model.DocDModeDefault.nNup;
    return true;
}

bool ResetBookletIfUnsupported(const PageContext* context, DocDMode* settings) {
    if (!settings) settings = GetSettingsRecord(context);
    const ModelContext& model = CurrentModel();
    if (!settings || !IsBookletDuplex(settings->nDuplex) || !model.pCapabilities->bBookletPrint) return false;
    if (IsMetafileSpoolingOn(context) && !IsRawOnly(context)) return false;
    settings->nDuplex = model.DocDModeDefault.nDuplex;
    DEVMODEW* devMode = GetPagePublicDevMode(context);
    if (devMode && settings->nDuplex == kDuplexOneSided) devMode->dmDuplex = DMDUP_SIMPLEX;
    return true;
}

}  // namespace orbelis
