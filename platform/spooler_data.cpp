#include "platform/module.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

// The key that GetPrinterDataW and SetPrinterDataW stand for.
constexpr wchar_t kDriverDataKey[] = L"PrinterDriverData";

}  // namespace

StoredValue ReadPrinterData(HANDLE printer, const std::wstring& name) {
    return ReadPrinterData(printer, kDriverDataKey, name);
}

StoredValue ReadPrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name) {
    return QueryStoredValue([&](DWORD* type, BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDataExW(printer, key.c_str(), name.c_str(), type, buffer, size, needed);
    });
}

bool WritePrinterData(HANDLE printer, const std::wstring& name, const StoredValue& value) {
    return WritePrinterData(printer, kDriverDataKey, name, value);
}

bool WritePrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name, const StoredValue& value) {
    return SucceededWith(SetPrinterDataExW(printer, key.c_str(), name.c_str(), value.type,
                                           const_cast<BYTE*>(value.bytes.data()), value.bytes.size()));
}

bool ErasePrinterData(HANDLE printer, const std::wstring& name) {
    // Wine's spooler cannot delete a value. One without type and bytes reads as missing too.
    const auto erase =
        FindExport<decltype(DeletePrinterDataW)>(GetModuleHandleW(L"winspool.drv"), "DeletePrinterDataW");
    if (!erase) return WritePrinterData(printer, name, {});
    return SucceededWith(erase(printer, const_cast<wchar_t*>(name.c_str())));
}

}  // namespace orbelis
