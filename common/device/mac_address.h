// The MAC address of the device behind a printer, as the printer data "MacAddress" keeps it, enciphered: with the
// tag "<BDC>" as the device library reported it, or "<UI_>" as the user typed it in the wake-on-LAN settings.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace orbelis {

enum class MacAddressForm {
    Digits,  // "0011223344AA", as the device reports it
    Typed,   // "00-11-22-33-44-AA"
};

/// `stored` starts with a tag that tells its own form. Empty when it holds no address, or a typed one of fewer than
/// twelve hexadecimal digits is asked for as digits.
std::string ConvertMacAddress(std::string_view stored, MacAddressForm form);
std::string GetStoredMacAddress(HANDLE printer, MacAddressForm form);

}  // namespace orbelis
