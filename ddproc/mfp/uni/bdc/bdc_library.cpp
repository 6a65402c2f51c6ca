#include "ddproc/mfp/uni/bdc/bdc_library.h"

#include <algorithm>

#include "platform/module.h"

namespace orbelis::bdc {
namespace {

constexpr wchar_t kLibraryFile[] = L"VELDRW_B.DLL";

// In the order in which they are bound.
constexpr std::array<std::string_view, 40> kEntryNames = {
    "BdcGetLibVersion",
    "BdcGetDevIpAddress",
    "BdcGetDevCommInfo",
    "BdcGetDevName",
    "BdcGetDevNameEx",
    "BdcGetDevMemoryCapacity",
    "BdcGetDevFirmwareVersion",
    "BdcGetDevOptionInfo",
    "BdcGetDevInputTrayInfo",
    "BdcGetDevInputTrayInfoEx",
    "BdcGetDevOutputTrayInfo",
    "BdcGetDevMediaPathInfo",
    "BdcGetDevFinisherInfo",
    "BdcGetDevStatus",
    "BdcBeginDevEventNotify",
    "BdcEndDevEventNotify",
    "BdcBeginNotifyPrint",
    "BdcGetDevJobHistoryList",
    "BdcEndNotifyPrint",
    "BdcBeginNotifyJobCompletion",
    "BdcGetReceiveAddress",
    "BdcEndNotifyJobCompletion",
    "BdcGetDevCommInfoEx",
    "BdcGetDevNameEx2",
    "BdcGetDevMemoryCapacity2",
    "BdcGetDevOptionInfo2",
    "BdcGetDevInputTrayInfoEx2",
    "BdcGetDevMediaPathInfo2",
    "BdcGetDevFinisherInfo2",
    "BdcGetDevRenewalInfo",
    "BdcGetDevOpenAPIConf",
    "BdcGetDevAuthCapability",
    "BdcGetDevAuthCapabilityEx",
    "BdcGetDevEncryptionSetting",
    "BdcGetDevEntryPaperName2",
    "BdcGetDevNetGeneralInfo",
    "BdcSendWOL",
    "BdcGetDevOptionalFunction",
    "BdcGetDevNetWakeup",
    "BdcGetAuthCapSimpleLoginEnable",
};

}  // namespace

std::optional<BdcLibrary> BdcLibrary::Bind() {
    for (const std::wstring& path : {PathBesideThisModule(kLibraryFile), SystemFilePath(kLibraryFile)}) {
        if (path.empty()) continue;
        UniqueModule module(LoadLibraryW(path.c_str()));
        if (!module) continue;
        std::array<void*, 40> entries{};
        for (std::size_t index = 0; index < kEntryNames.size(); ++index) {
            entries[index] = reinterpret_cast<void*>(FindExport<void()>(module.Get(), kEntryNames[index].data()));
            if (!entries[index]) break;
        }
        if (std::ranges::all_of(entries, [](void* entry) { return entry != nullptr; }))
            return BdcLibrary(std::move(module), entries);
    }
    return std::nullopt;
}

void* BdcLibrary::Entry(std::string_view name) const {
    const auto found = std::ranges::find(kEntryNames, name);
    return found == kEntryNames.end() ? nullptr : entries_[found - kEntryNames.begin()];
}

bool IsBdcLibraryUsable() {
    if (!BdcLibrary::Bind()) return false;
    return std::ranges::all_of(std::initializer_list<std::wstring_view>{L"KERNEL32.DLL", L"WS2_32.DLL", L"WSOCK32.DLL"},
                               [](std::wstring_view file) { return static_cast<bool>(LoadSystemLibrary(file)); });
}

}  // namespace orbelis::bdc
