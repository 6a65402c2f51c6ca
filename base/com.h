// Owners of what COM hands out: interfaces, BSTRs, VARIANTs and the thread's apartment.
#pragma once

#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <string>
#include <string_view>

#include "base/exception.h"
#include "base/owner.h"

namespace orbelis {

using Microsoft::WRL::ComPtr;
using UniqueBstr = Owner<BSTR, SysFreeString>;

template <class T>
using UniqueTaskMemory = Owner<T*, CoTaskMemFree>;

/// Throws CXDException(E_OUTOFMEMORY).
inline UniqueBstr AllocBstrOrThrow(std::wstring_view text) {
    UniqueBstr copy(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    if (!copy) throw CXDException(E_OUTOFMEMORY);
    return copy;
}

/// A null BSTR is the empty text.
inline std::wstring_view TextOf(const UniqueBstr& text) {
    return {text.Get(), SysStringLen(text.Get())};
}

/// The interface of `object`, or null when it has none or is null itself.
template <class Interface>
ComPtr<Interface> TryQuery(IUnknown* object) {
    ComPtr<Interface> found;
    if (!object || FAILED(object->QueryInterface(IID_PPV_ARGS(found.GetAddressOf())))) return nullptr;
    return found;
}

/// As TryQuery, but throws CXDException(E_NOINTERFACE).
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    auto found = TryQuery<Interface>(object);
    if (!found) throw CXDException(E_NOINTERFACE);
    return found;
}

/// Leaves the text with the thread's error information, for the caller of a call that is about to fail. A text that
/// cannot be left is dropped.
inline void SetErrorText(std::wstring_view text) noexcept {
    ComPtr<ICreateErrorInfo> created;
    if (FAILED(CreateErrorInfo(created.GetAddressOf()))) return;
    const UniqueBstr description(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    created->SetDescription(description.Get());
    ComPtr<IErrorInfo> info;
    if (SUCCEEDED(created.As(&info))) SetErrorInfo(0, info.Get());
}

/// The text of the thread's error information, which this clears; empty when there is none.
inline std::wstring TakeErrorText() noexcept {
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.GetAddressOf()) != S_OK || !info) return {};
    UniqueBstr description;
    if (FAILED(info->GetDescription(description.Put()))) return {};
    try {
        return std::wstring(TextOf(description));
    } catch (...) {
        return {};
    }
}

/// A VARIANT that clears itself. Pass it wherever a VARIANT is taken by value, and its address to have it filled.
struct Variant : VARIANT {
    Variant() noexcept { VariantInit(this); }

    explicit Variant(std::wstring_view text) : Variant() {
        bstrVal = AllocBstrOrThrow(text).Detach();
        vt = VT_BSTR;
    }

    explicit Variant(LONG number) noexcept : Variant() {
        lVal = number;
        vt = VT_I4;
    }

    explicit Variant(IUnknown* object) noexcept : Variant() {
        punkVal = ComPtr<IUnknown>(object).Detach();
        vt = VT_UNKNOWN;
    }

    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }
};

/// Keeps COM initialised on this thread. A thread that is in another kind of apartment stays there, and `Result` says
/// so.
class ComApartment {
public:
    explicit ComApartment(COINIT model = COINIT_APARTMENTTHREADED) noexcept : result_(CoInitializeEx(nullptr, model)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    ~ComApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }

    HRESULT Result() const noexcept { return result_; }

private:
    HRESULT result_;
};

}  // namespace orbelis
