// The DDProc_* queries of the device through the device-communication library: single answers, the printer's options
// and trays (directly, or through the per-user cache while the device's change stamps allow), and its entry papers.
#include "common/exports/device_queries.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "base/guard.h"
#include "base/text.h"
#include "common/model/model_registry.h"
#include "common/model/ui_variants.h"
#include "common/stores/device_info_cache.h"
#include "ddproc/mfp/uni/bdc/bdc_link.h"
#include "ddproc/mfp/uni/bdc/device_answers.h"
#include "platform/spooler.h"

using namespace orbelis;
using namespace orbelis::bdc;

namespace {

constexpr char kSnmpVariant[] = "_PRP_CONFIG_TYPE1";

// Where each item of the device is cached, and which keys decide whether it must be asked and whether its cached
// value is current; the entry papers are asked by the one and read by the other.
struct CacheRow {
    BdcItem item;
    const wchar_t* name;
    int askKey;
    int readKey;
};

constexpr CacheRow kCacheRows[] = {
    {BdcItem::Name, L"Name", 3, 3},
    {BdcItem::Memory, L"MemoryCapacity", 4, 4},
    {BdcItem::Options, L"OptionInfo", 0, 0},
    {BdcItem::InputTrays, L"InputTrayInfo", 8, 8},
    {BdcItem::MediaPath, L"MediaPathInfo", 1, 1},
    {BdcItem::EntryPapers, L"EntryPaperName", 13, 9},
    {BdcItem::Finishers, L"FinisherInfo", 2, 2},
    {BdcItem::SimpleLogin, L"SimpleLogin", 11, 11},
    {BdcItem::Network, L"NetGeneralInfo", 6, 6},
    {BdcItem::OptionalFunctions, L"OptionalFunction", 7, 7},
    // The web interface's records, which the UI library reads from the same values.
    {BdcItem::AuthCapability, kCachedAuthCapability.name, kCachedAuthCapability.itemKey, kCachedAuthCapability.itemKey},
    {BdcItem::OpenApiConf, kCachedOpenApiConf.name, kCachedOpenApiConf.itemKey, kCachedOpenApiConf.itemKey},
    {BdcItem::EncryptionSetting, kCachedEncryptionSetting.name, kCachedEncryptionSetting.itemKey,
     kCachedEncryptionSetting.itemKey},
};

const CacheRow& CacheRowOf(BdcItem item) {
    return *std::ranges::find(kCacheRows, item, &CacheRow::item);
}

// The items that the combined flow may leave empty when neither the cache nor the device gives them: those whose
// failure the direct flow ignores. The simple-login answer, whose failure fails the direct flow, is not among them.
constexpr BdcItem kMayStayEmpty[] = {
    BdcItem::Memory,     BdcItem::Options,   BdcItem::Network,  BdcItem::OptionalFunctions,
    BdcItem::InputTrays, BdcItem::MediaPath, BdcItem::Finishers};

/// The queries of one printer through the cache.
struct CachedQuery {
    BdcLink& link;
    const DeviceInfoCache& cache;
    RenewalStates states;
    bool lenient;            ///< an item of kMayStayEmpty whose cache and device both fail is left empty
    uint32_t leftEmpty = 0;  ///< the request bits of the items that were so left empty

    /// Whether the item was answered, by the cache or the device: one that was left empty was not.
    bool Answered(BdcItem item) const { return link.Answer(item) && (leftEmpty & BitOf(item)) == 0; }

    bool Item(BdcItem item, uint32_t request = 0) {
        const CacheRow& row = CacheRowOf(item);
        // A group that the device says changed must be read from it: its failure fails the query in every flow.
        if (IsRenewalRequired(row.askKey, &states)) return link.Ask(item, request);
        const bool list = IsList(item);
        const std::size_t size = link.EntrySize(item);
        if (list && size == 0) return false;
        const CachedLayout layout{list ? 0 : size, list ? size : 0};
        if (!link.Answer(item)) {
            if (std::optional<Bytes> cached = cache.Read(row.name, layout, row.readKey)) {
                if (list) cached->erase(cached->begin(), cached->begin() + 4);
                link.Keep(item, std::move(*cached));
                return true;
            }
        }
        if (!link.Ask(item, request)) {
            if (!lenient || std::ranges::find(kMayStayEmpty, item) == std::end(kMayStayEmpty)) return false;
            leftEmpty |= BitOf(item);
            return true;
        }
        const Bytes& answer = *link.Answer(item);
        if (!list) {
            cache.Write(row.name, answer);
        } else if (!answer.empty()) {
            Bytes payload(4);
            const uint32_t count = static_cast<uint32_t>(answer.size() / size);
            std::memcpy(payload.data(), &count, 4);
            payload.insert(payload.end(), answer.begin(), answer.end());
            cache.Write(row.name, payload);
        }
        return true;
    }
};

constexpr std::size_t kNameAt = 4, kNameSize = 256, kStampAt = 260, kStampSize = 64;
constexpr std::string_view kNoStamp = "000000000000000";
constexpr std::size_t kExaminedEntries = kRenewalGroupCount;

std::string_view Text(ByteView entry, std::size_t at, std::size_t size) {
    const std::string_view text = AsChars(entry.subspan(at, size));
    return text.substr(0, text.find('\0'));
}

// Only the stamp of zeros says that the device keeps none; an empty one is a stamp that matches no stored one, so
// its group is neither taken as unchanged nor asked of the device by the stamps alone.
bool HasStamp(ByteView entry) {
    return Text(entry, kStampAt, kStampSize) != kNoStamp;
}

/// The entry of a group among the first six of a stamp list.
std::optional<ByteView> GroupEntry(ByteView entries, std::string_view group) {
    for (std::size_t at = 0, index = 0; index < kExaminedEntries && at + kRenewalEntrySize <= entries.size();
         at += kRenewalEntrySize, ++index) {
        const ByteView entry = entries.subspan(at, kRenewalEntrySize);
        if (Text(entry, kNameAt, kNameSize) == group) return entry;
    }
    return std::nullopt;
}

bool SameStamp(ByteView device, ByteView stored) {
    const std::string_view a = Text(device, kStampAt, kStampSize), b = Text(stored, kStampAt, kStampSize);
    return a.size() == b.size() && (a.size() == 15 || a.size() == 20) && a == b;
}

/// Asks the device's change stamps and stores them. `alwaysFresh`: without stored stamps, what the device stamps is
/// looked for in the cache all the same. False when the device gave none.
bool RefreshRenewal(BdcLink& link, const DeviceInfoCache& cache, bool alwaysFresh, RenewalStates& states) {
    if (!link.Ask(BdcItem::Renewal) || link.EntryCount(BdcItem::Renewal) == 0) return false;
    const ByteView device = *link.Answer(BdcItem::Renewal);
    const std::optional<Bytes> stored = cache.RenewalInfo();
    if (alwaysFresh || stored) states.fill(0);
    Bytes working(kRenewalGroupCount * kRenewalEntrySize);
    if (stored) std::copy_n(stored->begin(), std::min(stored->size(), working.size()), working.begin());
    for (std::size_t group = 0; group < kRenewalGroupCount; ++group) {
        const std::optional<ByteView> ours = GroupEntry(device, kRenewalGroups[group]);
        const std::optional<ByteView> before = stored ? GroupEntry(*stored, kRenewalGroups[group]) : std::nullopt;
        if (!ours || !HasStamp(*ours))
            states[group] = kAskDevice;
        else if (stored)
            states[group] = before && SameStamp(*ours, *before) ? 1 : 0;
        const auto place = [&](ByteView entry) {
            std::ranges::copy(entry, working.begin() + group * kRenewalEntrySize);
        };
        if (ours && HasStamp(*ours))
            place(*ours);
        else if (!ours && before && HasStamp(*before))
            place(*before);
    }
    cache.WriteRenewalInfo(working);
    return true;
}

struct Answers {
    std::span<OptionQuery> options;
    bool hasOptions;
    std::span<TrayMediaStatus> trays;
    bool hasTrays;
    HANDLE printer;
};

/// Each flag says whether its item was asked: the options that only it decides are left as they are otherwise.
void FillAnswers(const Answers& answers, const BdcLink& link, bool memory, bool network, bool memoryResource,
                 bool simpleLogin) {
    if (answers.hasOptions) {
        FillOptionValues(answers.options, link, memory);
        if (network) FillNetworkOptions(answers.options, link, answers.printer);
        if (memoryResource) FillMemoryResourceOption(answers.options, link);
        if (simpleLogin) FillSimpleAuthOption(answers.options, link);
    }
    if (answers.hasTrays) FillTrayMedia(answers.trays, link);
}

struct InfoRequest {
    DWORD request;
    BOOL skipModelCheck;
    const char* address;
    DWORD* supported;
    Answers answers;
    const char* community;
    int* commInfoResult;
    HANDLE printer;
    DWORD* renewalStates;
    DWORD openApiRequest;
    bool withResults;
    void* openApiConf;
    void* authCapability;
    void* encryptionSetting;
    DeviceEntryPaper* entryPapers;
    DWORD* entryPaperCount;

    bool Wants(BdcItem item) const { return (request & BitOf(item)) != 0; }
};

/// The first items of every flow: the library's version and the device block. False when a wanted one failed.
bool AskHead(BdcLink& link, const InfoRequest& info) {
    if (info.Wants(BdcItem::LibVersion) && !link.Ask(BdcItem::LibVersion)) return false;
    if (info.Wants(BdcItem::CommInfoEx)) {
        const bool asked = link.Ask(BdcItem::CommInfoEx);
        if (info.commInfoResult) *info.commInfoResult = link.CommInfoResult();
        if (!asked) return false;
    }
    return true;
}

BOOL DirectFlow(const InfoRequest& info) {
    std::optional<BdcLink> link = BdcLink::Open(info.address, info.community);
    if (!link || !AskHead(*link, info)) return FALSE;
    if (info.Wants(BdcItem::Name) && !link->Ask(BdcItem::Name)) return FALSE;
    if (!info.skipModelCheck && !IsModelSupported(*link, info.printer)) return TRUE;
    // From here on the model is known to be supported, whatever the requests that follow answer.
    if (info.supported) *info.supported = 1;

    bool memory = false, network = false, memoryResource = false, simpleLogin = true;
    for (const BdcItem item :
         {BdcItem::Firmware, BdcItem::Memory, BdcItem::Options, BdcItem::Network, BdcItem::OptionalFunctions,
          BdcItem::InputTrays, BdcItem::OutputTrays, BdcItem::MediaPath, BdcItem::Finishers, BdcItem::SimpleLogin}) {
        if (!info.Wants(item)) continue;
        const bool asked = link->Ask(item);
        if (item == BdcItem::Memory) memory = asked;
        if (item == BdcItem::Network) network = asked;
        if (item == BdcItem::OptionalFunctions) memoryResource = asked;
        if (item == BdcItem::SimpleLogin) simpleLogin = asked;
    }
    if (!simpleLogin) return FALSE;
    FillAnswers(info.answers, *link, memory, network, memoryResource, info.Wants(BdcItem::SimpleLogin));
    return TRUE;
}

// Into the caller's record of the cached value's size.
void CopyAnswer(const BdcLink& link, BdcItem item, const CachedItem& value, void* target) {
    if (target && link.Answer(item))
        std::copy_n(link.Answer(item)->begin(), std::min(value.payloadSize, link.Answer(item)->size()),
                    static_cast<uint8_t*>(target));
}

BOOL CachedFlow(const InfoRequest& info) {
    const std::wstring driver = DriverNameOf(info.printer), printer = PrinterNameOf(info.printer);
    if (driver.empty()) return FALSE;
    std::optional<BdcLink> link = BdcLink::Open(info.address, info.community);
    if (!link) return FALSE;
    const DeviceInfoCache cache(driver, printer);
    CachedQuery query{*link, cache, {}, !info.withResults};
    query.states.fill(kAskDevice);
    if (!AskHead(*link, info)) return FALSE;
    if (info.Wants(BdcItem::Renewal) && RefreshRenewal(*link, cache, info.withResults, query.states))
        std::ranges::copy(query.states, info.renewalStates);
    if (info.Wants(BdcItem::Name) && !query.Item(BdcItem::Name)) return FALSE;
    if (!info.skipModelCheck && !IsModelSupported(*link, info.printer)) return TRUE;
    if (!info.withResults && info.Wants(BdcItem::Firmware)) link->Ask(BdcItem::Firmware);

    for (const BdcItem item :
         {BdcItem::Memory, BdcItem::Options, BdcItem::Network, BdcItem::OptionalFunctions, BdcItem::InputTrays,
          BdcItem::OutputTrays, BdcItem::EntryPapers, BdcItem::MediaPath, BdcItem::Finishers, BdcItem::AuthCapability,
          BdcItem::SimpleLogin, BdcItem::OpenApiConf, BdcItem::EncryptionSetting}) {
        if (!info.Wants(item)) continue;
        // The output trays are the combined flow's alone, asked from the device with their failure ignored; the
        // entry papers are the other flow's alone.
        if (item == BdcItem::OutputTrays) {
            if (!info.withResults) link->Ask(item);
            continue;
        }
        if (item == BdcItem::EntryPapers && !info.withResults) continue;
        if (item == BdcItem::Options && link->EntrySize(BdcItem::Options) == 0) continue;
        if (!query.Item(item, item == BdcItem::OpenApiConf ? info.openApiRequest : 0)) return FALSE;
        if (!info.withResults) continue;
        if (item == BdcItem::EntryPapers && info.entryPapers && info.entryPaperCount) {
            const std::size_t count = std::min<std::size_t>(link->EntryCount(item), kMaxEntryPapers);
            if (count > 0) {
                std::copy_n(link->Answer(item)->begin(), count * sizeof(DeviceEntryPaper),
                            reinterpret_cast<uint8_t*>(info.entryPapers));
                *info.entryPaperCount = static_cast<DWORD>(count);
            }
        }
        if (item == BdcItem::AuthCapability) CopyAnswer(*link, item, kCachedAuthCapability, info.authCapability);
        if (item == BdcItem::OpenApiConf) CopyAnswer(*link, item, kCachedOpenApiConf, info.openApiConf);
        if (item == BdcItem::EncryptionSetting)
            CopyAnswer(*link, item, kCachedEncryptionSetting, info.encryptionSetting);
    }
    // What the combined flow left empty was not answered: a device that said nothing of its memory has not said
    // that its disk is missing. Nor do empty network lists count as answered.
    const auto answered = [&](BdcItem item) { return info.Wants(item) && query.Answered(item); };
    FillAnswers(info.answers, *link, answered(BdcItem::Memory),
                answered(BdcItem::Network) && link->EntryCount(BdcItem::Network) > 0,
                answered(BdcItem::OptionalFunctions), answered(BdcItem::SimpleLogin));
    if (info.supported) *info.supported = 1;
    return TRUE;
}

BOOL SnmpPath(const InfoRequest& info) {
    const BOOL supported = MIB_IsModelOK(info.address, info.community);
    if (info.supported) *info.supported = supported;
    BOOL result = FALSE;
    if (supported && info.answers.hasOptions)
        result = MIB_OptionRequest(info.address, static_cast<DWORD>(info.answers.options.size()),
                                   info.answers.options.data(), info.community);
    // This path reports no media: each tray keeps only its name.
    for (TrayMediaStatus& tray : info.answers.trays)
        std::memset(reinterpret_cast<BYTE*>(&tray) + sizeof tray.tray, 0, sizeof tray - sizeof tray.tray);
    return result;
}

/// A copy of a device answer in new fixed global memory, which the caller frees.
void* GlobalCopy(const BdcLink& link, BdcItem item) {
    const std::optional<Bytes>& answer = link.Answer(item);
    if (!answer) return nullptr;
    void* block = GlobalAlloc(GPTR, SizeOf(item));
    if (block) std::copy_n(answer->begin(), std::min(answer->size(), SizeOf(item)), static_cast<uint8_t*>(block));
    return block;
}

/// The link of an entry point that names one device. Nothing without an address, which is the caller's error.
std::optional<BdcLink> DeviceLink(const char* address, const char* community) {
    AttachModelContext();
    if (!address) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    return BdcLink::Open(address, community);
}

void* SingleAnswer(const char* address, const char* community, BdcItem item, uint32_t request = 0) {
    std::optional<BdcLink> link = DeviceLink(address, community);
    if (!link || !link->Ask(item, request)) return nullptr;
    return GlobalCopy(*link, item);
}

DWORD ConvertEntryPapers(std::span<const DeviceEntryPaper> papers, EntryPaperResult* results) {
    const std::size_t count = std::min<std::size_t>(papers.size(), kMaxEntryPapers);
    for (std::size_t index = 0; index < count; ++index) {
        const DeviceEntryPaper& paper = papers[index];
        EntryPaperResult& result = results[index];
        CopyText(result.number, std::to_string(paper.number));
        CopyText(result.name, TextOf(paper.name));
        MediaTypeName(paper.mediaType, result.mediaType);
    }
    return static_cast<DWORD>(count);
}

std::span<const DeviceEntryPaper> EntryPapersOf(const BdcLink& link) {
    const std::optional<Bytes>& answer = link.Answer(BdcItem::EntryPapers);
    if (!answer) return {};
    return {reinterpret_cast<const DeviceEntryPaper*>(answer->data()), answer->size() / sizeof(DeviceEntryPaper)};
}

}  // namespace

extern "C" {

BOOL WINAPI DDProc_IsEnableBdcLib() {
    return Guard(FALSE, [] {
        AttachModelContext();
        return IsUiVariantKey(kSnmpVariant) || IsBdcLibraryUsable();
    });
}

void* WINAPI DDProc_GetDevOpenAPIConf(const char* address, const char* community, DWORD request) {
    return Guard<void*>(nullptr, [&] { return SingleAnswer(address, community, BdcItem::OpenApiConf, request); });
}

void* WINAPI DDProc_GetDevAuthCapability(const char* address, const char* community) {
    return Guard<void*>(nullptr, [&] { return SingleAnswer(address, community, BdcItem::AuthCapability); });
}

void* WINAPI DDProc_GetDevEncryptionSetting(const char* address, const char* community) {
    return Guard<void*>(nullptr, [&] { return SingleAnswer(address, community, BdcItem::EncryptionSetting); });
}

// These two answer 1 once the library is there, whatever it made of the request.
BOOL WINAPI DDProc_SendWOL(const char* address, const char* community, const char* macAddress) {
    return Guard(FALSE, [&] {
        const std::optional<BdcLink> link = DeviceLink(address, community);
        if (!link) return FALSE;
        if (macAddress) link->SendWakeOnLan(macAddress);
        return TRUE;
    });
}

BOOL WINAPI DDProc_GetDevNetWakeup(const char* address, const char* community) {
    return Guard(FALSE, [&] {
        const std::optional<BdcLink> link = DeviceLink(address, community);
        if (!link) return FALSE;
        link->AskNetWakeup();
        return TRUE;
    });
}

BOOL WINAPI DDProc_GetPrinterInfo_MIB2(DWORD request, BOOL skipModelCheck, const char* address, DWORD* supported,
                                       DWORD optionCount, OptionQuery* options, DWORD trayCount, TrayMediaStatus* trays,
                                       const char* community, int* commInfoResult, HANDLE printer, DWORD* renewalStates,
                                       DWORD openApiRequest, int withResults, void* openApiConf, void* authCapability,
                                       void* encryptionSetting, DeviceEntryPaper* entryPapers, DWORD* entryPaperCount) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        const InfoRequest info{request,
                               skipModelCheck,
                               address,
                               supported,
                               {std::span(options, options ? optionCount : 0), options != nullptr,
                                std::span(trays, trays ? trayCount : 0), trays != nullptr, printer},
                               community,
                               commInfoResult,
                               printer,
                               renewalStates,
                               openApiRequest,
                               withResults == 1,
                               openApiConf,
                               authCapability,
                               encryptionSetting,
                               entryPapers,
                               entryPaperCount};
        if (IsUiVariantKey(kSnmpVariant)) return SnmpPath(info);
        if (supported) *supported = 0;
        if (!address) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        return printer && renewalStates ? CachedFlow(info) : DirectFlow(info);
    });
}

BOOL WINAPI DDProc_EntryPaperNameStatus(const char* address, DWORD* count, EntryPaperResult* results,
                                        const char* community, HANDLE printer, const DWORD* renewalStates,
                                        const DeviceEntryPaper* deviceEntries, DWORD deviceCount) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        // Entries that the caller brings are only converted: they need no address.
        const bool converting = printer && deviceEntries;
        if ((!address && !converting) || !count || !results) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        if (converting) {
            *count = ConvertEntryPapers(std::span(deviceEntries, deviceCount), results);
            return TRUE;
        }
        std::optional<BdcLink> link = BdcLink::Open(address, community);
        if (!link) return FALSE;
        if (!printer) {
            link->Ask(BdcItem::EntryPapers);
            *count = ConvertEntryPapers(EntryPapersOf(*link), results);
            return TRUE;
        }
        const std::wstring driver = DriverNameOf(printer);
        if (driver.empty()) return FALSE;
        const DeviceInfoCache cache(driver, PrinterNameOf(printer));
        CachedQuery query{*link, cache, {}, false};
        query.states.fill(kAskDevice);
        if (renewalStates)
            std::copy_n(renewalStates, kRenewalGroupCount, query.states.begin());
        else
            RefreshRenewal(*link, cache, false, query.states);
        query.Item(BdcItem::EntryPapers);
        *count = ConvertEntryPapers(EntryPapersOf(*link), results);
        return TRUE;
    });
}
}
