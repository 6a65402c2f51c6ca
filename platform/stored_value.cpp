#include "platform/stored_value.h"

namespace orbelis {

StoredValue StoredValue::Dword(DWORD number) {
    return {REG_DWORD, Binary(BytesOfRecord(number)).bytes};
}

StoredValue StoredValue::Text(std::wstring_view text) {
    return {REG_SZ, Binary(BytesOfText(std::wstring(text) + L'\0')).bytes};
}

StoredValue StoredValue::Binary(ByteView bytes) {
    return {REG_BINARY, Bytes(bytes.begin(), bytes.end())};
}

std::optional<DWORD> StoredValue::AsDword() const {
    return type == REG_DWORD || type == REG_BINARY ? As<DWORD>() : std::nullopt;
}

std::optional<std::wstring> StoredValue::AsText() const {
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    return ByteReader(bytes).TextAt<wchar_t>(0, bytes.size() / sizeof(wchar_t));
}

}  // namespace orbelis
