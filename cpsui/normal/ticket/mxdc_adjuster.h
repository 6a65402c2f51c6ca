// Tells the system's XPS document converter on which part of a page the printer can print. Image compression and
// resolution stay as the converter proposes them.
#pragma once

#include "base/unknown_base.h"
#include "platform/print_oem.h"

namespace orbelis::plugin {

class CMxdcAdjuster final : public CUnknownBase<IPrintOemUIMXDC> {
public:
    /// `area` is in micrometres. It stays as it is when the model has no measures for the paper.
    STDMETHODIMP AdjustImageableArea(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode, DWORD privateSize,
                                     const void* privatePart, RECTL* area) noexcept override;
    STDMETHODIMP AdjustImageCompression(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode, DWORD privateSize,
                                        const void* privatePart, LONG* compression) noexcept override;
    STDMETHODIMP AdjustDPI(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode, DWORD privateSize,
                           const void* privatePart, LONG* dpi) noexcept override;
};

}  // namespace orbelis::plugin
