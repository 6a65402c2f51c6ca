/*
 * Turns the configuration file into loaded filter objects. LoadFilters reads the rows of library
 * and class id, lets Choose narrow and reorder them when letters are given, and has Load open each
 * remaining library and ask it for its object. The order of the rows, or of the letters, is the
 * order of the result.
 */
#include "host/pipeline/filter_loader.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "base/text.h"
#include "host/package/element_walk.h"
#include "host/package/package_error.h"
#include "platform/module.h"

namespace orbelis::host {
namespace {

constexpr std::wstring_view kConfigurationFile = L"VELDRX-PipelineConfig.xml";

struct ConfiguredFilter {
    std::wstring library;
    CLSID classId{};
};

std::vector<ConfiguredFilter> ReadConfiguration(const std::wstring& path) {
    const auto xml = ReadWholeFile(path);
    if (!xml) ThrowFileError(path);
    std::vector<ConfiguredFilter> filters;
    const XmlFault fault = WalkElements(AsChars(*xml), [&](const XmlElement& element, int) {
        if (element.localName != L"Filter") return;
        ConfiguredFilter& filter = filters.emplace_back(FromUtf8(AttributeOf(element, L"dll")));
        // IIDFromString takes only the written-out id, whereas CLSIDFromString would also look up
        // a program id in the registry.
        if (FAILED(IIDFromString(FromUtf8(AttributeOf(element, L"clsid")).c_str(), &filter.classId))) {
            throw PackageError(ToUtf8(path), ToUtf8(filter.library) + " has no valid class id");
        }
    });
    if (!fault.empty()) throw PackageError(ToUtf8(path), fault);
    return filters;
}

// Gives rows in the order of the letters: "B, a" finds the first library ending in "_B.dll", then
// the first ending in "_a.dll", whatever their case. Repeats are judged by library, so "B,b"
// counts as naming one filter twice.
std::vector<ConfiguredFilter> Choose(const std::vector<ConfiguredFilter>& configured, std::wstring_view letters) {
    std::vector<ConfiguredFilter> chosen;
    for (const std::wstring_view letter : Split(letters, L',')) {
        const std::wstring ending = Format(L"_%s.dll", Trim(letter));
        const auto filter =
            std::ranges::find_if(configured, [&](const auto& row) { return EndsWithNoCase(row.library, ending); });
        if (filter == configured.end()) throw std::runtime_error("there is no filter '" + ToUtf8(letter) + "'");
        // A filter does its work on what it gets, which includes what it did itself: it would impose twice.
        if (std::ranges::find(chosen, filter->library, &ConfiguredFilter::library) != chosen.end())
            throw std::runtime_error("the filter '" + ToUtf8(Trim(letter)) + "' is named twice");
        chosen.push_back(*filter);
    }
    return chosen;
}

Filter Load(const std::wstring& folder, const ConfiguredFilter& configured) {
    const std::wstring path = JoinPath(folder, configured.library);
    // The name drops the extension: "Sample_B.dll" becomes "Sample_B". Filter declares its library
    // before its object, so the object is released first, while the code that it runs is still
    // loaded.
    Filter filter{ToUtf8(configured.library.substr(0, configured.library.rfind(L'.'))),
                  UniqueModule(LoadLibraryW(path.c_str()))};
    const auto getClassObject = FindExport<decltype(DllGetClassObject)>(filter.library.Get(), "DllGetClassObject");
    if (!getClassObject) ThrowFileError(configured.library);
    // The library is asked for the filter interface itself; no class factory comes between.
    const HRESULT result = getClassObject(configured.classId, IID_PPV_ARGS(filter.object.GetAddressOf()));
    if (FAILED(result)) throw PackageError(filter.name, DescribeResult(result));
    return filter;
}

}  // namespace

std::vector<Filter> LoadFilters(const std::wstring& folder, std::optional<std::wstring_view> letters) {
    std::vector<Filter> filters;
    // Returns before the configuration is read, so "none" works in a folder without one.
    if (letters == L"none") return filters;
    const auto configured = ReadConfiguration(JoinPath(folder, kConfigurationFile));
    for (const ConfiguredFilter& filter : letters ? Choose(configured, *letters) : configured) {
        filters.push_back(Load(folder, filter));
    }
    return filters;
}

}  // namespace orbelis::host
