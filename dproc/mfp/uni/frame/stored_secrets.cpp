#include "dproc/mfp/uni/frame/stored_secrets.h"

#include <vector>

#include "common/cipher/text_cipher.h"

namespace orbelis::ui {

PlainText<char> DecryptTextBytes(HANDLE printer, ByteView cipher) {
    return TextCipher(printer).DecryptUIText(cipher);
}

PlainText<wchar_t> DecryptTextToWide(HANDLE printer, ByteView cipher) {
    constexpr UINT kWestern = 1252;
    const PlainText<char> plain = DecryptTextBytes(printer, cipher);
    const int length = static_cast<int>(plain.View().size());
    if (length == 0) return {};
    std::vector<wchar_t, WipingAllocator<wchar_t>> wide(length);
    const int converted = MultiByteToWideChar(kWestern, 0, plain.c_str(), length, wide.data(), length);
    return PlainText<wchar_t>(std::wstring_view(wide.data(), converted > 0 ? converted : 0));
}

}  // namespace orbelis::ui
