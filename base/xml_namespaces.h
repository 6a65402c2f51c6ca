// The XML namespaces of tickets, capabilities and page markup. Every view is terminated, so `data()` is a C string.
#pragma once

#include <string_view>

namespace orbelis::xmlns {

inline constexpr std::wstring_view kFramework =
    L"http://schemas.microsoft.com/windows/2003/08/printing/printschemaframework";
inline constexpr std::wstring_view kKeywords =
    L"http://schemas.microsoft.com/windows/2003/08/printing/printschemakeywords";
inline constexpr std::wstring_view kSchema = L"http://www.w3.org/2001/XMLSchema";
inline constexpr std::wstring_view kSchemaInstance = L"http://www.w3.org/2001/XMLSchema-instance";

inline constexpr std::wstring_view kPageMarkup = L"http://schemas.microsoft.com/xps/2005/06";
inline constexpr std::wstring_view kResourceKey = L"http://schemas.microsoft.com/xps/2005/06/resourcedictionary-key";

/// "qvdm": the driver's settings, which the provider writes and the filters read.
inline constexpr std::wstring_view kDevmode = L"http://schemas.orbelis.example/windows/printing/printschema/Devmode";

/// "qv": the job commands for the device.
inline constexpr std::wstring_view kProduct = L"http://schemas.orbelis.example/windows/printing/printschema/Tarvos";

}  // namespace orbelis::xmlns
