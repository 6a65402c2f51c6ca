// Conversions between UTF-16 and the encodings of files and records. They never fail: what cannot be converted becomes
// a replacement character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace orbelis {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

/// For writers that fill a buffer piece by piece.
void AppendUtf8(std::string& out, std::wstring_view text);

/// "ANSI" is the system's code page: that of keywords and of the 8-bit fields of stored records.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);

std::wstring FromCodePage(std::string_view text, unsigned codePage);

/// Two upper-case digits a byte.
std::string ToHex(ByteView bytes);

/// Takes digits of either case. Nothing for an odd count or any other character.
std::optional<Bytes> FromHex(std::string_view digits);

}  // namespace orbelis
