#include "xps/filter/framework/pipeline/pipeline_properties.h"

namespace orbelis::xps {
namespace {

constexpr wchar_t kUserSecurityToken[] = L"UserSecurityToken";

struct Property : Variant {
    Property(IPrintPipelinePropertyBag& bag, const wchar_t* name) : result(bag.GetProperty(name, this)) {}

    void Require(bool rightType) const {
        ThrowIfFailed(result);
        if (!rightType) throw CXDException(DISP_E_TYPEMISMATCH);
    }

    ULONG Number() const {
        Require(vt == VT_I4 || vt == VT_UI4 || vt == VT_INT || vt == VT_UINT);
        return ulVal;
    }

    // A handle comes as a number, or as an untyped reference that is the handle itself.
    HANDLE Handle() const {
        if (SUCCEEDED(result) && vt == VT_BYREF) return byref;
        return ULongToHandle(Number());
    }

    HRESULT result;
};

}  // namespace

ComPtr<IUnknown> PipelineProperties::PerUserPrintTicket() const {
    const Property ticket(*bag_.Get(), L"PerUserPrintTicket");
    ticket.Require((ticket.vt == VT_UNKNOWN || ticket.vt == VT_DISPATCH) && ticket.punkVal);
    return ticket.punkVal;
}

ComPtr<IPrintReadStream> PipelineProperties::OpenPerUserPrintTicket(IUnknown& ticket) {
    ComPtr<IPrintReadStream> stream;
    ThrowIfFailed(Query<IPrintReadStreamFactory>(&ticket)->GetStream(&stream));
    if (!stream) throw CXDException(E_POINTER);
    return stream;
}

std::wstring PipelineProperties::PrinterName() const {
    const Property name(*bag_.Get(), L"PrinterName");
    name.Require(name.vt == VT_BSTR);
    return name.bstrVal ? name.bstrVal : L"";
}

HANDLE PipelineProperties::PrinterHandle() const {
    return Property(*bag_.Get(), L"PrinterHandle").Handle();
}

DWORD PipelineProperties::PrintJobId() const {
    return Property(*bag_.Get(), L"PrintJobId").Number();
}

HANDLE PipelineProperties::UserSecurityToken() const {
    return Property(*bag_.Get(), kUserSecurityToken).Handle();
}

std::optional<HANDLE> PipelineProperties::FindUserSecurityToken() const {
    const Property token(*bag_.Get(), kUserSecurityToken);
    return SUCCEEDED(token.result) ? std::optional(token.Handle()) : std::nullopt;
}

}  // namespace orbelis::xps
