// The COM server that every filter library is. Its entry.cpp holds only this:
//
//   STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
//       return orbelis::xps::CreateFilterObject<orbelis::xps::CCleanUpFilter>(kClassId, requested, iid, out);
//   }
//
// The pipeline takes what it gets for the filter itself: there is no class factory. The other two exports are in
// com_server.cpp.
#pragma once

#include "base/unknown_base.h"
#include "platform/filter_pipeline.h"

namespace orbelis::xps {

/// The library's own module, kept when the process attaches it.
inline HMODULE filterModule = nullptr;

using FilterMaker = ComPtr<IPrintPipelineFilter> (*)();

HRESULT CreateFilterObject(FilterMaker make, REFCLSID served, REFCLSID requested, REFIID iid, void** out) noexcept;

template <class Filter>
HRESULT CreateFilterObject(REFCLSID served, REFCLSID requested, REFIID iid, void** out) noexcept {
    return CreateFilterObject([]() -> ComPtr<IPrintPipelineFilter> { return MakeObject<Filter>(); }, served, requested,
                              iid, out);
}

}  // namespace orbelis::xps
