// `CUnknownBase`: IUnknown for every COM object of the package.
//
//   class Stream final : public CUnknownBase<IPrintReadStream> { ... };
//   ComPtr<Stream> stream = MakeObject<Stream>(bytes);
//
// An object answers for the interfaces that it lists and, where one of them says `using BaseInterface = ...`, for that
// too. It is born with one reference, which MakeObject hands to the caller, and deletes itself with the last.
#pragma once

#include <atomic>
#include <utility>

#include "base/com.h"

namespace orbelis {

/// How many COM objects of this module are alive: what DllCanUnloadNow and the leak tests ask.
inline std::atomic<long> liveComObjects = 0;

template <class First, class... Others>
class CUnknownBase : public First, public Others... {
public:
    CUnknownBase(const CUnknownBase&) = delete;
    CUnknownBase& operator=(const CUnknownBase&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) noexcept override {
        if (!out) return E_POINTER;
        *out = FindInterface(iid);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() noexcept override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    CUnknownBase() noexcept { ++liveComObjects; }
    virtual ~CUnknownBase() { --liveComObjects; }

    /// Override it to answer for more interfaces, or for fewer. Adds no reference.
    virtual void* FindInterface(REFIID iid) noexcept {
        if (iid == __uuidof(IUnknown)) return static_cast<First*>(this);
        void* found = Match<First>(this, iid);
        ((found = found ? found : Match<Others>(this, iid)), ...);
        return found;
    }

private:
    template <class Interface>
    static void* Match(Interface* self, REFIID iid) noexcept {
        if (iid == __uuidof(Interface)) return self;
        if constexpr (requires { typename Interface::BaseInterface; }) {
            return Match<typename Interface::BaseInterface>(self, iid);
        }
        return nullptr;
    }

    std::atomic<ULONG> references_ = 1;
};

template <class Object, class... Arguments>
ComPtr<Object> MakeObject(Arguments&&... arguments) {
    ComPtr<Object> object;
    *object.GetAddressOf() = new Object(std::forward<Arguments>(arguments)...);
    return object;
}

}  // namespace orbelis
