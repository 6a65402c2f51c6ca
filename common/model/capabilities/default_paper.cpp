#include "common/model/capabilities/default_paper.h"

#include <windows.h>

#include <algorithm>

#include "base/text.h"
#include "common/datafile/sections.h"

namespace orbelis {
namespace {

std::optional<int> DefaultPaperCode(const ModelCapabilities& capabilities, const DataFileReader& file, int country) {
    for (const PaperSizeEntry& paper : capabilities.pPaperSizeList) {
        if (std::ranges::count(paper.countries, country) > 0) return paper.nValue;
    }
    const auto item = ReadDefaultItem<qpd::PaperHead>(file, "PaperSize");
    return item && item->value > 0 ? std::optional(item->value) : std::nullopt;
}

}  // namespace

int GetUserCountryCode() {
    wchar_t code[32] = {};
    GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_ICOUNTRY, code, std::size(code));
    return LeadingInt(TextOf(code));
}

bool IsUserLocaleInch() {
    wchar_t system[4] = {};
    constexpr wchar_t kUnitedStates[] = L"1";
    return GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_IMEASURE, system, std::size(system)) > 0 &&
           TextOf(system) == kUnitedStates;
}

std::string GetDefaultPaperNameForCountry(const ModelCapabilities& capabilities, const DataFileReader& file,
                                          int country) {
    const auto code = DefaultPaperCode(capabilities, file, country);
    const auto* paper = code ? FindOptionByValue(capabilities.pPaperSizeList, *code) : nullptr;
    return paper ? paper->szKeyword : std::string();
}

std::string GetDefaultPaperNameForLocale(const ModelCapabilities& capabilities, const DataFileReader& file) {
    return GetDefaultPaperNameForCountry(capabilities, file, GetUserCountryCode());
}

std::optional<qpd::PaperHead> FindPaperSizeRecord(const DataFileReader& file, std::string_view keyword) {
    if (!keyword.empty()) {
        for (const qpd::PaperHead& item : ReadSectionItems<qpd::PaperHead>(file, "PaperSize")) {
            if (EqualsNoCase(file.ReadDataStringA(item.key), keyword)) return item;
        }
    }
    return ReadDefaultItem<qpd::PaperHead>(file, "PaperSize");
}

}  // namespace orbelis
