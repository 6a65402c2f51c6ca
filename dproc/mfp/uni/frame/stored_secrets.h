// The secret texts of the settings as the dialogs show them: deciphered with the model's cipher, which keeps 8-bit
// texts, and read in the Western code page.
#pragma once

#include <windows.h>

#include "base/bytes.h"
#include "common/cipher/plain_text.h"

namespace orbelis::ui {

PlainText<wchar_t> DecryptTextToWide(HANDLE printer, ByteView cipher);
PlainText<char> DecryptTextBytes(HANDLE printer, ByteView cipher);

}  // namespace orbelis::ui
