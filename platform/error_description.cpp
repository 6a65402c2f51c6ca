#include "platform/error_description.h"

#include <oleauto.h>

#include "base/com.h"
#include "base/guard.h"

namespace orbelis {

void SetErrorDescription(std::wstring_view text) noexcept {
    Guard([&] {
        ComPtr<ICreateErrorInfo> created;
        ComPtr<IErrorInfo> info;
        const UniqueBstr description = AllocBstrOrThrow(text);
        if (SUCCEEDED(CreateErrorInfo(&created)) && SUCCEEDED(created->SetDescription(description.Get())) &&
            SUCCEEDED(created.As(&info))) {
            SetErrorInfo(0, info.Get());
        }
    });
}

std::wstring TakeErrorDescription() {
    ComPtr<IErrorInfo> info;
    UniqueBstr text;
    if (GetErrorInfo(0, &info) != S_OK || !info || FAILED(info->GetDescription(text.Put()))) return {};
    return std::wstring(TextOf(text));
}

}  // namespace orbelis
