#include "common/stores/printer_secrets.h"

#include "common/cipher/text_cipher.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kDriverPassword[] = L"OpenAPIDrvUserPass";
constexpr wchar_t kCommunity[] = L"SNMPReadCommunityName";
constexpr wchar_t kMacAddress[] = L"MacAddress";

// A terminator may follow a cipher that fills the capacity.
Bytes ReadBounded(HANDLE printer, const wchar_t* name, size_t capacity) {
    Bytes bytes = ReadPrinterData(printer, name).bytes;
    if (bytes.size() > capacity + 1) return {};
    bytes.resize(std::min(bytes.size(), capacity));
    return bytes;
}

}  // namespace

std::optional<DrvUserPassRecord> GetOpenAPIDrvUserPass(HANDLE printer) {
    return ReadPrinterData(printer, kDriverPassword).As<DrvUserPassRecord>();
}

bool SetOpenAPIDrvUserPass(HANDLE printer, ByteView cipher) {
    if (cipher.size() > DrvUserPassRecord::kCapacity) return false;
    DrvUserPassRecord record{.length = static_cast<uint16_t>(cipher.size())};
    std::ranges::copy(cipher, record.text);
    return WritePrinterData(printer, kDriverPassword, StoredValue::Binary(BytesOfRecord(record)));
}

Bytes GetSNMPReadCommunityName(HANDLE printer) {
    return ReadBounded(printer, kCommunity, kCommunityCapacity);
}

Bytes GetPrinterMacAddress(HANDLE printer) {
    return ReadBounded(printer, kMacAddress, kMacAddressCapacity);
}

bool SetSNMPReadCommunityName(HANDLE printer, ByteView cipher) {
    return WritePrinterData(printer, kCommunity, StoredValue::Binary(cipher));
}

bool SetPrinterMacAddress(HANDLE printer, ByteView cipher) {
    return WritePrinterData(printer, kMacAddress, StoredValue::Binary(cipher));
}

PlainText<char> GetSnmpReadCommunity(HANDLE printer) {
    PlainText<char> stored = TextCipher(printer).DecryptUIText(GetSNMPReadCommunityName(printer));
    return stored.empty() ? PlainText(DefaultSnmpCommunity()) : std::move(stored);
}

}  // namespace orbelis
