#include "cpsui/normal/plugin/class_factory.h"

#include <atomic>

#include "base/guard.h"
#include "cpsui/normal/plugin/ui_plugin.h"
#include "cpsui/normal/ticket/mxdc_adjuster.h"
#include "cpsui/normal/ticket/ticket_provider.h"

namespace orbelis::plugin {
namespace {

std::atomic<long> serverLocks = 0;

template <class Object>
HRESULT Create(REFIID interfaceId, void** object) noexcept {
    return GuardResult([&] { return MakeObject<Object>()->QueryInterface(interfaceId, object); });
}

class CPsUIClassFactory final : public CUnknownBase<IClassFactory> {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) noexcept override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // The first object that has the interface wins, so IUnknown gives the plug-in.
        for (const auto create : {Create<CPsUIPlugin>, Create<CPrintTicketProvider>, Create<CMxdcAdjuster>}) {
            const HRESULT result = create(interfaceId, object);
            if (result != E_NOINTERFACE) return result;
        }
        return E_NOINTERFACE;
    }

    STDMETHODIMP LockServer(BOOL lock) noexcept override {
        serverLocks += lock ? 1 : -1;
        return S_OK;
    }
};

}  // namespace

HRESULT GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
    if (object) *object = nullptr;
    if (classId != CLSID_OEMUI && classId != CLSID_OEMPTPROVIDER && classId != CLSID_OEMUIMXDC) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return Create<CPsUIClassFactory>(interfaceId, object);
}

bool IsServerInUse() {
    return liveComObjects != 0 || serverLocks != 0;
}

}  // namespace orbelis::plugin
