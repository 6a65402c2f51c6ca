/*
 * Picks the road for a device check from two things: which procedures the device library exports,
 * and whether the bound model's machine keeps device answers in the user's cache.
 */
#include "common/device/device_path.h"

#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"

namespace orbelis {

DevicePath ChooseDevicePath(const DevOption& devOption, bool libraryFirst) {
    const bool library = SIBLING_EXPORT(Sibling::Device, DDProc_GetPrinterIPAddress) != nullptr;
    // With libraryFirst false, a missing library still leaves the web interface open.
    if (libraryFirst && !library) return DevicePath::None;
    const ModelContext& model = CurrentModel();
    if (!IsDeviceInfoCacheMode(*model.pCapabilities, devOption, *model.pDeviceOptions)) return DevicePath::WebInterface;
    return library && SIBLING_EXPORT(Sibling::Device, DDProc_BdcGroupTableCnt) ? DevicePath::Cache : DevicePath::None;
}

}  // namespace orbelis
