#include "common/device/language_tag.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/format.h"
#include "common/model/model_context.h"

namespace orbelis {
namespace {

// clang-format off
constexpr std::pair<int, std::wstring_view> kLanguageCodes[] = {
    {0x01, L"AR"}, {0x02, L"BG"}, {0x03, L"CA"}, {0x05, L"CS"}, {0x06, L"DA"}, {0x07, L"DE"}, {0x08, L"EL"},
    {0x09, L"EN"}, {0x0A, L"ES"}, {0x0B, L"FI"}, {0x0C, L"FR"}, {0x0D, L"HE"}, {0x0E, L"HU"}, {0x0F, L"IS"},
    {0x10, L"IT"}, {0x11, L"JA"}, {0x12, L"KO"}, {0x13, L"NL"}, {0x14, L"NO"}, {0x15, L"PL"}, {0x16, L"PT"},
    {0x18, L"RO"}, {0x19, L"RU"}, {0x1A, L"HR"}, {0x1B, L"SK"}, {0x1D, L"SV"}, {0x1E, L"TH"}, {0x1F, L"TR"},
    {0x20, L"UR"}, {0x21, L"ID"}, {0x22, L"UK"}, {0x23, L"BE"}, {0x24, L"SL"}, {0x25, L"ET"}, {0x26, L"LV"},
    {0x27, L"LT"}, {0x29, L"FA"}, {0x2A, L"VI"}, {0x36, L"AF"}, {0x39, L"HI"}, {0x3A, L"MT"}, {0x3E, L"MS"},
    {0x50, L"MN"}, {0x409, L"EN-US"}, {0x809, L"EN-GB"}, {0x804, L"ZH-CN"}, {0x404, L"ZH-TW"}, {0x416, L"PT-BR"},
    {0x816, L"PT-PT"}, {0x42D, L"EU-ES"},
};
// clang-format on

}  // namespace

std::optional<std::wstring_view> GetLanguageCodeText(int languageId) {
    const auto found = std::ranges::find(kLanguageCodes, languageId, [](const auto& row) { return row.first; });
    return found != std::end(kLanguageCodes) ? std::optional(found->second) : std::nullopt;
}

std::wstring GetModelLanguageTag() {
    const int languageId = CurrentModel().pCapabilities->nCountry;
    const auto code = GetLanguageCodeText(languageId);
    return code ? std::wstring(*code) : Format(L"%04X", languageId);
}

}  // namespace orbelis
