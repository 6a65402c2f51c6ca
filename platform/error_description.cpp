/*
 * Attaches text to an HRESULT through the thread's COM error object and takes it back later.
 * Setting stores the result as the help context; taking compares it and yields the text only on a
 * match.
 */
#include "platform/error_description.h"

#include <oleauto.h>

#include "base/com.h"
#include "base/guard.h"

namespace orbelis {

// The help context, which nobody here uses for help, holds the result.
void SetErrorDescription(HRESULT result, std::wstring_view text) noexcept {
    Guard([&] {
        ComPtr<ICreateErrorInfo> created;
        ComPtr<IErrorInfo> info;
        const UniqueBstr description = AllocBstrOrThrow(text);
        if (SUCCEEDED(CreateErrorInfo(&created)) && SUCCEEDED(created->SetDescription(description.Get())) &&
            SUCCEEDED(created->SetHelpContext(static_cast<DWORD>(result))) && SUCCEEDED(created.As(&info))) {
            SetErrorInfo(0, info.Get());
        }
    });
}

std::wstring TakeErrorDescription(HRESULT result) {
    ComPtr<IErrorInfo> info;
    UniqueBstr text;
    DWORD context = 0;
    // GetErrorInfo detaches the object from the thread, so words for another result are dropped
    // here too. Without an object it answers S_FALSE, which FAILED would let pass.
    if (GetErrorInfo(0, &info) != S_OK || !info || FAILED(info->GetHelpContext(&context)) ||
        context != static_cast<DWORD>(result) || FAILED(info->GetDescription(text.Put()))) {
        return {};
    }
    return std::wstring(TextOf(text));
}

void ThrowDescribed(HRESULT result, std::wstring_view text) {
    SetErrorDescription(result, text);
    throw CXDException(result);
}

}  // namespace orbelis
