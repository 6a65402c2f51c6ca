#include "ddproc/mfp/uni/bdc/bdc_link.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/text.h"

namespace orbelis::bdc {
namespace {

constexpr std::size_t kAddressAt = 8, kCommWordAt = 72, kCommunityAt = 396;
constexpr std::size_t kLibVersionSize = 16, kCommInfoExSize = 2388;
constexpr std::size_t kRenewalNameAt = 4, kRenewalNameSize = 256, kRenewalStampAt = 260, kRenewalStampSize = 64;
constexpr uint32_t kNameKind = 2, kInputTrayKind = 2, kSimpleLoginKind = 1, kSimpleLoginVersion = 1;

constexpr std::size_t kSizes[kItemCount] = {
    kLibVersionSize, kCommInfoExSize, 836, 132, 12, 0, 108, 144, 8, 140, 324, 744, 20, 8, 32, 280, 12, 8,
};

bool Fits(const char* text) {
    return !text || std::strlen(text) < kTextField;
}

/// Each text of a renewal entry, followed by zeros to the end of its field, so that equal texts compare equal.
void NormaliseRenewal(std::span<uint8_t> entry) {
    for (const auto& [at, size] : {std::pair{kRenewalNameAt, kRenewalNameSize}, {kRenewalStampAt, kRenewalStampSize}}) {
        const std::span<uint8_t> field = entry.subspan(at, size);
        const auto end = std::ranges::find(field, uint8_t{0});
        std::fill(end, field.end(), uint8_t{0});
    }
}

uint32_t ReadWord(ByteView bytes, std::size_t at) {
    return ByteReader(bytes).At<uint32_t>(at).value_or(0);
}

}  // namespace

std::size_t SizeOf(BdcItem item) {
    return kSizes[static_cast<int>(item)];
}

bool IsList(BdcItem item) {
    switch (item) {
        case BdcItem::Firmware:
        case BdcItem::Memory:
        case BdcItem::Options:
        case BdcItem::InputTrays:
        case BdcItem::OutputTrays:
        case BdcItem::Finishers:
        case BdcItem::Renewal:
        case BdcItem::Network:
        case BdcItem::EntryPapers:
        case BdcItem::OptionalFunctions:
        case BdcItem::SimpleLogin: return true;
        default: return false;
    }
}

std::optional<BdcLink> BdcLink::Open(const char* address, const char* community) {
    if (!address || !Fits(address) || !Fits(community)) return std::nullopt;
    std::optional<BdcLibrary> library = BdcLibrary::Bind();
    if (!library) return std::nullopt;
    return BdcLink(std::move(*library), address, community);
}

BdcLink::BdcLink(BdcLibrary library, const char* address, const char* community) : library_(std::move(library)) {
    CopyText(address_, address);
    CopyText(community_, community ? community : "");
    const uint32_t head[] = {2, 1};
    std::memcpy(commInfo_.data(), head, sizeof head);
    std::memcpy(commInfo_.data() + kAddressAt, address_.data(), kTextField);
    std::memcpy(commInfo_.data() + kCommunityAt, community_.data(), kTextField);
}

uint32_t BdcLink::LibraryMajor() const {
    const std::optional<Bytes>& version = Answer(BdcItem::LibVersion);
    return version ? ReadWord(*version, 0) : 0;
}

std::size_t BdcLink::EntrySize(BdcItem item) const {
    if (item != BdcItem::Options) return SizeOf(item);
    switch (LibraryMajor()) {
        case 1: return 72;
        case 2: return 76;
        default: return 0;
    }
}

std::size_t BdcLink::EntryCount(BdcItem item) const {
    const std::optional<Bytes>& answer = Answer(item);
    const std::size_t size = EntrySize(item);
    return answer && size ? answer->size() / size : 0;
}

ByteView BdcLink::EntryAt(BdcItem item, std::size_t index) const {
    const std::size_t size = EntrySize(item);
    return ByteView(*Answer(item)).subspan(index * size, size);
}

bool BdcLink::Ask(BdcItem item, uint32_t request) {
    return IsList(item) ? AskList(item) : AskRecord(item, request);
}

bool BdcLink::AskRecord(BdcItem item, uint32_t request) {
    Bytes record(SizeOf(item));
    uint32_t version = requestVersion_;
    const void* block = commInfo_.data();
    int result = -1;
    switch (item) {
        case BdcItem::LibVersion:
            result = BDC_ENTRY(library_, BdcGetLibVersion)(&version, record.data());
            // Any result that is not negative is success here.
            if (result >= 0) result = 0;
            break;
        case BdcItem::CommInfoEx:
            result = commInfoResult_ =
                BDC_ENTRY(library_, BdcGetDevCommInfoEx)(address_.data(), community_.data(), &version, record.data());
            break;
        case BdcItem::Name:
            result = BDC_ENTRY(library_, BdcGetDevNameEx2)(block, kNameKind, &version, record.data());
            break;
        case BdcItem::MediaPath:
            result = BDC_ENTRY(library_, BdcGetDevMediaPathInfo2)(block, &version, record.data());
            break;
        case BdcItem::OpenApiConf:
            result = BDC_ENTRY(library_, BdcGetDevOpenAPIConf)(block, request, &version, record.data());
            break;
        case BdcItem::AuthCapability:
            result = BDC_ENTRY(library_, BdcGetDevAuthCapability)(block, &version, record.data());
            break;
        case BdcItem::EncryptionSetting:
            result = BDC_ENTRY(library_, BdcGetDevEncryptionSetting)(block, &version, record.data());
            break;
        default: return false;
    }
    if (result < 0 || result == 1) return false;
    if (item == BdcItem::CommInfoEx)
        std::memcpy(commInfo_.data() + kCommWordAt, record.data() + kCommWordAt, sizeof(uint32_t));
    lastVersion_ = version;
    Keep(item, std::move(record));
    return true;
}

bool BdcLink::AskList(BdcItem item) {
    const std::size_t entrySize = EntrySize(item);
    if (entrySize == 0) return false;
    const void* block = commInfo_.data();
    uint32_t version = item == BdcItem::SimpleLogin ? kSimpleLoginVersion : requestVersion_;
    const auto call = [&](uint32_t* count, void* entries) {
        switch (item) {
            case BdcItem::Firmware:
                return BDC_ENTRY(library_, BdcGetDevFirmwareVersion)(block, count, &version, entries);
            case BdcItem::Memory: return BDC_ENTRY(library_, BdcGetDevMemoryCapacity2)(block, count, &version, entries);
            case BdcItem::Options: return BDC_ENTRY(library_, BdcGetDevOptionInfo2)(block, count, &version, entries);
            case BdcItem::InputTrays:
                return BDC_ENTRY(library_, BdcGetDevInputTrayInfoEx2)(block, count, kInputTrayKind, &version, entries);
            case BdcItem::OutputTrays:
                return BDC_ENTRY(library_, BdcGetDevOutputTrayInfo)(block, count, &version, entries);
            case BdcItem::Finishers:
                return BDC_ENTRY(library_, BdcGetDevFinisherInfo2)(block, count, &version, entries);
            case BdcItem::EntryPapers:
                return BDC_ENTRY(library_, BdcGetDevEntryPaperName2)(block, count, &version, entries);
            case BdcItem::Renewal: return BDC_ENTRY(library_, BdcGetDevRenewalInfo)(block, count, &version, entries);
            case BdcItem::Network: return BDC_ENTRY(library_, BdcGetDevNetGeneralInfo)(block, count, &version, entries);
            case BdcItem::OptionalFunctions:
                return BDC_ENTRY(library_, BdcGetDevOptionalFunction)(block, count, &version, entries);
            case BdcItem::SimpleLogin:
                return BDC_ENTRY(library_, BdcGetAuthCapSimpleLoginEnable)(block, count, kSimpleLoginKind, &version,
                                                                           entries);
            default: return -1;
        }
    };

    uint32_t count = 0;
    const int first = call(&count, nullptr);
    if (first < 0) return false;
    // The longer option entries exist only from the version asked for on: an older one is no answer, even empty.
    if (item == BdcItem::Options && entrySize == 76 && version < requestVersion_) return false;
    if (count == 0) {
        // An empty list is an answer, but not from the firmware request.
        if (first != 0 || item == BdcItem::Firmware) return false;
        if (item != BdcItem::SimpleLogin) lastVersion_ = version;
        Keep(item, {});
        return true;
    }
    const uint32_t asked = count;
    // The count is the library's: an array of that many entries must fit the address space before it is measured.
    if (asked > std::numeric_limits<std::size_t>::max() / entrySize) return false;
    Bytes entries(static_cast<std::size_t>(asked) * entrySize);
    const int second = call(&count, entries.data());
    if (second < 0 || second == 1) return false;
    // The array was made for the first count; a larger second one is not believed.
    entries.resize(static_cast<std::size_t>(std::min(count, asked)) * entrySize);
    if (item == BdcItem::Renewal)
        for (std::size_t at = 0; at < entries.size(); at += entrySize)
            NormaliseRenewal(std::span(entries).subspan(at, entrySize));
    if (item != BdcItem::SimpleLogin) lastVersion_ = version;
    Keep(item, std::move(entries));
    return true;
}

bool BdcLink::SendWakeOnLan(const char* macAddress) const {
    return BDC_ENTRY(library_, BdcSendWOL)(macAddress) >= 0;
}

bool BdcLink::AskNetWakeup() const {
    uint32_t version = requestVersion_;
    uint32_t record[2] = {1, 1};
    return BDC_ENTRY(library_, BdcGetDevNetWakeup)(address_.data(), community_.data(), &version, record) >= 0;
}

}  // namespace orbelis::bdc
