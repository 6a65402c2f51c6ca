// One query through the device-communication library: the binding, the device block that most requests take, and
// the answers, each kept as the bytes that the library gave. A link lives for one export call and binds the library
// afresh; it is the thread's own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "ddproc/mfp/uni/bdc/bdc_library.h"

namespace orbelis::bdc {

/// What a query may ask the device, each with its bit of the request word of DDProc_GetPrinterInfo_MIB2.
enum class BdcItem {
    LibVersion,
    CommInfoEx,
    Name,
    Firmware,
    Memory,
    Options,
    InputTrays,
    OutputTrays,
    MediaPath,
    Finishers,
    Renewal,
    AuthCapability,
    OpenApiConf,
    EncryptionSetting,
    Network,
    EntryPapers,
    OptionalFunctions,
    SimpleLogin,
};
inline constexpr std::size_t kItemCount = 18;

/// The request bit of an item.
constexpr uint32_t BitOf(BdcItem item) {
    return 1u << static_cast<int>(item);
}

/// The size of a record, or of one entry of a list; 0 for the options, whose entries are 72 or 76 bytes.
std::size_t SizeOf(BdcItem item);
bool IsList(BdcItem item);

inline constexpr std::size_t kCommInfoSize = 2448;
inline constexpr std::size_t kTextField = 64;

class BdcLink {
public:
    /// Nothing without an address, with a text too long for its field, or when the library does not bind.
    static std::optional<BdcLink> Open(const char* address, const char* community);

    /// Asks the device and keeps the answer; false when it failed. `request` is that of the Open API configuration.
    bool Ask(BdcItem item, uint32_t request = 0);
    /// The raw result of the last BdcGetDevCommInfoEx.
    int CommInfoResult() const { return commInfoResult_; }

    bool SendWakeOnLan(const char* macAddress) const;
    bool AskNetWakeup() const;

    /// The answer kept for the item: a record, or a list's entries back to back.
    const std::optional<Bytes>& Answer(BdcItem item) const { return answers_[static_cast<int>(item)]; }
    /// Takes an answer from elsewhere, such as the cache.
    void Keep(BdcItem item, Bytes answer) { answers_[static_cast<int>(item)] = std::move(answer); }

    /// The entries of a list answer; none when it was not asked.
    std::size_t EntryCount(BdcItem item) const;
    ByteView EntryAt(BdcItem item, std::size_t index) const;
    std::size_t EntrySize(BdcItem item) const;

    /// 1 or 2 once the library's version is known; 0 else.
    uint32_t LibraryMajor() const;

private:
    BdcLink(BdcLibrary library, const char* address, const char* community);

    bool AskRecord(BdcItem item, uint32_t request);
    bool AskList(BdcItem item);

    BdcLibrary library_;
    uint32_t requestVersion_ = 2;
    uint32_t lastVersion_ = 0;
    std::array<uint8_t, kCommInfoSize> commInfo_{};
    std::array<char, kTextField> address_{};
    std::array<char, kTextField> community_{};
    int commInfoResult_ = -1;
    std::array<std::optional<Bytes>, kItemCount> answers_;
};

}  // namespace orbelis::bdc
