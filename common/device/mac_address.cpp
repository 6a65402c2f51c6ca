#include "common/device/mac_address.h"

#include <algorithm>
#include <cctype>

#include "common/cipher/text_cipher.h"
#include "common/stores/printer_secrets.h"

namespace orbelis {
namespace {

constexpr std::string_view kDigitsTag = "<BDC>";
constexpr std::string_view kTypedTag = "<UI_>";
constexpr size_t kMacDigits = 12;

std::string DigitsOf(std::string typed) {
    std::erase_if(typed, [](char character) { return !std::isxdigit(static_cast<unsigned char>(character)); });
    return typed.size() >= kMacDigits ? typed.substr(0, kMacDigits) : "";
}

std::string InPairs(std::string_view digits) {
    std::string typed;
    for (size_t at = 0; at < digits.size(); at += 2) typed.append(at == 0 ? "" : "-").append(digits.substr(at, 2));
    return typed;
}

}  // namespace

std::string ConvertMacAddress(std::string_view stored, MacAddressForm form) {
    const bool digits = stored.starts_with(kDigitsTag);
    if (!digits && !stored.starts_with(kTypedTag)) return {};
    const std::string address(stored.substr(kDigitsTag.size()));
    if (digits == (form == MacAddressForm::Digits)) return address;
    return digits ? InPairs(address) : DigitsOf(address);
}

std::string GetStoredMacAddress(HANDLE printer, MacAddressForm form) {
    return ConvertMacAddress(TextCipher(printer).DecryptUIText(GetPrinterMacAddress(printer)).View(), form);
}

}  // namespace orbelis
