// The answers to DeviceCapabilitiesW: the device library's first, then the plug-in's own.
#pragma once

#include "cpsui/normal/plugin/plugin_model.h"

namespace orbelis::plugin {

struct CapabilityQuery {
    WORD capability;  ///< a DC_ code
    void* output;     ///< null when only the count is wanted
    const DocDMode* settings;
    DWORD coreAnswer;
};

/// E_NOTIMPL leaves the answer to the core.
HRESULT AnswerCapability(const BoundPrinter& printer, const CapabilityQuery& query, DWORD& result);

}  // namespace orbelis::plugin
