// The values that a user enters for the middle server, kept per user and printer as "InterimUI" (the last that the
// user confirmed) and "InterimUITmp" (those of the job that is starting). When the middle server's control
// information is renewed, both are replaced by the items' defaults. Every value text is UTF-8, enciphered in its
// area and cut beforehand to what the area's cipher holds.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "common/cipher/text_cipher.h"
#include "common/device/control_info.h"
#include "common/records/user_auth.h"

namespace orbelis {

/// Clears the area and enciphers as much of `text` as fits, without splitting a character; the cipher's length.
int16_t SealInterimText(const TextCipher& cipher, std::span<uint8_t> area, std::string_view text);

/// 30 when the text's number (a leading '+' left aside) is 16 to 45 or -45 to -16, else 0; `negative` is set only
/// for 30 of a negative number.
int GetTimezoneHalfHour(std::string_view text, bool& negative);

/// The record of the items' defaults: at most ten entries, in the items' order, with counter 0.
InterimUIFields BuildInterimUIRecord(const TextCipher& cipher, const MiddleServerSettings& settings);

/// Writes the defaults as both "InterimUI" and "InterimUITmp". Settings without items write nothing and succeed.
bool StoreInterimUIInfo(HANDLE printer, const MiddleServerSettings& settings);

}  // namespace orbelis
